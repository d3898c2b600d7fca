# The benchmarks' program run on a benchmark that cannot run, a window benchmark without a
# display: the program must end with a failure and name the benchmark and its error. It used to
# show "ERROR OCCURRED" among the figures and end as if all was well, so that a benchmark that
# had stopped working went unnoticed.
#   cmake -DBENCH=<galv_bench> -DFILTER=<regex> -P error_fails_the_program.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=GALV_BENCH_TRIAL
                        "${BENCH}" "--benchmark_filter=${FILTER}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "galv_bench ended with success after a benchmark met an error:\n${out}${err}")
endif()
if(NOT err MATCHES "met an error:\n  BM_[^\n]*: no X display")
  message(FATAL_ERROR "galv_bench (status ${status}) did not name the benchmark and its error:\n"
                      "${out}${err}")
endif()
