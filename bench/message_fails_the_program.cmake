# The benchmarks' program run on a benchmark that shows a message box (one it registers only when
# GALV_BENCH_MESSAGE_CHECK is set): the program must end with a failure and name the benchmark
# and the message. A message used to be answered unseen and the benchmark ran on, timing a model
# that was not what it meant to time (a set-up refused four columns it added twice).
#   cmake -DBENCH=<galv_bench> -P message_fails_the_program.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=GALV_BENCH_TRIAL
                        GALV_BENCH_MESSAGE_CHECK=1 "${BENCH}" "--benchmark_filter=^BM_AMessageShown/"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "galv_bench ended with success after a benchmark showed a message:\n"
                      "${out}${err}")
endif()
if(NOT err MATCHES "met an error:\n  BM_AMessageShown[^\n]*: 1 message\\(s\\) shown: A message no benchmark expects\\.")
  message(FATAL_ERROR "galv_bench (status ${status}) did not name the benchmark and its message:\n"
                      "${out}${err}")
endif()
