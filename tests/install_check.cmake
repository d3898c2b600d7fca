# Installs the build into a scratch prefix and looks at what landed where.
file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${ROOT}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()

function(expect_file path)
  if(NOT EXISTS "${ROOT}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()
function(expect_text path text)
  expect_file("${path}")
  file(READ "${ROOT}/${path}" content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} lacks \"${text}\"")
  endif()
endfunction()

# The program and its module side by side; the command on the path leads to the program.
expect_file("${LIBDIR}/galvwin/galvwin")
expect_file("${LIBDIR}/galvwin/libgalvwinressr.so")
file(REAL_PATH "${ROOT}/${BINDIR}/galvwin" command)
file(REAL_PATH "${ROOT}/${LIBDIR}/galvwin/galvwin" program)
if(NOT command STREQUAL program)
  message(FATAL_ERROR "${BINDIR}/galvwin leads to ${command}")
endif()

expect_text("${DATADIR}/applications/galvwin.desktop" "Exec=galvwin %f")
expect_text("${DATADIR}/applications/galvwin.desktop"
            "MimeType=application/x-galvwin-model;application/x-galvwin-fan-curves;")
expect_text("${DATADIR}/mime/packages/galvwin.xml" "<glob pattern=\"*.gmd\"/>")
expect_text("${DATADIR}/mime/packages/galvwin.xml" "<glob pattern=\"*.fdb\"/>")
expect_text("${DATADIR}/pixmaps/galvwin.xpm" "48 48")
