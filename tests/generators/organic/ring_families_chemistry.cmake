# Chemistry check of the rings-and-benzene and alkenes-and-alkynes tables: every row's
# drawing against each of its names, through markup_graph.py and ring_graph.py.
set(_rf_opsin_jar /usr/share/java/opsin-cli.jar)
set(_rf_check ${CMAKE_CURRENT_LIST_DIR}/ring_families_check.py)
if(TARGET gen-problem AND EXISTS ${_rf_opsin_jar} AND EXISTS /usr/bin/python3)
  add_test(NAME chemistry_ring_graph_self_test
    COMMAND /usr/bin/python3 ${_rf_check} --ring-self-test --opsin ${_rf_opsin_jar})
  foreach(family cyclo-benzene alkenes-alkynes)
    add_test(NAME chemistry_${family}
      COMMAND /usr/bin/python3 ${_rf_check} --gen-problem $<TARGET_FILE:gen-problem>
              --family ${family} --opsin ${_rf_opsin_jar})
    set_tests_properties(chemistry_${family} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
