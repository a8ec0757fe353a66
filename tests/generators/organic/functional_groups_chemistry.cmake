# Chemistry check of the oxygen and nitrogen functional-group tables: every row's drawing
# against each of its names ("A / B" names give two), through markup_graph.py.
set(_fg_opsin_jar /usr/share/java/opsin-cli.jar)
set(_fg_check ${CMAKE_CURRENT_LIST_DIR}/functional_groups_chemistry.py)
if(TARGET gen-problem AND EXISTS ${_fg_opsin_jar} AND EXISTS /usr/bin/python3)
  foreach(family oxygen-groups nitrogen-groups)
    add_test(NAME chemistry_${family}
      COMMAND /usr/bin/python3 ${_fg_check} --gen-problem $<TARGET_FILE:gen-problem>
              --family ${family} --opsin ${_fg_opsin_jar})
    set_tests_properties(chemistry_${family} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
