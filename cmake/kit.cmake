# Helpers shared by every problem's build and tests.

# kit_program(name source...): one of the kit's programs. Built into bin/ of the build
# tree, beside `judge`, and installed into bin/.
function(kit_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} DESTINATION bin)
endfunction()

# kit_unit_test(name source... LIBS lib...): a GoogleTest binary, registered with CTest.
function(kit_unit_test name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# kit_e2e_cases(program dir): one CTest test per case directory below dir, each run by
# tools/run-case in a scratch directory (see tools/run-case for the layout of a case).
function(kit_e2e_cases program dir)
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      add_test(NAME ${program}/${case_name}
               COMMAND sh ${PROJECT_SOURCE_DIR}/tools/run-case $<TARGET_FILE:${program}> ${case})
    endif()
  endforeach()
endfunction()

# kit_generator(name source... [LIBS lib...]): a test-data generator `name KIND SEED`, which
# writes one input file to standard output. Built into tools/ of the build tree for the
# problem packages and the tests; not installed.
function(kit_generator name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()
