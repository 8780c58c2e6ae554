# cathouse_add_test(NAME SOURCES a.cpp b.cpp LIBS engine::core ...)
# One GoogleTest executable per suite folder; CTest sees every test case.
function(cathouse_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE cathouse::options GTest::gtest GTest::gtest_main GTest::gmock ${ARG_LIBS})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;CATHOUSE_SOURCE_DIR=${PROJECT_SOURCE_DIR};CATHOUSE_BUILD_DIR=${PROJECT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
