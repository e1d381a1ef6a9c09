cmake_minimum_required(VERSION 3.25)
# Runs kesh-bench with a JSON report and checks that the report is JSON from start to end, with a
# result for every benchmark, while the ratios reach the console beside it.
# Usage: cmake -DBENCH=<path to kesh-bench> -P CheckReport.cmake
execute_process(
  COMMAND ${BENCH} --benchmark_format=json --benchmark_min_time=0.001
  OUTPUT_VARIABLE report
  ERROR_VARIABLE console
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kesh-bench failed (${status}): ${console}")
endif()

string(JSON runs ERROR_VARIABLE problem LENGTH "${report}" benchmarks)
if(problem)
  message(FATAL_ERROR "The report is not JSON (${problem}):\n${report}")
endif()
set(names "")
math(EXPR last "${runs} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${report}" benchmarks ${i} name)
  list(APPEND names "${name}")
endforeach()
foreach(benchmark ReadFile OpenParse WriteFile Save)
  if(NOT "${benchmark}/real_time" IN_LIST names)
    message(FATAL_ERROR "No result for ${benchmark} in: ${names}")
  endif()
endforeach()

foreach(ratio "OpenParse/ReadFile = " "Save/WriteFile = ")
  string(FIND "${console}" "${ratio}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "No ratio '${ratio}' on the console: ${console}")
  endif()
endforeach()
