# CMake generated Testfile for 
# Source directory: /work/main/common
# Build directory: /work/main/build/common
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[scan_test]=] "/work/main/build/common/scan_test")
set_tests_properties([=[scan_test]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/cmake/kit.cmake;16;add_test;/work/main/common/CMakeLists.txt;11;kit_unit_test;/work/main/common/CMakeLists.txt;0;")
