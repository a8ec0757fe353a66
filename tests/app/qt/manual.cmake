# The user's manual: the main window's test opens it beside the program, and the manual's
# markup must lay out whole pages with every picture it names.
if(TARGET test_qt AND TARGET manual)
  get_target_property(program_dir chemsheets RUNTIME_OUTPUT_DIRECTORY)
  if(NOT program_dir)
    set(program_dir ${CMAKE_BINARY_DIR})
  endif()
  target_compile_definitions(test_qt PRIVATE PROGRAM_DIR="${program_dir}")
  add_dependencies(test_qt manual)

  add_test(NAME manual_pages_are_whole
    COMMAND render-markup --folder ${CMAKE_SOURCE_DIR}/manual --png ${CMAKE_CURRENT_BINARY_DIR}/manual-page
            ${CMAKE_SOURCE_DIR}/manual/manual.txt)
  set_tests_properties(manual_pages_are_whole PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    PASS_REGULAR_EXPRESSION "page 8: "
    FAIL_REGULAR_EXPRESSION "does not fit|overflowed|cannot")
  add_test(NAME manual_pictures_exist
    COMMAND ${CMAKE_COMMAND} -DMARKUP=${CMAKE_SOURCE_DIR}/manual/manual.txt -DIMG=${CMAKE_SOURCE_DIR}/manual/img
            -P ${CMAKE_SOURCE_DIR}/manual/check_pictures.cmake)
endif()
