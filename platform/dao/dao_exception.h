#pragma once
// The exception every database failure raises. It carries the engine's error number and a
// readable description that the program shows to the user as it stands.
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dao/dao_error_codes.h"

namespace galv {

class CDaoException : public std::exception {
 public:
  CDaoException(int code, std::string description, int sqliteCode = 0);

  // The engine's error number (dao_error::kItemNotFound ...).
  int GetErrorCode() const { return m_scode; }
  // The description shown to the user.
  const std::string& GetErrorMessage() const { return m_strDescription; }
  const char* what() const noexcept override { return m_strDescription.c_str(); }

  int m_scode;
  std::string m_strDescription;
  int m_nSqliteCode;  // the extended SQLite result code behind the failure, 0 when none
};

// The name the user knows a file by, for every error raised while it is set: a description that
// names `file` (as given, or as its absolute path) names shownAs() in its place. A document's
// private working copy is shown as the model file the user opened, never by its own name; the
// name is asked for as each error is raised, so that it follows a Save As. The file is the
// program's own copy of the one shown: a damaged file (dao_error::kCorruptDatabase) says that the
// copy the program works on cannot be read, and that the file as last saved is intact. An empty
// answer leaves the description as it is; an empty shownAs forgets the file.
//
// Tests: tests/platform/dao_exception_test.cpp.
void ShowFileInErrorsAs(const std::filesystem::path& file,
                        std::function<std::filesystem::path()> shownAs);

// The engine's description of an error number; `item` fills the error's one blank (a path, a
// table or column name, an expression) where the text has one.
std::string DaoErrorDescription(int code, std::string_view item = {});

[[noreturn]] void ThrowDaoError(int code, std::string_view item = {});
[[noreturn]] void ThrowDaoErrorText(int code, std::string description, int sqliteCode = 0);

}  // namespace galv
