# The PDF tests check every file the printer writes with qpdf.
if(TARGET test_qt)
  find_program(QPDF_PROGRAM qpdf)
  if(NOT QPDF_PROGRAM)
    message(FATAL_ERROR "qpdf is needed by the PDF tests of test_qt and was not found: install the qpdf package (build.sh does)")
  endif()
  target_compile_definitions(test_qt PRIVATE QPDF_PROGRAM="${QPDF_PROGRAM}")
endif()
