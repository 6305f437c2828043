enable_testing()
include(GoogleTest)

set(TEST_FOLDERS tests CACHE STRING "The folders whose tests are built")
list(TRANSFORM TEST_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE test_patterns)
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${test_patterns})
add_executable(tests EXCLUDE_FROM_ALL ${test_sources})
target_include_directories(tests PRIVATE tests)
# Test bodies gain nothing from the optimiser, and compile three times faster without it.
target_compile_options(tests PRIVATE -O0)
target_precompile_headers(tests PRIVATE ${STANDARD_HEADERS} <filesystem> <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(tests PRIVATE platform engine game driver random_play gmock gtest_main gtest cpp-httplib ssl)
add_dependencies(tests assets emberwake playtest)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
