# CMake generated Testfile for 
# Source directory: /work/main/problems/toothpicks
# Build directory: /work/main/build/problems/toothpicks
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[toothpicks_tables_test]=] "/work/main/build/problems/toothpicks/toothpicks_tables_test")
set_tests_properties([=[toothpicks_tables_test]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/cmake/kit_testing.cmake;8;add_test;/work/main/problems/toothpicks/CMakeLists.txt;6;kit_unit_test;/work/main/problems/toothpicks/CMakeLists.txt;0;")
