#include "tests/views_support/test_model_document.h"

#include <string>

#include <gtest/gtest.h>

#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "tests/support/model_files.h"

namespace galv::test {

TestModelDocument::TestModelDocument(int units) {
  path_ = dir_ / "model.gmd";
  {
    CDaoDatabase db;
    db.Create(path_);
    EXPECT_TRUE(BuildCurrentModel(db));
    db.Execute("UPDATE [ModelInfo] SET [Units] = " + std::to_string(units));
    db.Close();
  }
  EXPECT_TRUE(doc_.CreateWorkingCopy(path_, true));
  EXPECT_TRUE(doc_.OpenDatabase(doc_.GetWorkingCopyPath(), false));
  doc_.SetPathName(path_);
}

void TestModelDocument::AddJunctions(std::int32_t first, std::int32_t last) {
  CJunctionDataSet* set = doc_.GetJunctionDataSet();
  ASSERT_NE(set, nullptr);
  doc_.GetDatabase()->BeginTrans();
  for (std::int32_t number = first; number <= last; ++number)
    set->AddJunction(number, 10.0 * number, 20.0 * number, COORD_UNSET, -1);
  doc_.GetDatabase()->CommitTrans();
  set->Rescan();
}

}  // namespace galv::test
