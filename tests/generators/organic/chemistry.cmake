# Chemistry check of the organic families: every row's drawn structure is read back into
# a molecular graph (rings through ring_graph.py) and compared with each of its names as
# parsed by OPSIN (canonical SMILES via RDKit). RDKit loads only under /usr/bin/python3.
#
# One family per line (names as `gen-problem --rows` takes them).
set(ORGANIC_CHEMISTRY_FAMILIES
  alkanes
  alkenes-alkynes
  oxygen-groups
  nitrogen-groups
  cyclo-benzene
)

set(_opsin_jar /usr/share/java/opsin-cli.jar)
set(_markup_graph ${CMAKE_CURRENT_LIST_DIR}/markup_graph.py)
if(TARGET gen-problem AND EXISTS ${_opsin_jar} AND EXISTS /usr/bin/python3)
  add_test(NAME chemistry_markup_graph_self_test
    COMMAND /usr/bin/python3 ${_markup_graph} --self-test --opsin ${_opsin_jar})
  add_test(NAME chemistry_ring_graph_self_test
    COMMAND /usr/bin/python3 ${_markup_graph} --ring-self-test --opsin ${_opsin_jar})
  foreach(family ${ORGANIC_CHEMISTRY_FAMILIES})
    add_test(NAME chemistry_${family}
      COMMAND /usr/bin/python3 ${_markup_graph} --gen-problem $<TARGET_FILE:gen-problem>
              --family ${family} --opsin ${_opsin_jar})
    set_tests_properties(chemistry_${family} PROPERTIES TIMEOUT ${TEST_TIMEOUT})
  endforeach()
else()
  message(STATUS "Chemistry check skipped: needs gen-problem, ${_opsin_jar} and /usr/bin/python3")
endif()
