# Script mode (cmake -P): writes OUTPUT, a source that lists every resource id the code names
# (each ID..._ constant defined in the given headers, "|"-separated in HEADERS, paths under ROOT),
# so that a test can ask the resource module for the text of each: a string id (IDS_) of a
# *_strings.h header must have one; the others (commands, menus, dialogs) may key a text, such
# as a command's prompt.
string(REPLACE "|" ";" headers "${HEADERS}")
list(SORT headers)
set(includes "")
set(entries "")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  string(REGEX MATCHALL "[^A-Za-z0-9_]ID[A-Z]*_[A-Z0-9_]+[ \t]*=[^=]" definitions "${text}")
  if(NOT definitions)
    continue()
  endif()
  file(RELATIVE_PATH relative "${ROOT}" "${header}")
  string(APPEND includes "#include \"${relative}\"\n")
  set(stringsHeader FALSE)
  if(header MATCHES "_strings\\.h$")
    set(stringsHeader TRUE)
  endif()
  foreach(definition IN LISTS definitions)
    string(REGEX MATCH "ID[A-Z]*_[A-Z0-9_]+" name "${definition}")
    set(needsText false)
    if(stringsHeader AND name MATCHES "^IDS_")
      set(needsText true)
    endif()
    string(APPEND entries "      {\"${name}\", galv::${name}, ${needsText}},\n")
  endforeach()
endforeach()

set(source "// Generated from the headers that name resource ids by cmake/GalvNamedStringIds.cmake.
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
