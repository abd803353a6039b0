# tools/bake and what it makes of assets/: the C++ tables (target `assets`), the files that the game
# loads (target `baked`) and contact sheets (target `sheets`).

pkg_check_modules(drawing REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml)

file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
list(FILTER bake_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baking STATIC ${bake_sources} src/platform/atlas.cpp)
expose_folders(baking tools/bake src/engine src/platform)
target_link_libraries(baking PUBLIC PkgConfig::drawing PRIVATE PkgConfig::zstd Threads::Threads)
target_precompile_headers(baking PRIVATE ${standard_headers} <filesystem> <fstream> <sstream>)
add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE baking)

file(GLOB sprite_files CONFIGURE_DEPENDS assets/sprites/*/*.svg)
file(GLOB font_files CONFIGURE_DEPENDS assets/fonts/*.xml)
file(GLOB kit_files CONFIGURE_DEPENDS assets/kit/*.svg)
# The list is an input too, so that taking a file away counts as a change.
file(CONFIGURE OUTPUT art_files.txt CONTENT "${sprite_files};${font_files};${kit_files}")
set(art ${sprite_files} ${font_files} "${PROJECT_BINARY_DIR}/art_files.txt")

set(tables "${TESSARYN_GENERATED_DIR}/assets")
list(TRANSFORM sprite_files REPLACE "^.*/([^/]+)/[^/]+$" "${tables}/sprites/\\1.h" OUTPUT_VARIABLE headers)
list(REMOVE_DUPLICATES headers)
add_custom_command(
  OUTPUT "${tables}/pictures.stamp"
  BYPRODUCTS ${headers} "${tables}/fonts.h" "${tables}/pictures.cpp"
  COMMAND bake tables "${tables}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${tables}/pictures.stamp"
  DEPENDS bake ${art}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Writing the tables of sprites and fonts")
add_library(assets STATIC "${tables}/pictures.stamp" "${tables}/pictures.cpp")
target_include_directories(assets PUBLIC "${TESSARYN_GENERATED_DIR}")
target_link_libraries(assets PUBLIC engine)

set(atlases ${sprite_files} ${font_files})
list(TRANSFORM atlases REPLACE "^.*/([^/]+)\\.[a-z]+$" "${TESSARYN_BAKED_DIR}/pictures/\\1.atlas")
list(REMOVE_DUPLICATES atlases)
add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/atlases.stamp"
  BYPRODUCTS ${atlases}
  COMMAND bake pictures "${TESSARYN_BAKED_DIR}/pictures" "${TESSARYN_BAKE_CACHE}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/atlases.stamp"
  DEPENDS bake ${art} ${kit_files}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Baking sprites and fonts")
add_custom_target(baked_pictures DEPENDS "${PROJECT_BINARY_DIR}/atlases.stamp")

add_custom_target(baked ALL
  COMMAND "${CMAKE_COMMAND}" "-DBAKED=${TESSARYN_BAKED_DIR}" -P "${PROJECT_SOURCE_DIR}/cmake/manifest.cmake"
  COMMENT "Listing the baked files")
add_dependencies(baked baked_pictures)

add_custom_target(sheets
  COMMAND bake sheets "${PROJECT_BINARY_DIR}/sheets"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Drawing contact sheets")

file(GLOB audio_rules CONFIGURE_DEPENDS cmake/audio.cmake)
if(audio_rules)
  include(cmake/audio.cmake)
  add_dependencies(baked baked_audio)
endif()
