# Printing through a real CUPS queue: its own program, so that the private CUPS server
# it starts is the only one the process ever asks.
if(WITH_QT AND TARGET app)
  add_executable(test_print_cups ${CMAKE_CURRENT_LIST_DIR}/print_cups_test.cpp)
  target_include_directories(test_print_cups PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../qt)
  target_link_libraries(test_print_cups PRIVATE testsupport app platform_qt document engine generators GTest::gtest_main)
  gtest_discover_tests(test_print_cups DISCOVERY_TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${TEST_TIMEOUT})
endif()
