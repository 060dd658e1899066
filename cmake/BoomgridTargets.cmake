# Helpers that keep every module's CMakeLists.txt to a few lines.
#
# A module is one folder of sources (for example platform/engine/async) built
# into one static library. Sources are globbed so that adding a file needs no
# CMake edit; CONFIGURE_DEPENDS re-runs the glob on every build.

set(BOOMGRID_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
if(BOOMGRID_WERROR)
  list(APPEND BOOMGRID_WARNINGS -Werror)
endif()
# g++ 12 reports std::string concatenation as overlapping memcpy at -O3 (a known false positive
# of that compiler's -Wrestrict); it would stop Release builds for code that is fine.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BOOMGRID_WARNINGS -Wno-restrict)
endif()
# A unity build (CMAKE_UNITY_BUILD, what scripts/test uses) compiles a folder's sources as one
# file, so g++ takes every source but the first for a header and warns about the types of its
# anonymous namespace held in classes there, which is fine in a source file.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BOOMGRID_WARNINGS -Wno-subobject-linkage)
endif()

# boomgrid_module(<target> [DEPS <targets...>])
#   Builds every .cpp of the calling folder into library <target>.
#   A folder with headers only becomes an INTERFACE library.
function(boomgrid_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${target} PRIVATE ${BOOMGRID_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# boomgrid_test(<target> [DEPS <targets...>] [LABELS <labels...>])
#   Builds every .cpp of the calling test folder into one GoogleTest binary
#   and registers its tests with CTest, carrying the given CTest labels.
function(boomgrid_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${BOOMGRID_WARNINGS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} boomgrid_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    BOOMGRID_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BOOMGRID_ASSET_DIR="${BOOMGRID_ASSET_OUT}"
    BOOMGRID_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # The shared main() (tests/support/test_main.cpp) selects SDL's dummy video and audio drivers.
  if(ARG_LABELS)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# boomgrid_bench(<target> [DEPS <targets...>])
function(boomgrid_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${target}*.cpp")
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${BOOMGRID_WARNINGS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt.
function(boomgrid_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
