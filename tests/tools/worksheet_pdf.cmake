# The worksheet tool printing to PDF: on a full disk, several at once to one name, at the
# longest name and in a folder whose name is not UTF-8.
if(TARGET worksheet AND TARGET platform_qt)
  find_program(PRLIMIT prlimit)
  find_program(QPDF qpdf)
  if(PRLIMIT AND QPDF)
    add_test(NAME worksheet_pdf_whole_or_not_at_all
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/worksheet_pdf_test.sh $<TARGET_FILE:worksheet>
              "${CMAKE_SOURCE_DIR}/Examples/Example Chemistry.col")
    set_tests_properties(worksheet_pdf_whole_or_not_at_all PROPERTIES TIMEOUT ${TEST_TIMEOUT})
  endif()
endif()
