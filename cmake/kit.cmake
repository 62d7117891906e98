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

# kit_e2e_cases(program dir): one CTest test per case directory below dir (every
# problem's tests/cases/PROGRAM/), each run by
# testing/run-case in a scratch directory (see testing/run-case for the layout of a case).
function(kit_e2e_cases program dir)
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      add_test(NAME ${program}/${case_name}
               COMMAND sh ${PROJECT_SOURCE_DIR}/testing/run-case $<TARGET_FILE:${program}> ${case})
    endif()
  endforeach()
endfunction()

# kit_generator(name source... [LIBS lib...]): a test-data generator `name KIND SEED`, which
# writes one input file to standard output, its main the shared one of
# problems/generator/generator.h. Built into tools/ of the build tree for the problem
# packages and the tests; not installed.
function(kit_generator name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS}
                 ${PROJECT_SOURCE_DIR}/problems/generator/generator.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/problems/generator)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()

# kit_input_validator(problem): the input validator of the problem's package, built from
# package/input_validators/PROBLEM/validate.cpp into tools/ as PROBLEM-validate, and its
# tests: the inputs of tests/input-validator.table and random bytes; the exported
# package's validator, built by its own build script, accepts every .in of the package.
function(kit_input_validator problem)
  add_executable(${problem}-validate package/input_validators/${problem}/validate.cpp)
  target_include_directories(${problem}-validate PRIVATE ${PROJECT_SOURCE_DIR}/package)
  set_target_properties(${problem}-validate PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
  add_test(NAME ${problem}/input-validator-table
           COMMAND sh ${PROJECT_SOURCE_DIR}/testing/check-validator
                   $<TARGET_FILE:${problem}-validate>
                   ${CMAKE_CURRENT_SOURCE_DIR}/tests/input-validator.table
                   $<TARGET_FILE:random-bytes>)
  set(package ${PROJECT_BINARY_DIR}/packages/${problem})
  add_test(NAME ${problem}/input-validator-accepts-package-data
           COMMAND sh ${PROJECT_SOURCE_DIR}/testing/validate-data
                   ${package}/input_validators/${problem} ${package}/data)
endfunction()

# kit_package(problem ANSWERS target [VERIFIER target CASES dir | COMPARE target]
#             SECRET run...):
# the problem package of `problem`, exported by package/CMakeLists.txt once every target
# exists.
#   ANSWERS   the program that writes every .ans (PROBLEM.out from PROBLEM.in);
#   VERIFIER  the kit's verifier that the output validator runs, which also judges every
#             .ans; COMPARE instead: the library of the closing comparison that the output
#             validator links to compare the team output with the judges' answer;
#   CASES     the verifier's end-to-end cases, which the output validator's test judges;
#   SECRET    the secret test files, each NAME:KIND:SEED, run by PROBLEM-gen.
# The static files come from problems/PROBLEM/package/, the samples from examples/PROBLEM/,
# the submissions from examples/solutions/PROBLEM/VERDICT/*.cpp.
function(kit_package problem)
  set_property(GLOBAL APPEND PROPERTY kit_packages ${problem})
  set_property(GLOBAL PROPERTY kit_package_${problem} ${ARGN})
endfunction()
