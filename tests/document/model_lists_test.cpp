// The tables' getters of the group, code, template, label, layout, page-setup, library,
// colour-range and sequence tables, and the lists they push into the branch, template and
// junction tables.
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "document/choice_list_area.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "document/transit_time_area.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/column_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/page_setup_set.h"
#include "modeldb/sequence_list_set.h"
#include "modeldb/value_library_sets.h"
#include "document/update_batch.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Records = std::vector<std::vector<int>>;

class ModelListsTest : public DocumentTest {
 protected:
  // A current model with the eight codes, groups "Default" (number 1, active) and "Lower"
  // (number 2), junction 1 in "Lower" and junction 2 in "Default", and two branches: 1-2
  // without a group, 2-1 in "Default".
  void SetUp() override {
    DocumentTest::SetUp();
    current_ = dir_ / "current.gmd";
    WriteNewModel(current_);
    CDaoDatabase db;
    db.Open(current_, true);
    CGroupDataSet groups(&db);
    groups.Open();
    defaultGroup_ = groups.GetDefaultGroupID();
    lowerGroup_ = groups.AddGroup("Lower", 2);
    groups.SetDefaultZ(lowerGroup_, -50.0);
    db.Execute("INSERT INTO JunctionData ([Junction Number], GroupID) VALUES (1, " +
               std::to_string(lowerGroup_) + "), (2, " + std::to_string(defaultGroup_) + ")");
    db.Execute("INSERT INTO BranchData ([From], [To], GroupID) VALUES (1, 2, -1), (2, 1, " +
               std::to_string(defaultGroup_) + ")");
    groups.Close();
    db.Close();
    // The file as it stands: the open road's own pass over the junctions would push the lists
    // before the tests look.
    ASSERT_TRUE(OpenWorkingCopy(doc_, current_));
    doc_.AddView(&view_);
  }

  Strings BranchGroups() {
    return QueryColumn(*doc_.GetDatabase(), "SELECT GroupID FROM BranchData ORDER BY BranchID");
  }

  std::filesystem::path current_;
  std::int32_t defaultGroup_ = 0;
  std::int32_t lowerGroup_ = 0;
  CGalvwinDoc doc_;
  RecordingView view_;
};

TEST_F(ModelListsTest, EveryGetterOpensItsTableOnceAndHandsOutTheSameObject) {
  const std::vector<std::pair<const char*, std::function<CDaoRecordset*()>>> getters = {
      {"groups", [&] { return doc_.Tables().GetGroupDataSet(); }},
      {"labels", [&] { return doc_.Tables().GetLabelSet(); }},
      {"layouts", [&] { return doc_.Tables().GetColumnDataSet(); }},
      {"codes", [&] { return doc_.Tables().GetBranchCodeSet(); }},
      {"page setup", [&] { return doc_.Tables().GetPageSetupSet(); }},
      {"K factors", [&] { return doc_.Tables().GetKFactorSet(); }},
      {"R per L", [&] { return doc_.Tables().GetRperLSet(); }},
      {"colour ranges", [&] { return doc_.Tables().GetColorRangesSet(); }},
      {"templates", [&] { return doc_.Tables().GetBranchTemplateDataSet(); }},
      {"sequences", [&] { return doc_.Tables().GetOKARSequenceListSet(); }},
  };
  for (const auto& [name, get] : getters) {
    CDaoRecordset* set = get();
    ASSERT_NE(set, nullptr) << name;
    EXPECT_TRUE(set->IsOpen()) << name;
    EXPECT_EQ(get(), set) << name;
  }
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(view_.events.empty());
}

TEST_F(ModelListsTest, TheBranchTablesCodeListsArePushedBeforeItsFirstRead) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(branches->GetChoiceList("Branch Code"),
            "Default\nFrom end open\nIntake\nReturn\nBelt\nEscapeway\nOther\nOther");
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  ASSERT_NE(templates, nullptr);
  EXPECT_EQ(templates->GetBranchCodeName(3), "Return");
  // A new template gets the default code.
  doc_.GetDatabase()->Execute("UPDATE BranchCodes SET IsDefault = (CodeID = 4)");
  doc_.Tables().GetBranchCodeSet()->Requery();
  doc_.ChoiceLists().UpdateTemplateBranchCodeLists();
  doc_.ChoiceLists().UpdateBranchCodeLists();
  EXPECT_EQ(templates->BranchCodes().DefaultCode(), 4);
  EXPECT_EQ(branches->BranchCodes().DefaultCode(), 4);
}

TEST_F(ModelListsTest, TheJunctionGetterPushesTheGroupListsInsideOneBatch) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  ASSERT_NE(junctions, nullptr);
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
  // The junction table: group look-ups and the active group for new junctions.
  EXPECT_EQ(junctions->LookupGroupID("2"), lowerGroup_);
  EXPECT_EQ(junctions->GetGroupDefaultZByID(lowerGroup_), -50.0);
  // The template table: the groups.
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  EXPECT_EQ(templates->GetGroupIDByName("Lower"), lowerGroup_);
  EXPECT_EQ(templates->GetGroupNumberText(defaultGroup_), "1");
  // The branch table: groups and junctions; the branch without a group takes its From
  // junction's.
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  EXPECT_EQ(branches->GetJunctionGroupID(1), lowerGroup_);
  EXPECT_EQ(branches->Groups().Lists().defaultGroupID, defaultGroup_);
  EXPECT_EQ(branches->GetChoiceList("Branch Code").substr(0, 7), "Default");
  EXPECT_EQ(BranchGroups(), (Strings{std::to_string(lowerGroup_), std::to_string(defaultGroup_)}));
  // One batch told the views; the model is modified, and nothing is undoable.
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records, (Records{{CHANGE_GROUPS, -1, -1}}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetUndoRedo() ? doc_.GetUndoRedo()->GetUndoCount() : 0, 0);

  // A second push finds nothing to give and changes nothing.
  doc_.SetModifiedFlag(false);
  doc_.ChoiceLists().UpdateChoiceLists();
  EXPECT_EQ(view_.events.size(), 1u);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
}

TEST_F(ModelListsTest, ThePushRunsInTheCallersBatchAndIsUndoneWithIt) {
  {
    CUpdateBatch outer(doc_);
    ASSERT_NE(doc_.Tables().GetJunctionDataSet(), nullptr);
    EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 1);
    EXPECT_TRUE(view_.events.empty());  // told when the caller's batch closes
    outer.Abandon();
  }
  EXPECT_EQ(BranchGroups()[0], "-1");  // rolled back with the caller's batch
}

TEST_F(ModelListsTest, ColourRangesWrittenByTheViewsMarkTheModelModified) {
  std::array<double, 6> maxima{};
  std::array<std::uint8_t, 6> colours{};
  ASSERT_TRUE(doc_.Libraries().OpenColorRanges("Velocity", maxima, colours));
  EXPECT_EQ(maxima[5], 10000.0);
  EXPECT_FALSE(doc_.Libraries().OpenColorRanges("Nothing", maxima, colours));
  doc_.SetModifiedFlag(false);
  colours[0] = 9;
  ASSERT_TRUE(doc_.Libraries().OpenColorRanges2("Velocity", maxima, colours));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(view_.events.empty());
  EXPECT_EQ(doc_.GetActiveGroupID(), defaultGroup_);
}

TEST_F(ModelListsTest, TheSequenceTableIsMadeOnceForAnOlderModel) {
  const std::filesystem::path file = dir_ / "older.gmd";
  CreateModelFile(file);  // the tables of a new model as first defined, without the sequences
  CGalvwinDoc older;
  ASSERT_TRUE(OpenWorkingCopy(older, file));
  EXPECT_TRUE(older.TransitTimes().CreateOKARSequenceListsTable());
  EXPECT_FALSE(older.TransitTimes().CreateOKARSequenceListsTable());
  COKARSequenceListSet* lists = older.Tables().GetOKARSequenceListSet();
  ASSERT_NE(lists, nullptr);
  EXPECT_TRUE(lists->SaveLists({"1,2"}, {"a"}));
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test
