# Build helpers shared by every module, test, benchmark and fuzz target.

# Warnings are errors in our own code; system headers (Bullet, SDL) are included as SYSTEM.
function(brakkel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  # GCC 12 at -O3 reports impossible overlaps inside std::string's own copies (a known false
  # positive of -Wrestrict), which would fail the release build on library code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Same floating-point results everywhere: no fused multiply-add contraction.
function(brakkel_common target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  if(BRAKKEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(BRAKKEL_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# add_subdirectory for every direct child of DIR that has a CMakeLists.txt, in name order.
function(brakkel_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/${child} AND EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir}/${child} ${CMAKE_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# brakkel_module(NAME [DEPS lib...]): a static library of every .cpp below this folder,
# its headers reachable as "<layer>/<folder>/File.h" from the repository root.
function(brakkel_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY BRAKKEL_STATIC_MODULES ${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    brakkel_warnings(${name})
    brakkel_common(${name})
    brakkel_batch_sources(${name} ${BRAKKEL_MODULE_BATCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# brakkel_test_paths(TARGET): BRAKKEL_SOURCE_DIR, BRAKKEL_DATA_DIR and BRAKKEL_TEST_OUTPUT_DIR for a
# test or benchmark executable, as paths relative to its own folder, where it always runs (ctest starts
# it there; StartInOwnFolder.cpp moves there otherwise). Relative, the compile commands are the same in
# every clone, so a fresh clone's build hits the compiler cache for the tests too.
function(brakkel_test_paths target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/StartInOwnFolder.cpp)
  set(here "$<TARGET_FILE_DIR:${target}>")
  target_compile_definitions(${target} PRIVATE
    BRAKKEL_SOURCE_DIR="$<PATH:RELATIVE_PATH,${CMAKE_SOURCE_DIR},${here}>"
    BRAKKEL_DATA_DIR="$<PATH:RELATIVE_PATH,${CMAKE_SOURCE_DIR}/data,${here}>"
    BRAKKEL_TEST_OUTPUT_DIR="$<PATH:RELATIVE_PATH,${CMAKE_BINARY_DIR}/test-output,${here}>")
endfunction()

# brakkel_test_exe(TARGET MACRO EXECUTABLE): MACRO names EXECUTABLE's file for TARGET's code, relative
# to TARGET's folder as brakkel_test_paths does.
function(brakkel_test_exe target macro executable)
  add_dependencies(${target} ${executable})
  target_compile_definitions(${target} PRIVATE
    ${macro}="$<PATH:RELATIVE_PATH,$<TARGET_FILE:${executable}>,$<TARGET_FILE_DIR:${target}>>")
endfunction()

# brakkel_test_optimisation(TARGET): under the sanitizers a test's own sources build without
# optimisation: they are more than half of that build's compile time, -O0 compiles them about a
# quarter faster, and the time a test runs is spent in the game's libraries, which keep theirs.
function(brakkel_test_optimisation target)
  if(BRAKKEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Sources compiled several to a compile (0: one by one) in the builds where only the whole build's
# time counts (the sanitizer, fuzz and benchmark presets; never the release preset, where a touched
# file recompiles alone). Most of a file's compile is its headers' front end: eight test files in
# one compile take about a quarter of the CPU of eight compiles, eight game files about half.
set(BRAKKEL_TEST_BATCH 0 CACHE STRING "Test files compiled together in one compile (0: one by one)")
set(BRAKKEL_MODULE_BATCH 0 CACHE STRING "Engine and game files compiled together in one compile (0: one by one)")

# brakkel_batch_sources(TARGET SIZE): replaces TARGET's .cpp sources by generated files that each
# include up to SIZE of them (sources of one folder with the same source options together, in name
# order). The generated files include their sources by paths relative to themselves, so the
# compile is the same in every clone and still hits the compiler cache. Files that share a batch
# share one translation unit: names at file scope, in an anonymous namespace or static, must differ
# between the files of a folder (docs/building.md).
function(brakkel_batch_sources target size)
  if(NOT size GREATER 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(kept)
  set(keys)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.cpp$")
      list(APPEND kept ${source})
      continue()
    endif()
    get_source_file_property(options ${path} COMPILE_OPTIONS)
    cmake_path(GET path PARENT_PATH folder)
    string(MD5 key "${folder}|${options}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(folder_${key})
      set(options_${key} "${options}")
    endif()
    list(APPEND folder_${key} ${path})
  endforeach()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(header "// Generated by brakkel_batch_sources: these sources compile as one file.\n")
  set(count 0)
  foreach(key ${keys})
    list(SORT folder_${key})
    list(LENGTH folder_${key} length)
    if(length EQUAL 1)
      list(APPEND kept ${folder_${key}})
      continue()
    endif()
    set(content "${header}")
    set(in_batch 0)
    set(index 0)
    foreach(path ${folder_${key}})
      file(RELATIVE_PATH relative ${out_dir} ${path})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR in_batch "${in_batch} + 1")
      math(EXPR index "${index} + 1")
      if(in_batch EQUAL size OR index EQUAL length)
        set(batch ${out_dir}/batch_${count}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        if(NOT options_${key} STREQUAL "NOTFOUND")
          set_source_files_properties(${batch} PROPERTIES COMPILE_OPTIONS "${options_${key}}")
        endif()
        list(APPEND kept ${batch})
        math(EXPR count "${count} + 1")
        set(content "${header}")
        set(in_batch 0)
      endif()
    endforeach()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  # A batch that does not compile as one file is compiled file by file (tools/batch-compile.sh).
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(NOT launcher)
    set(launcher)
  endif()
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/tools/batch-compile.sh ${launcher})
  # GCC takes an included source for a header and warns when a class there derives from one in an
  # anonymous namespace (a test fixture's usual form); in a batch it is still one translation unit.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# brakkel_test(LABEL [TIMEOUT seconds] [MEMORY_MB mb] LIBS lib...): one GoogleTest executable of every
# .cpp in this folder, each test labelled LABEL for `ctest -L LABEL`. MEMORY_MB (1024 unless given) is
# the most one test of it holds at once under the sanitizers, its child processes included: given a
# resource file (tools/test.sh writes one from the memory the machine has free), ctest starts no more
# tests than fit in memory together, in slots of 256 MB.
function(brakkel_test label)
  cmake_parse_arguments(T "" "TIMEOUT;MEMORY_MB" "LIBS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target tests_${label})
  if(NOT sources)
    message(STATUS "tests/${label}: no test sources yet")
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  brakkel_test_paths(${target})
  brakkel_warnings(${target})
  brakkel_common(${target})
  brakkel_test_optimisation(${target})
  brakkel_batch_sources(${target} ${BRAKKEL_TEST_BATCH})
  # TIMEOUT (seconds) replaces the test run's default for each test of this label.
  set(timeout_property)
  if(T_TIMEOUT)
    set(timeout_property TIMEOUT ${T_TIMEOUT})
  endif()
  if(NOT T_MEMORY_MB)
    set(T_MEMORY_MB 1024)
  endif()
  math(EXPR memory_slots "(${T_MEMORY_MB} + 255) / 256")
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} ${timeout_property}
    RESOURCE_GROUPS "memory:${memory_slots}" DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # LABELS adds labels beside the folder's own (a stage's tests also run with every stage's). The
  # discovered tests are listed in ${target}_TESTS by the include file above, read before this one.
  if(T_LABELS)
    set(extra ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
    string(JOIN "\\;" labels ${label} ${T_LABELS})
    file(WRITE ${extra} "foreach(t IN LISTS ${target}_TESTS)\n  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${extra})
  endif()
endfunction()

# brakkel_bench(NAME LIBS lib...): a Google Benchmark executable bench_NAME from NAME.cpp.
function(brakkel_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  brakkel_test_paths(bench_${name})
  brakkel_warnings(bench_${name})
  brakkel_common(bench_${name})
endfunction()

# brakkel_fuzz(NAME LIBS lib...): a libFuzzer target fuzz_NAME from NAME.cpp, seeded from corpus/NAME.
function(brakkel_fuzz name)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  brakkel_warnings(fuzz_${name})
endfunction()

# brakkel_link_all_modules(TARGET [SKIP module...]): links every module library whole, so that every
# component type registered by name is present (prefabs name types no code calls), then again
# normally so that the modules' own dependencies follow.
function(brakkel_link_all_modules target)
  cmake_parse_arguments(L "" "" "SKIP" ${ARGN})
  get_property(modules GLOBAL PROPERTY BRAKKEL_STATIC_MODULES)
  set(kept)
  set(whole)
  foreach(module ${modules})
    if(NOT module IN_LIST L_SKIP)
      list(APPEND kept ${module})
      list(APPEND whole $<TARGET_FILE:${module}>)
    endif()
  endforeach()
  add_dependencies(${target} ${kept})
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive ${kept})
endfunction()
