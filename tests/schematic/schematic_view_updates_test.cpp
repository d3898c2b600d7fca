// The schematic view following the document: every change kind of a batch, the batches of the
// document's own operations, and the hints without a batch.
#include <functional>
#include <tuple>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/undo_element.h"
#include "document/update_batch.h"
#include "modeldb/label_set.h"
#include "tests/schematic/schematic_fixture.h"
#include "platform/text/number_text.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

class SchematicViewUpdatesTest : public SchematicViewTest {
 public:
  // The model changed out of the view's sight, as another window changes it.
  void Unseen(const std::function<void()>& change) {
    Doc().RemoveView(view_.get());
    change();
    Doc().AddView(view_.get());
  }
  // Sends a batch of one record to the views, as the document does when a batch closes.
  void Send(int kind, int id1, int id2) {
    CKTRMultiAction batch;
    batch.AddAction(kind, id1, id2);
    Doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  }
  void Sql(const std::string& statement) { Doc().GetDatabase()->Execute(statement); }
};

// One table: each change kind, sent alone after the model was changed out of the view's sight,
// with the repaint it asks for (1 or 0), the whole maps it reloads, and what it did to the
// records.
TEST_F(SchematicViewUpdatesTest, EachChangeKindUpdatesItsRecordsAndAsksForItsRepaint) {
  struct Case {
    const char* name;
    // Changes the model unseen and answers the record's kind and ids.
    std::function<std::tuple<int, int, int>(SchematicViewUpdatesTest&)> change;
    int repaints;
    int reloads;
    std::function<void(SchematicViewUpdatesTest&, CSchematicView&)> check;
  };
  using T = SchematicViewUpdatesTest;
  const Case cases[] = {
      {"units",
       [](T&) {
         return std::tuple{CHANGE_UNITS, -1, -1};
       },
       1, 3, nullptr},
      // The rows written since the maps were read are read alone; a junction that moved is
      // laid out again.
      {"results",
       [](T& t) {
         t.Unseen([&] {
           t.Sql(
               "UPDATE JunctionData SET [X Coord] = 1000, [Relative Pressure] = 42 WHERE "
               "[Junction Number] = 3");
         });
         return std::tuple{CHANGE_RESULTS, -1, -1};
       },
       1, 0,
       [](T&, CSchematicView& v) {
         EXPECT_FALSE(v.ValuesCurrent());
         EXPECT_EQ(v.Junctions().at(3).data.m_dRelativePressure, 42);
         EXPECT_EQ(v.Geometry().Network().sizeX, 1250);
       }},
      {"contaminant results, nothing written",
       [](T&) {
         return std::tuple{CHANGE_CONTAMINANT_RESULTS, -1, -1};
       },
       1, 0, nullptr},
      {"model information",
       [](T&) {
         return std::tuple{CHANGE_MODEL_INFO, -1, -1};
       },
       1, 1, nullptr},
      {"branch codes, no colour by code",
       [](T&) {
         return std::tuple{CHANGE_BRANCH_CODES, -1, -1};
       },
       0, 0, nullptr},
      {"branch ends",
       [](T& t) {
         t.Sql("UPDATE BranchData SET [To] = 4 WHERE BranchID = " + std::to_string(t.model_->east));
         return std::tuple{CHANGE_BRANCH_ENDS, t.model_->east, -1};
       },
       1, 2,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Find(t.model_->east)->data.m_nTo, 4);
       }},
      {"branch added",
       [](T& t) {
         int id = 0;
         t.Unseen([&] { id = t.Doc().Branches().AddBranch(4, 5); });
         return std::tuple{CHANGE_BRANCH_ADDED, id, -1};
       },
       1, 0,
       [](T&, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Size(), 5u);
         int found = 0;
         v.Branches().ForEach(
             [&](const BranchRecord& r) { found += r.data.m_nFrom == 4 && r.data.m_nTo == 5; });
         EXPECT_EQ(found, 1);
       }},
      {"branch deleted",
       [](T& t) {
         t.view_->SetCurrentItemsForTest(t.model_->shaft, -1);
         t.Unseen([&] { t.Doc().Branches().DeleteBranch(t.model_->shaft); });
         return std::tuple{CHANGE_BRANCH_DELETED, t.model_->shaft, -1};
       },
       1, 1,  // the groups, while the fire feature is on
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Find(t.model_->shaft), nullptr);
         EXPECT_EQ(v.Marks().currentBranch, -1);
       }},
      {"branch data",
       [](T& t) {
         t.Unseen([&] {
           t.Doc().Branches().SetBranchCellText("Description", t.model_->north, "Main drift");
         });
         return std::tuple{CHANGE_BRANCH_DATA, t.model_->north, -1};
       },
       1, 0,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Find(t.model_->north)->data.m_strDescription, "Main drift");
       }},
      {"branches inserted",
       [](T&) {
         return std::tuple{CHANGE_BRANCHES_INSERTED, 1, 2};
       },
       1, 2, nullptr},
      {"junction added",
       [](T& t) {
         t.model_->AddJunction(9, 1000, 0, 0);
         return std::tuple{CHANGE_JUNCTION_ADDED, 9, -1};
       },
       1, 0,
       [](T&, CSchematicView& v) {
         EXPECT_EQ(v.Junctions().count(9), 1u);
         // At no branch: the extents stay those of the branches' ends.
         EXPECT_EQ(v.Geometry().Network().sizeX, 250);
       }},
      {"junction deleted",
       [](T& t) {
         t.view_->SetCurrentItemsForTest(-1, 4);
         return std::tuple{CHANGE_JUNCTION_DELETED, 4, -1};
       },
       1, 0,
       [](T&, CSchematicView& v) {
         EXPECT_EQ(v.Junctions().count(4), 0u);
         EXPECT_EQ(v.Marks().currentJunction, -1);
         EXPECT_EQ(v.Geometry().Network().sizeY, 100);  // junction 4 held the Y extent
       }},
      {"junction renumbered",
       [](T& t) {
         t.Unseen([&] { t.Doc().Junctions().SetJunctionCellText("Junction Number", 5, "15"); });
         return std::tuple{CHANGE_JUNCTION_RENUMBERED, 5, 15};
       },
       1, 0,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Junctions().count(5), 0u);
         EXPECT_EQ(v.Junctions().at(15).data.m_nJunctionNumber, 15);
         EXPECT_EQ(v.Branches().Find(t.model_->raise)->data.m_nTo, 15);
       }},
      {"junction data",
       [](T& t) {
         t.Sql("UPDATE JunctionData SET [X Coord] = 400 WHERE [Junction Number] = 3");
         t.Doc().SetModifiedFlag(false);
         return std::tuple{CHANGE_JUNCTION_DATA, 3, -1};
       },
       1, 0,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Junctions().at(3).data.m_dXCoord, 400);
         EXPECT_EQ(v.Geometry().Network().sizeX, 500);
         // Mended: the view stored the auto lengths of the junction's branches while it
         // applied the batch, writing the model from whichever views were open. The document
         // does that in the batch that moves the junction; the view writes nothing.
         EXPECT_DOUBLE_EQ(Atof(t.model_->Field(t.model_->east, "Length")), 200.0);
         EXPECT_FALSE(t.Doc().IsModified());
       }},
      {"groups",
       [](T& t) {
         t.Sql("UPDATE GroupData SET Status = 0");
         return std::tuple{CHANGE_GROUPS, -1, -1};
       },
       1, 1,
       [](T&, CSchematicView& v) {
         for (const auto& [group, status] : v.Groups()) EXPECT_EQ(status, 0) << group;
       }},
      {"fan deleted",
       [](T&) {
         return std::tuple{CHANGE_FAN_DELETED, 1, 1};
       },
       1, 0, nullptr},
      {"fan added",
       [](T&) {
         return std::tuple{CHANGE_FAN_ADDED, 1, 1};
       },
       1, 0, nullptr},
      {"fixed quantity data names its branch second",
       [](T& t) {
         t.Sql("UPDATE BranchData SET Description = 'Face' WHERE BranchID = " +
               std::to_string(t.model_->raise));
         return std::tuple{CHANGE_FIXEDQ_DATA, 77, t.model_->raise};
       },
       1, 0,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Find(t.model_->raise)->data.m_strDescription, "Face");
       }},
      {"label added",
       [](T& t) {
         CLabel label;
         label.text = "Shaft";
         label.group = 1;
         const int id = t.Doc().Tables().GetLabelSet()->AddLabel(label);
         return std::tuple{CHANGE_LABEL_ADDED, id, -1};
       },
       1, 0, [](T&, CSchematicView& v) { EXPECT_EQ(v.Labels().All().size(), 1u); }},
      {"fire result of a branch",
       [](T& t) {
         t.Sql("UPDATE BranchData SET Description = 'Hot' WHERE BranchID = " +
               std::to_string(t.model_->north));
         return std::tuple{1012, 0, t.model_->north};
       },
       1, 0,
       [](T& t, CSchematicView& v) {
         EXPECT_EQ(v.Branches().Find(t.model_->north)->data.m_strDescription, "Hot");
       }},
      {"fire kind without a record",
       [](T&) {
         return std::tuple{1022, 0, 0};
       },
       1, 0, nullptr},
      {"fan curve deleted",
       [](T&) {
         return std::tuple{CHANGE_FAN_CURVE_DELETED, 3, 1};
       },
       0, 0, nullptr},
      {"a record of no branch",
       [](T&) {
         return std::tuple{CHANGE_BRANCH_DATA, 999, -1};
       },
       1, 0, [](T&, CSchematicView& v) { EXPECT_EQ(v.Branches().Size(), 4u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewModel();
    CSchematicView& view = OpenView();
    const auto [kind, id1, id2] = c.change(*this);
    const int repaints = view.RepaintRequests();
    const int reloads = host_.waitCursorCount;
    Send(kind, id1, id2);
    EXPECT_EQ(view.RepaintRequests() - repaints, c.repaints);
    EXPECT_EQ(host_.waitCursorCount - reloads, c.reloads);
    if (c.check) c.check(*this, view);
    view_.reset();
  }
}

TEST_F(SchematicViewUpdatesTest, BranchCodesRepaintOnlyWhileColouringByCode) {
  CSchematicView& view = OpenView();
  view.Settings().colorMode = 2;
  const int before = view.RepaintRequests();
  Send(CHANGE_BRANCH_CODES, -1, -1);
  EXPECT_EQ(view.RepaintRequests() - before, 1);
}

TEST_F(SchematicViewUpdatesTest, ABatchOfTwoHundredBranchChangesRefreshesThemAndRepaintsOnce) {
  for (int i = 0; i < 196; ++i) model_->AddBranch(1 + i % 5, 1 + (i + 2) % 5);
  CSchematicView& view = OpenView();
  std::vector<int> ids;
  view.Branches().ForEach([&](const BranchRecord& r) { ids.push_back(r.data.m_nBranchID); });
  ASSERT_EQ(ids.size(), 200u);
  const int before = view.RepaintRequests();
  {
    CUpdateBatch batch(Doc());
    for (int id : ids)
      Doc().Branches().SetBranchCellText("Description", id, "Surveyed " + std::to_string(id));
  }
  EXPECT_EQ(view.RepaintRequests() - before, 1);
  for (int id : ids)
    EXPECT_EQ(view.Branches().Find(id)->data.m_strDescription, "Surveyed " + std::to_string(id));
}

TEST_F(SchematicViewUpdatesTest, UnitsAndResultsInOneBatchReloadEachMapOnce) {
  CSchematicView& view = OpenView();
  CKTRMultiAction batch;
  batch.AddAction(CHANGE_UNITS, -1, -1);
  batch.AddAction(CHANGE_RESULTS, -1, -1);
  const int reloads = host_.waitCursorCount, repaints = view.RepaintRequests();
  Doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  EXPECT_EQ(host_.waitCursorCount - reloads, 3);
  EXPECT_EQ(view.RepaintRequests() - repaints, 1);
}

TEST_F(SchematicViewUpdatesTest, ABatchThisViewSentIsNotAppliedAgainButASecondViewAppliesIt) {
  CSchematicView& view = OpenView();
  CSchematicView second(Doc());
  second.OnInitialUpdate();
  {
    CUpdateBatch batch(Doc(), &view);
    Doc().Branches().SetBranchCellText("Description", model_->east, "Seen by the second view");
  }
  EXPECT_NE(view.Branches().Find(model_->east)->data.m_strDescription, "Seen by the second view");
  EXPECT_EQ(second.Branches().Find(model_->east)->data.m_strDescription, "Seen by the second view");
}

TEST_F(SchematicViewUpdatesTest, TheDocumentsOwnOperationsKeepTheRecordsInStep) {
  CSchematicView& view = OpenView();
  // A branch to a new junction, placed far east: both reach the view, and the extents follow.
  const int added = Doc().Branches().AddBranch(3, 6);
  ASSERT_GT(added, 0);
  ASSERT_NE(view.Branches().Find(added), nullptr);
  EXPECT_EQ(view.Junctions().count(6), 1u);
  for (const auto& [column, value] :
       {std::pair{"X Coord", "1000"}, std::pair{"Y Coord", "0"}, std::pair{"Z Coord", "-100"}})
    ASSERT_TRUE(Doc().Junctions().SetJunctionCellText(column, 6, value));
  EXPECT_EQ(view.Geometry().Network().sizeX, 1250);
  // A junction moved in the junction table: its record and the auto lengths the document
  // recorded in the same batch.
  ASSERT_TRUE(Doc().Junctions().SetJunctionCellText("X Coord", 3, "500"));
  EXPECT_EQ(view.Junctions().at(3).data.m_dXCoord, 500);
  EXPECT_EQ(view.Geometry().Network().sizeX, 1250);
  EXPECT_DOUBLE_EQ(view.Branches().Find(model_->east)->data.m_dLength, 500);
  // Deleted and undone.
  ASSERT_TRUE(Doc().Branches().DeleteBranch(model_->north));
  EXPECT_EQ(view.Branches().Find(model_->north), nullptr);
  EXPECT_EQ(view.Junctions().count(4), 0u);
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(view.Junctions().count(4), 1u);
  int restored = 0;
  view.Branches().ForEach([&](const BranchRecord& r) {
    if (r.data.m_nFrom == 2 && r.data.m_nTo == 4) restored = r.data.m_nBranchID;
  });
  EXPECT_GT(restored, 0);
  // The records match a fresh load.
  CSchematicView fresh(Doc());
  fresh.OnInitialUpdate();
  EXPECT_EQ(fresh.Branches().Size(), view.Branches().Size());
  fresh.Branches().ForEach([&](const BranchRecord& r) {
    const BranchRecord* kept = view.Branches().Find(r.data.m_nBranchID);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->data.m_nFrom, r.data.m_nFrom);
    EXPECT_EQ(kept->data.m_nTo, r.data.m_nTo);
    EXPECT_EQ(kept->data.m_nGroupID, r.data.m_nGroupID);
  });
}

// Mended: a branch record added on its own was put into the view's active group whatever
// group the model gave it, so a deleted branch brought back by Undo showed in the wrong group.
TEST_F(SchematicViewUpdatesTest, ABranchAddedOnItsOwnKeepsItsStoredGroup) {
  const std::int32_t other = model_->AddGroup(7, "Other");
  model_->SetCell(model_->north, "Group Number", "7");
  CSchematicView& view = OpenView();
  ASSERT_NE(view.ActiveGroupID(), other);
  ASSERT_TRUE(Doc().Branches().DeleteBranch(model_->north));
  ASSERT_TRUE(Doc().UndoLast());
  int restored = 0;
  view.Branches().ForEach([&](const BranchRecord& r) {
    if (r.data.m_nFrom == 2 && r.data.m_nTo == 4) restored = r.data.m_nBranchID;
  });
  ASSERT_GT(restored, 0);
  EXPECT_EQ(view.Branches().Find(restored)->data.m_nGroupID, other);
}

TEST_F(SchematicViewUpdatesTest, HintsWithoutABatchReloadMarkOrRepaint) {
  CSchematicView& view = OpenView();
  view.SetCurrentItemsForTest(model_->east, -1);
  int repaints = view.RepaintRequests();
  Doc().UpdateAllViews(nullptr, HINT_RELOAD_BRANCHES, nullptr);
  EXPECT_EQ(view.Marks().currentBranch, -1);
  EXPECT_EQ(view.RepaintRequests() - repaints, 1);
  // Select: the branches joining the two junctions are marked.
  CKTRElement select(0, 2, 3);
  Doc().UpdateAllViews(nullptr, HINT_SELECT_BRANCH, &select);
  EXPECT_TRUE(view.Branches().Find(model_->east)->view.marked);
  EXPECT_FALSE(view.Branches().Find(model_->north)->view.marked);
  // The level filter selects exactly the active group's branches.
  Doc().UpdateAllViews(nullptr, HINT_LEVEL_FILTER, nullptr);
  EXPECT_TRUE(view.Branches().Find(model_->east)->view.selected);
  // A group mode another view changed is read and taken; one naming its sender is not.
  Doc().SetMiscInt("GroupMode", 2, true);
  Doc().UpdateAllViews(nullptr, HINT_GROUP_MODE, nullptr);
  EXPECT_EQ(view.Settings().groupMode, GroupModeActive);
  Doc().SetMiscInt("GroupMode", 0, true);
  CSchematicView other(Doc());
  Doc().UpdateAllViews(&other, HINT_GROUP_MODE, nullptr);
  EXPECT_EQ(view.Settings().groupMode, GroupModeActive);
  repaints = view.RepaintRequests();
  Doc().UpdateAllViews(nullptr, HINT_REPAINT, nullptr);
  EXPECT_EQ(view.RepaintRequests() - repaints, 1);
}

}  // namespace
}  // namespace galv::test
