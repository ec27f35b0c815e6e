# Helpers every folder uses, so that a folder's CMakeLists.txt stays a few lines long.

# jx_library(<target> [SOURCES ...] [DEPS ...]): a static library from the listed sources
# (default: every .cpp in the folder), with the folder's parent chain on the include path.
function(jx_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    add_library(${target} INTERFACE)  # headers only so far
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# jx_build_tool(<target> <source>...): a program that only the build or the tests run (a table
# generator, a test's recorder of the arguments it was started with): no program of the suite, so
# neither stamped with the version nor among the programs the build lists (jx_programs.txt).
function(jx_build_tool target)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES JX_BUILD_TOOL TRUE)
endfunction()

# jx_tests(<name> [SOURCES ...] DEPS ...): one GoogleTest program from tests/*.cpp, registered
# with CTest. Tests run headless and find their fixtures through JX_TEST_DATA.
function(jx_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()  # no tests written yet
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # Test code compiles at -O1 in the optimised builds: test units are half of the build's compile
  # time, and -O3 on them costs a fifth of theirs while the tests gain nothing from it. The
  # libraries under test keep the build type's own flags (this option comes after those).
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE JX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
