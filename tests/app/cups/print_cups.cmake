# Printing through a real CUPS queue: its own program, so that the private CUPS server
# it starts is the only one the process ever asks.
window_test_program(test_print_cups ${CMAKE_CURRENT_LIST_DIR}/print_cups_test.cpp)
