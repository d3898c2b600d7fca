# Script mode (cmake -P): writes OUTPUT, a source that lists every resource string id the code
# names (each IDS_ or IDR_ constant defined in the given headers, "|"-separated in HEADERS, paths
# under ROOT), so that a test can ask the resource module for the text of each.
string(REPLACE "|" ";" headers "${HEADERS}")
list(SORT headers)
set(includes "")
set(entries "")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  string(REGEX MATCHALL "[^A-Za-z0-9_]ID[SR]_[A-Z0-9_]+[ \t]*=[^=]" definitions "${text}")
  if(NOT definitions)
    continue()
  endif()
  file(RELATIVE_PATH relative "${ROOT}" "${header}")
  string(APPEND includes "#include \"${relative}\"\n")
  foreach(definition IN LISTS definitions)
    string(REGEX MATCH "ID[SR]_[A-Z0-9_]+" name "${definition}")
    string(APPEND entries "      {\"${name}\", galv::${name}},\n")
  endforeach()
endforeach()

set(source "// Generated from the *_strings.h headers by cmake/GalvNamedStringIds.cmake.
#include \"tests/platform/named_string_ids.h\"

${includes}
namespace galv::test {

const std::vector<NamedStringId>& NamedStringIds() {
  static const std::vector<NamedStringId> ids = {
${entries}  };
  return ids;
}

}  // namespace galv::test
")
# Rewritten only when it changes, so that an unrelated header edit compiles nothing again.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
