# The desktop smoke test needs Xvfb, the openbox window manager and xdotool; build.sh
# installs them and runs it after the other tests (label "desktop").
if(TARGET chemsheets)
  find_program(SMOKE_XVFB Xvfb)
  find_program(SMOKE_OPENBOX openbox)
  find_program(SMOKE_XDOTOOL xdotool)
  if(SMOKE_XVFB AND SMOKE_OPENBOX AND SMOKE_XDOTOOL)
    add_test(NAME desktop_smoke COMMAND ${CMAKE_CURRENT_LIST_DIR}/smoke_test.sh $<TARGET_FILE:chemsheets>)
    set_tests_properties(desktop_smoke PROPERTIES LABELS desktop TIMEOUT ${TEST_TIMEOUT})
  endif()
endif()
