# The developer tool renders the sample page to PNG and PDF and reports its three entries.
if(TARGET render-markup)
  add_test(NAME render_markup_sample_page
    COMMAND render-markup --png ${CMAKE_CURRENT_BINARY_DIR}/sample-page --pdf ${CMAKE_CURRENT_BINARY_DIR}/sample-page.pdf
            ${CMAKE_SOURCE_DIR}/tests/engine/fixtures/sample-page.txt)
  set_tests_properties(render_markup_sample_page PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    PASS_REGULAR_EXPRESSION "page 1: BloqueActual 3, 3 marks -> [^\n]*sample-page-1\\.png")
endif()
