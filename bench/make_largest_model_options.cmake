# The largest model's writer run with each kind of command line in an empty folder: what it
# answers, where it says it, and the files it leaves. `--help` used to write a 2 MB model named
# "--help" instead of showing its usage.
#   cmake -DTOOL=<galv_make_largest_model> -DFOLDER=<scratch folder> -P make_largest_model_options.cmake
cmake_minimum_required(VERSION 3.25)
# Each case: name | arguments (separated by ",") | the status | the stream that must show the
# usage (out, err) | the files the folder then holds (separated by ",", "-" for none).
set(cases
    "help|--help|0|out|-"
    "short help|-h|0|out|-"
    "unknown option|--bogus|2|err|-"
    "unknown option before a file|--bogus,model.gmd|2|err|-"
    "no file||2|err|-"
    "two files|a.gmd,b.gmd|2|err|-"
    "a file|model.gmd|0|none|model.gmd"
    "a file named like an option after --|--,--help|0|none|--help")
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" case "${row}")
  list(GET case 0 name)
  list(GET case 1 arguments)
  list(GET case 2 expected)
  list(GET case 3 usage)
  list(GET case 4 files)
  string(REPLACE "," ";" arguments "${arguments}")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  execute_process(COMMAND "${TOOL}" ${arguments} WORKING_DIRECTORY "${FOLDER}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${name}: status ${status}\nout: ${out}\nerr: ${err}")
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "${said}\n(status ${expected} expected)")
  endif()
  if(usage STREQUAL "out" AND (NOT out MATCHES "^usage: " OR NOT err STREQUAL ""))
    message(FATAL_ERROR "${said}\n(the usage on the standard output expected, nothing else)")
  endif()
  if(usage STREQUAL "err" AND (NOT err MATCHES "usage: " OR NOT out STREQUAL ""))
    message(FATAL_ERROR "${said}\n(the usage on the standard error expected)")
  endif()
  if(name MATCHES "unknown option" AND NOT err MATCHES "unknown option --bogus")
    message(FATAL_ERROR "${said}\n(the unknown option named expected)")
  endif()
  file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*" "${FOLDER}/.*")
  list(SORT left)
  if(files STREQUAL "-")
    set(files "")
  endif()
  string(REPLACE "," ";" files "${files}")
  if(NOT "${left}" STREQUAL "${files}")
    message(FATAL_ERROR "${said}\n(the folder holds \"${left}\", \"${files}\" expected)")
  endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
