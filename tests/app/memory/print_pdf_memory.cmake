# Printing to a PDF file while memory runs out: its own program, whose malloc fails on
# demand for every library of the process.
if(WITH_QT AND TARGET app)
  add_executable(test_print_memory ${CMAKE_CURRENT_LIST_DIR}/print_pdf_memory_test.cpp)
  target_include_directories(test_print_memory PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../qt)
  target_link_libraries(test_print_memory PRIVATE testsupport app platform_qt document engine generators GTest::gtest_main)
  gtest_discover_tests(test_print_memory DISCOVERY_TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${TEST_TIMEOUT})
endif()

# The worksheet tool printing to PDF under address space limits (prlimit --as).
if(TARGET worksheet AND TARGET platform_qt)
  find_program(PRLIMIT prlimit)
  if(PRLIMIT)
    add_test(NAME worksheet_pdf_under_memory_limits
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/worksheet_pdf_memory.sh $<TARGET_FILE:worksheet>
              "${CMAKE_SOURCE_DIR}/Examples/Example Chemistry.col")
    set_tests_properties(worksheet_pdf_under_memory_limits PROPERTIES TIMEOUT ${TEST_TIMEOUT})
  endif()
endif()
