# cmake -DTESTS=<test binary> -P CheckTestNames.cmake
# Fails when a parameterised case is named by a bare number ("Suite/Test/3",
# its index or a value printed as is): every INSTANTIATE_TEST_SUITE_P names
# its cases in words, so that ctest -N reads well and ctest -R can pick one.
cmake_minimum_required(VERSION 3.22)

execute_process(COMMAND "${TESTS}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TESTS} --gtest_list_tests failed")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(unnamed "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " +#.*" "" line "${line}")
  if(line MATCHES "^[^ ]")
    set(suite "${line}")
  elseif(line MATCHES "^  [^ /]+/[0-9]+$")
    string(STRIP "${line}" name)
    list(APPEND unnamed "${suite}${name}")
  endif()
endforeach()

if(unnamed)
  list(JOIN unnamed "\n  " listed)
  message(FATAL_ERROR "Cases named by a bare number; give their "
    "INSTANTIATE_TEST_SUITE_P a name generator that says what each case is:\n  ${listed}")
endif()
