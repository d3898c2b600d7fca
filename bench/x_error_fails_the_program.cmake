# The benchmarks' program run on a benchmark whose request the X server refuses (one it registers
# only when GALV_BENCH_X_ERROR_CHECK is set), then on one after it: the program must end with a
# failure naming the benchmark and the X error, and run the benchmark after it. The toolkit used
# to end the whole program on such an error ("BadMatch ... X_GetImage", status 1), naming no
# benchmark and running none after it.
#   cmake -DBENCH=<galv_bench> -P x_error_fails_the_program.cmake
# A trial run, on a virtual display of its own.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env GALV_BENCH_TRIAL=1 GALV_BENCH_X_ERROR_CHECK=1
                        "${BENCH}" "--benchmark_filter=^BM_(AnXErrorMet|AfterAnXError)"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "galv_bench ended with success after a benchmark met an X error:\n"
                      "${out}${err}")
endif()
if(NOT err MATCHES "met an error:\n  BM_AnXErrorMet[^\n]*: X error[^\n]*BadMatch")
  message(FATAL_ERROR "galv_bench (status ${status}) did not name the benchmark and its X error:\n"
                      "${out}${err}")
endif()
if(err MATCHES "BM_AfterAnXError" OR NOT out MATCHES "\nBM_AfterAnXError[^\n]* 1[^\n]*\n")
  message(FATAL_ERROR "galv_bench did not run the benchmark after the X error, or failed it:\n"
                      "${out}${err}")
endif()
