# Printing to a PDF file while memory runs out: its own program, whose malloc fails on
# demand for every library of the process.
window_test_program(test_print_memory ${CMAKE_CURRENT_LIST_DIR}/print_pdf_memory_test.cpp)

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
