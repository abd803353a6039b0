# tools/bake/audio and what it makes of assets/sounds and assets/music: the table of sounds (part of
# target `assets`) and one WAV file for each source (target `baked_audio`).

find_file(TESSARYN_SOUND_FONT FluidR3Mono_GM.sf3
  PATHS /usr/share/sounds/sf3 /usr/share/soundfonts
  DOC "The General MIDI sound font that plays the scores"
  REQUIRED)

file(GLOB bake_audio_sources CONFIGURE_DEPENDS tools/bake/audio/*.cpp)
list(FILTER bake_audio_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(audio_baking STATIC ${bake_audio_sources} src/platform/wav_header.cpp)
expose_folders(audio_baking src/platform)
add_executable(bake_audio tools/bake/audio/main.cpp)
target_link_libraries(bake_audio PRIVATE audio_baking)

file(GLOB audio_files CONFIGURE_DEPENDS assets/sounds/*.sfx assets/sounds/*.abc assets/music/*.abc)
foreach(source IN LISTS audio_files)
  cmake_path(GET source STEM name)
  set(wav "${TESSARYN_BAKED_DIR}/sounds/${name}.wav")
  add_custom_command(
    OUTPUT "${wav}"
    COMMAND bake_audio "${source}" "${TESSARYN_SOUND_FONT}" "${wav}"
    DEPENDS bake_audio "${source}"
    COMMENT "Baking ${name}"
    VERBATIM)
  list(APPEND wav_files "${wav}")
  string(APPEND sound_declarations "extern const Sound ${name};\n")
  string(APPEND sound_definitions "constinit const Sound ${name}{\"${name}\"};\n")
  string(APPEND sound_addresses "    &${name},\n")
endforeach()
add_custom_target(baked_audio DEPENDS ${wav_files})

file(CONFIGURE OUTPUT "${TESSARYN_GENERATED_DIR}/assets/sounds.h" CONTENT [[
// Written by cmake/audio.cmake from the files in assets/sounds and assets/music.
#pragma once

#include <span>

#include "engine/assets.h"

namespace tessaryn {

@sound_declarations@
extern const std::span<const Sound* const> all_sounds;

}  // namespace tessaryn
]])

file(CONFIGURE OUTPUT "${TESSARYN_GENERATED_DIR}/assets/sounds.cpp" CONTENT [[
// Written by cmake/audio.cmake.
#include "assets/sounds.h"

namespace tessaryn {

@sound_definitions@
constexpr const Sound* sound_table[] = {
@sound_addresses@};
constinit const std::span<const Sound* const> all_sounds = sound_table;

}  // namespace tessaryn
]])
target_sources(assets PRIVATE "${TESSARYN_GENERATED_DIR}/assets/sounds.cpp")
