// The tables' recordset getters (doc.Tables(), on GetSet) and the model's small questions.
#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

// A document whose getter pushes lists into its recordset before the first read, reaching the
// same getter again from there.
class PushingDoc : public CGalvwinDoc {
 public:
  // Passes GetSet some work to run on the recordset when it is created. That work calls the same
  // getter again, which must hand back the object being created, already open, without running the
  // work a second time; otherwise the calls would never end.
  CMiscDataSet* GetPushedMiscDataSet() {
    return GetSet<CMiscDataSet>([&](CMiscDataSet&) {
      ++pushes;
      nested = GetSet<CMiscDataSet>();
      nestedWasOpen = nested != nullptr && nested->IsOpen();
    });
  }
  // Counts how often the creation work ran.
  int pushes = 0;
  CMiscDataSet* nested = nullptr;
  bool nestedWasOpen = false;
};

TEST_F(DocumentTest, AGetterOpensItsRecordsetOnceAndHandsOutTheSameObject) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  CModelInfoSet* info = doc.Tables().GetModelInfoSet();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsOpen());
  EXPECT_FALSE(info->IsEOF());  // moved to its last record
  // The filter serves as a mark on this object: a newly made recordset would come back with an
  // empty one.
  info->m_strFilter = "marker";
  EXPECT_EQ(doc.Tables().GetModelInfoSet(), info);
  EXPECT_EQ(doc.Tables().GetModelInfoSet()->m_strFilter, "marker");
  // The two classes are compared as plain addresses, since their pointers have different types.
  EXPECT_NE(static_cast<void*>(doc.Tables().GetMiscDataSet()), static_cast<void*>(info));
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(DocumentTest, AfterTheDatabaseReopensAGetterMakesANewObject) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  doc.Tables().GetModelInfoSet()->m_strFilter = "marker";
  // Saving closes and reopens the database, so the marked recordset is not handed out again.
  ASSERT_TRUE(doc.OnSaveDocument(model_));
  CModelInfoSet* info = doc.Tables().GetModelInfoSet();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->m_strFilter, "");
  EXPECT_TRUE(info->IsOpen());
}

TEST_F(DocumentTest, ATableThatCannotBeOpenedGivesNullAfterAMessage) {
  CGalvwinDoc doc;
  ASSERT_TRUE(doc.CreateWorkingCopy({}, false));
  ASSERT_TRUE(doc.OpenDatabase(doc.GetWorkingCopyPath(), true));
  // With ModelInfo alone in the database, opening the MiscData recordset has to fail.
  CreateModelInfoTable(*doc.GetDatabase());  // no MiscData table
  EXPECT_EQ(doc.Tables().GetMiscDataSet(), nullptr);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("MiscData"), std::string::npos);
  // The exclamation icon is 0x30, two bits, and the error icon 0x10 shares one of them. Comparing
  // with the whole mask tells them apart, where a test for nonzero would not.
  EXPECT_EQ(host_.messages[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  // The next call tries again: the table may exist by then.
  CreateMiscDataTable(*doc.GetDatabase());
  EXPECT_NE(doc.Tables().GetMiscDataSet(), nullptr);
  // Still the one message from before: the successful try adds none.
  EXPECT_EQ(host_.messages.size(), 1u);
}

TEST_F(DocumentTest, WithoutADatabaseGettersAnswerNullQuietly) {
  CGalvwinDoc doc;
  EXPECT_EQ(doc.Tables().GetModelInfoSet(), nullptr);
  // Without model information the questions have fixed answers: units 0, density 0.075 and
  // reference junction 1.
  EXPECT_EQ(doc.GetUnits(), 0);
  EXPECT_DOUBLE_EQ(doc.GetAvgAirDensity(), 0.075);
  EXPECT_EQ(doc.GetReferenceJunction(), 1);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(DocumentTest, ANestedCallFromTheCreationWorkOnlyOpensTheObject) {
  PushingDoc doc;
  ASSERT_TRUE(OpenWorkingCopy(doc, model_));
  CMiscDataSet* set = doc.GetPushedMiscDataSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(doc.nested, set);
  EXPECT_TRUE(doc.nestedWasOpen);
  // The recordset exists by now, so the work is skipped and the count stays at 1.
  EXPECT_EQ(doc.GetPushedMiscDataSet(), set);
  EXPECT_EQ(doc.pushes, 1);
}

TEST_F(DocumentTest, TheSmallQuestionsForwardToTheModelInformation) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  ASSERT_TRUE(doc.Tables().GetModelInfoSet()->SetUnits(1));
  doc.GetDatabase()->Execute("UPDATE ModelInfo SET [Reference Junction] = 12");
  // The junction was changed past the recordset by SQL, so the record has to be read again before
  // the question is asked.
  doc.Tables().GetModelInfoSet()->Requery();
  EXPECT_EQ(doc.GetUnits(), 1);
  // The density follows the units: 1.2 for units 1, against 0.075 for units 0.
  EXPECT_DOUBLE_EQ(doc.GetAvgAirDensity(), 1.2);
  EXPECT_EQ(doc.GetReferenceJunction(), 12);
}

}  // namespace
}  // namespace galv::test
