# How the sources become targets. Files are found by pattern, so a new one needs no entry anywhere.

set(standard_headers
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# The sanitizers watch the game and its tests, not the tools that bake its assets.
add_library(checks INTERFACE)
if(TESSARYN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(checks INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(checks INTERFACE ${sanitizers})
endif()

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(precompiled PRIVATE checks)
target_precompile_headers(precompiled PRIVATE ${standard_headers})

# Lets a target, and whatever uses it, include "<folder>/file.h" from these folders and from no others
# beside them. That is what makes an include against the direction of the layers fail.
function(expose_folders target)
  set(root "${PROJECT_BINARY_DIR}/layers/${target}")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# add_layer(<name> FOLDERS <folder>... USES <lower layer>... [OWN_FLAGS] [PRECOMPILE <header>])
# A layer whose libraries bring compiler flags of their own cannot share the precompiled header. Nor does
# one that adds to it a header that nearly all its files include.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "OWN_FLAGS" "PRECOMPILE" "FOLDERS;USES")
  list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} STATIC "${PROJECT_BINARY_DIR}/empty.cpp" ${sources})
  expose_folders(${name} ${layer_FOLDERS})
  target_link_libraries(${name} PUBLIC checks ${layer_USES})
  if(layer_OWN_FLAGS OR layer_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${layer_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# add_program(<name> SOURCES <pattern>... USES <library>...)
# A program that runs the game. Its code is a target of its own, <name>_code, which compiles while the
# assets are still baking.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${program_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_library(${name}_code OBJECT ${sources})
  target_link_libraries(${name}_code PUBLIC ${program_USES})
  if(program_SOURCES MATCHES "^tools/")
    target_include_directories(${name}_code PRIVATE tools)
  endif()
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${name}_code)
  add_dependencies(${name} baked)
  if(TESSARYN_SANITIZE)
    target_sources(${name} PRIVATE tools/leak_checking.cpp)
  endif()
endfunction()
