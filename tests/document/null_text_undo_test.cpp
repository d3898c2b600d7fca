// A text an older file left NULL is NULL again after the undo of a change that replaced it or of
// the deletion of its row. Each case used to come back as the empty text.
#include <gtest/gtest.h>

#include <functional>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

struct NullCase {
  const char* name;
  const char* query;  // the NULL-ness of the texts, after the undo
  std::function<void(CGalvwinDoc&, std::int32_t branch, std::int32_t fan)> change;
};

class NullTextUndoTest : public FanDocumentTest {};

TEST_F(NullTextUndoTest, UndoGivesNullTextsTheirNullBack) {
  const NullCase cases[] = {
      {"branch deleted", "SELECT typeof(Description) || typeof([Note 1]) FROM BranchData",
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t) {
         doc.Branches().DeleteBranch(branch);
       }},
      {"branch cell", "SELECT typeof(Description) || typeof([Note 1]) FROM BranchData",
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t) {
         doc.Branches().SetBranchCellText("Description", branch, "typed");
       }},
      {"fan deleted", "SELECT typeof(Description) || typeof(Description) FROM FanData",
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan) { doc.Fans().DeleteFan(fan); }},
      {"fan dialog", "SELECT typeof(Description) || typeof(Description) FROM FanData",
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan) {
         EditFanInDialog(doc, fan, [](FanDataDialogData& d) { d.description = "typed"; });
       }},
  };
  for (const NullCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t branch = AddNamedBranch(doc_, 1, 2, "x");
    const std::int32_t fan = AddFanInDialog(doc_, branch);
    doc_.GetDatabase()->Execute("UPDATE BranchData SET Description = NULL, [Note 1] = NULL");
    doc_.GetDatabase()->Execute("UPDATE FanData SET Description = NULL");
    doc_.Tables().GetBranchInputDataSet()->Requery();
    doc_.Tables().GetFanInputDataSet()->Requery();
    doc_.GetUndoRedo()->Clear();
    c.change(doc_, branch, fan);
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Scalar(c.query), "nullnull");
    // The redo writes the change again, and a second undo gives NULL again.
    ASSERT_TRUE(doc_.RedoLast());
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Scalar(c.query), "nullnull");
    doc_.GetDatabase()->Execute("DELETE FROM BranchData");
    doc_.GetDatabase()->Execute("DELETE FROM FanData");
    doc_.Tables().GetBranchInputDataSet()->Requery();
    doc_.Tables().GetFanInputDataSet()->Requery();
  }
}

}  // namespace
}  // namespace galv::test
