#include "platform/dao/dao_exception.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace galv {
namespace {

// Used to: a damaged working copy said "Cannot open database '.../hongshagang.gmd'. It may not be
// a database that this program recognizes, or the file may be damaged.", as if the user's own
// file were damaged, while it was intact.
TEST(DaoException, AFilesOwnCopyIsNamedAsTheFileAndItsDamageAsTheCopys) {
  const std::filesystem::path copy = "/tmp/galvwin-test/~GP-working-copy.gmd";
  const std::filesystem::path model = "/home/user/models/hongshagang.gmd";
  ShowFileInErrorsAs(copy, [&] { return model; });
  const struct {
    const char* name;
    int code;
    std::string description;
    std::string shown;
  } cases[] = {
      {"damaged", dao_error::kCorruptDatabase,
       DaoErrorDescription(dao_error::kCorruptDatabase, copy.string()),
       "The copy of '" + model.string() +
           "' that the program works on cannot be read: it may be damaged. The file as last "
           "saved, '" +
           model.string() + "', is intact."},
      {"in use", dao_error::kFileInUse, DaoErrorDescription(dao_error::kFileInUse, copy.string()),
       "Could not use '" + model.string() + "'; file already in use."},
      {"another file damaged", dao_error::kCorruptDatabase,
       DaoErrorDescription(dao_error::kCorruptDatabase, "/home/user/other.gmd"),
       DaoErrorDescription(dao_error::kCorruptDatabase, "/home/user/other.gmd")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CDaoException(c.code, c.description).GetErrorMessage(), c.shown);
  }
  // Forgotten, the copy is named as it is.
  ShowFileInErrorsAs(copy, nullptr);
  const std::string damaged = DaoErrorDescription(dao_error::kCorruptDatabase, copy.string());
  EXPECT_EQ(CDaoException(dao_error::kCorruptDatabase, damaged).GetErrorMessage(), damaged);
}

}  // namespace
}  // namespace galv
