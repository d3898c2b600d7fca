#include "platform/dao/dao_exception.h"

#include <mutex>
#include <utility>
#include <vector>

namespace galv {

namespace {

struct ShownFile {
  std::string file;
  std::string absolute;
  std::function<std::filesystem::path()> shownAs;
};

std::mutex& ShownFilesLock() {
  static std::mutex lock;
  return lock;
}
std::vector<ShownFile>& ShownFiles() {
  static std::vector<ShownFile> files;
  return files;
}

// The words of a private copy of a file the user knows (a document's working copy) that can be
// read no more: the file is named, and the user's own file is not the one damaged.
std::string CopyDamaged(const std::string& name) {
  return "The copy of '" + name +
         "' that the program works on cannot be read: it may be damaged. The file as last saved, "
         "'" +
         name + "', is intact.";
}

// The description with every file that has a name of its own for the user named by it; a
// damaged file (code) that is such a copy says so in words of its own.
std::string NamingShownFiles(int code, std::string description) {
  std::lock_guard<std::mutex> hold(ShownFilesLock());
  for (const ShownFile& shown : ShownFiles()) {
    const std::string name = shown.shownAs().string();
    if (name.empty()) continue;
    // The longer first: a relative name is the tail of its absolute one.
    for (const std::string& file : {shown.absolute, shown.file}) {
      if (file.empty() || description.find(file) == std::string::npos) continue;
      if (code == dao_error::kCorruptDatabase) return CopyDamaged(name);
      for (std::size_t at = description.find(file); at != std::string::npos;
           at = description.find(file, at + name.size()))
        description.replace(at, file.size(), name);
    }
  }
  return description;
}

}  // namespace

CDaoException::CDaoException(int code, std::string description, int sqliteCode)
    : m_scode(code),
      m_strDescription(NamingShownFiles(code, std::move(description))),
      m_nSqliteCode(sqliteCode) {}

void ShowFileInErrorsAs(const std::filesystem::path& file,
                        std::function<std::filesystem::path()> shownAs) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec).lexically_normal();
  if (ec) absolute = file;
  std::lock_guard<std::mutex> hold(ShownFilesLock());
  std::vector<ShownFile>& files = ShownFiles();
  std::erase_if(files, [&](const ShownFile& shown) { return shown.absolute == absolute.string(); });
  if (shownAs) files.push_back({file.string(), absolute.string(), std::move(shownAs)});
}

namespace {

struct ErrorText {
  int code;
  const char* before;  // the text up to the blank (the whole text when it has no blank)
  const char* after;   // the text after the blank, or null when the text has no blank
};

using namespace dao_error;

const ErrorText kTexts[] = {
    {kEngineError, "The database engine reported an error.", nullptr},
    {kInvalidArgument, "Invalid argument.", nullptr},
    {kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.", nullptr},
    {kNoCurrentRecord, "No current record.", nullptr},
    {kDuplicateValue,
     "The changes you requested to the table were not successful because they would create "
     "duplicate values in the index or primary key.",
     nullptr},
    {kFileNotFound, "Could not find file '", "'."},
    {kReadOnly, "Cannot update. Database or object is read-only.", nullptr},
    {kNoTransaction, "You tried to commit or roll back a transaction without first beginning one.",
     nullptr},
    {kFileInUse, "Could not use '", "'; file already in use."},
    {kCorruptDatabase, "Cannot open database '",
     "'. It may not be a database that this program recognizes, or the file may be damaged."},
    {kCannotOpenFile, "Cannot open the file '", "'. You may need permission to read or change it."},
    {kInvalidPath, "'",
     "' is not a valid path. Make sure that the folder exists and that its name is spelled "
     "correctly."},
    {kTableExists, "Table '", "' already exists."},
    {kUnknownField, "The database engine does not recognize '",
     "' as a valid field name or expression."},
    {kSyntaxError, "Syntax error in query expression '", "'."},
    {kTableNotFound, "The database engine cannot find the input table or query '",
     "'. Make sure it exists and that its name is spelled correctly."},
    {kInvalidName, "'",
     "' is not a valid name. Make sure that it does not include invalid characters or "
     "punctuation and that it is not too long."},
    {kRecordDeleted, "Record is deleted.", nullptr},
    {kBookmarkInvalid, "Not a valid bookmark.", nullptr},
    {kFieldCannotBeUpdated, "Field '", "' cannot be updated."},
    {kFieldTooSmall,
     "The field is too small to accept the amount of data you attempted to add. Try inserting "
     "or pasting less data.",
     nullptr},
    {kFieldDefinedTwice, "Cannot define field '", "' more than once."},
    {kDatabaseExists, "Database '", "' already exists."},
    {kTableInUse, "The database engine could not lock table '",
     "' because it is already in use by a recordset."},
    {kInvalidOperation, "Invalid operation.", nullptr},
    {kInvalidFieldType, "Invalid field data type.", nullptr},
    {kItemNotFound, "Item not found in this collection.", nullptr},
    {kRequiredFieldNull, "The field '",
     "' cannot contain a Null value because its Required property is set to True. Enter a value "
     "in this field."},
    {kUnrecognizedFormat, "Unrecognized database format '", "'."},
    {kNumericOverflow, "Numeric field overflow.", nullptr},
    {kQueryTooComplex,
     "Query is too complex: a criterion may hold at most 10000 comparisons (equalities of one "
     "field joined by OR count once) and 250000 values.",
     nullptr},
    {kObjectClosed, "Object invalid or no longer set.", nullptr},
};

}  // namespace

std::string DaoErrorDescription(int code, std::string_view item) {
  for (const ErrorText& t : kTexts) {
    if (t.code != code) continue;
    if (t.after == nullptr) return t.before;
    std::string text = t.before;
    text += item;
    text += t.after;
    return text;
  }
  return DaoErrorDescription(kEngineError);
}

void ThrowDaoError(int code, std::string_view item) {
  throw CDaoException(code, DaoErrorDescription(code, item));
}

void ThrowDaoErrorText(int code, std::string description, int sqliteCode) {
  throw CDaoException(code, std::move(description), sqliteCode);
}

}  // namespace galv
