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
  target_include_directories(${problem}-validate PRIVATE ${PROJECT_SOURCE_DIR}/common)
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
# the problem package of `problem`, exported by kit_packages() once every target exists.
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

# The sources (absolute paths) of `target` and of the kit's libraries it links, and the
# directories their quoted includes are found in.
function(kit_collect_sources target sources_var dirs_var)
  set(todo ${target})
  set(seen)
  set(sources)
  set(dirs)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    get_target_property(source_dir ${t} SOURCE_DIR)
    get_target_property(binary_dir ${t} BINARY_DIR)
    list(APPEND dirs ${source_dir} ${binary_dir})
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(files ${t} SOURCES)
      foreach(f IN LISTS files)
        if(f MATCHES "\\$<")
          continue()
        endif()
        if(NOT IS_ABSOLUTE ${f})
          if(EXISTS ${source_dir}/${f})
            set(f ${source_dir}/${f})
          else()
            set(f ${binary_dir}/${f})
          endif()
        endif()
        if(f MATCHES "\\.(cpp|cc|cxx)$")
          list(APPEND sources ${f})
        endif()
        get_filename_component(d ${f} DIRECTORY)
        list(APPEND dirs ${d})
      endforeach()
      get_target_property(links ${t} LINK_LIBRARIES)
      get_target_property(includes ${t} INCLUDE_DIRECTORIES)
      if(includes)
        list(APPEND dirs ${includes})
      endif()
    endif()
    get_target_property(interface_links ${t} INTERFACE_LINK_LIBRARIES)
    get_target_property(interface_includes ${t} INTERFACE_INCLUDE_DIRECTORIES)
    if(interface_includes)
      list(APPEND dirs ${interface_includes})
    endif()
    foreach(l IN LISTS links interface_links)
      if(TARGET ${l})
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  list(FILTER dirs EXCLUDE REGEX "\\$<")
  list(REMOVE_DUPLICATES sources)
  list(REMOVE_DUPLICATES dirs)
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${dirs_var} ${dirs} PARENT_SCOPE)
endfunction()

# Exports every package registered with kit_package: build/packages/PROBLEM/ and
# build/packages/PROBLEM.zip, built by default and by the target `packages`, installed
# under share/judging-kit/packages/. With the tests, each output validator is also built
# from the same sources into build/validators/PROBLEM/ (run, and the verifier beside it).
function(kit_packages)
  get_property(problems GLOBAL PROPERTY kit_packages)
  set(packages_dir ${PROJECT_BINARY_DIR}/packages)
  set(zips)
  foreach(problem IN LISTS problems)
    get_property(args GLOBAL PROPERTY kit_package_${problem})
    cmake_parse_arguments(arg "" "ANSWERS;VERIFIER;COMPARE;CASES" "SECRET" ${args})
    set(static ${PROJECT_SOURCE_DIR}/problems/${problem}/package)
    set(solutions ${PROJECT_SOURCE_DIR}/examples/solutions/${problem})
    set(validator ${PROJECT_SOURCE_DIR}/common/output_validator.cpp)
    set(input_reader ${PROJECT_SOURCE_DIR}/common/canonical_reader.h)
    if(arg_VERIFIER)
      kit_collect_sources(${arg_VERIFIER} kit_sources include_dirs)
      set(verifier $<TARGET_FILE:${arg_VERIFIER}>)
    else()
      kit_collect_sources(${arg_COMPARE} kit_sources include_dirs)
      set(verifier "")
    endif()
    file(GLOB_RECURSE static_files CONFIGURE_DEPENDS ${static}/*)
    file(GLOB sample CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/${problem}/*.in)
    file(GLOB submissions CONFIGURE_DEPENDS ${solutions}/*/*.cpp)
    # Sources generated in the build tree change only with the verifier, a dependency.
    set(kit_source_files ${kit_sources})
    list(FILTER kit_source_files EXCLUDE REGEX "^${PROJECT_BINARY_DIR}/")
    list(JOIN kit_sources " " kit_sources_line)
    list(JOIN include_dirs " " include_dirs_line)
    list(JOIN sample " " sample_line)
    list(JOIN arg_SECRET " " secret_line)
    set(config ${PROJECT_BINARY_DIR}/CMakeFiles/packages/${problem}.config)
    file(GENERATE OUTPUT ${config} CONTENT "problem='${problem}'
static='${static}'
validator='${validator}'
input_reader='${input_reader}'
kit_sources='${kit_sources_line}'
include_dirs='${include_dirs_line}'
sample='${sample_line}'
solutions='${solutions}'
generator='$<TARGET_FILE:${problem}-gen>'
secret='${secret_line}'
answerer='$<TARGET_FILE:${arg_ANSWERS}>'
verifier='${verifier}'
zip='$<TARGET_FILE:store-zip>'
packages='${packages_dir}'
")
    add_custom_command(
      OUTPUT ${packages_dir}/${problem}.zip
      COMMAND sh ${PROJECT_SOURCE_DIR}/tools/export-package ${config}
      DEPENDS ${PROJECT_SOURCE_DIR}/tools/export-package ${config} ${static_files} ${sample}
              ${submissions} ${validator} ${input_reader} ${kit_source_files} ${problem}-gen ${arg_ANSWERS}
              ${arg_VERIFIER} store-zip
      COMMENT "Exporting the problem package ${problem}"
      VERBATIM)
    list(APPEND zips ${packages_dir}/${problem}.zip)
    install(DIRECTORY ${packages_dir}/${problem} DESTINATION share/judging-kit/packages
            USE_SOURCE_PERMISSIONS)
    install(FILES ${packages_dir}/${problem}.zip DESTINATION share/judging-kit/packages)

    if(KIT_TESTS)
      set(name ${problem}-output-validator)
      add_executable(${name} ${validator})
      target_compile_definitions(${name} PRIVATE KIT_BASE="${problem}")
      set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/validators/${problem} OUTPUT_NAME run)
      if(arg_VERIFIER)
        target_compile_definitions(${name} PRIVATE KIT_VERIFIER)
        set(copy ${PROJECT_BINARY_DIR}/validators/${problem}/${problem}-check)
        add_custom_command(OUTPUT ${copy}
          COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${arg_VERIFIER}> ${copy}
          DEPENDS ${arg_VERIFIER} VERBATIM)
        add_custom_target(${name}-verifier ALL DEPENDS ${copy})
      else()
        target_link_libraries(${name} PRIVATE ${arg_COMPARE})
      endif()
      add_test(NAME ${problem}/output-validator
               COMMAND sh ${PROJECT_SOURCE_DIR}/common/tests/output_validator_test.sh
                       $<TARGET_FILE:${name}> ${problem} ${packages_dir}/${problem} ${arg_CASES})
      add_test(NAME ${problem}/package
               COMMAND sh ${PROJECT_SOURCE_DIR}/tools/tests/package_test.sh ${config}
                       ${packages_dir} ${problem})
    endif()
  endforeach()
  add_custom_target(packages ALL DEPENDS ${zips})
endfunction()
