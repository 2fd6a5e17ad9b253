# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that name a few fields are the house style, and g++ 12 sees overlapping
# copies in plain string concatenation where there are none.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Recorded solutions must replay alike on every processor.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

option(SCOOPWELL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SCOOPWELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(scoopwell_sanitizer_support OBJECT cmake/sanitizer_support.cpp)
  link_libraries($<TARGET_OBJECTS:scoopwell_sanitizer_support>)
endif()

# Coverage for libFuzzer everywhere; only the fuzz targets link its main. A fault must stop the run,
# so that its input is kept.
option(SCOOPWELL_FUZZ "Build the fuzz targets alone, with clang, ASan and UBSan" OFF)
if(SCOOPWELL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang++ and its libFuzzer")
  endif()
  # clang 14 can't emit the function-type check beside coverage in a coroutine, and warns of
  # overloads that hide a virtual function where g++ does not.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      -Wno-overloaded-virtual)
  add_link_options(-fsanitize=address,undefined)
  add_library(scoopwell_sanitizer_support OBJECT cmake/sanitizer_support.cpp)
  link_libraries($<TARGET_OBJECTS:scoopwell_sanitizer_support>)
endif()

# The .cpp files in and below the given folders.
function(scoopwell_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Library headers that nearly every file includes. Compiling them once halves the build.
set(SCOOPWELL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
