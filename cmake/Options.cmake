# Common compile settings for every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra
  # Single-precision results must match on every build: no fast-math, no fused or excess precision.
  -fno-fast-math -ffp-contract=off)
target_compile_definitions(project_options INTERFACE
  GAME_VERSION="${PROJECT_VERSION}"
  $<$<BOOL:${GAME_DEVELOPMENT_BUILD}>:GAME_DEVELOPMENT_BUILD=1>)
if(GAME_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# game_library(<target> [DEPS <targets>...])
# A static library of every source below the calling folder.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC project_options ${ARG_DEPS})
endfunction()

# game_tests(<target> DEPS <targets>...)
# A GoogleTest executable of every test source below the calling folder, registered with CTest.
function(game_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  # engine_context: the shared fixture (tests/Support/EngineTest.h) gives each test a fresh engine.
  target_link_libraries(${name} PRIVATE project_options ${ARG_DEPS} engine_context GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}"
    GAME_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()

# Adds every direct sub-folder of the calling folder that has its own CMakeLists.txt.
function(add_area_subdirectories)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
