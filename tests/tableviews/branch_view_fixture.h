#pragma once
// The tests of the branch tables: a metric model on a real file with junctions 1 to 6 and the
// branches 1-2, 2-3, 3-4, 4-5, 5-6 (rows 1 to 5), a branch table view in a headless grid, the
// scripted host and the recording filter bars.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gridkit/grid_strings.h"
#include "gridkit/headless_grid_kit.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/dao/dao_exception.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/support/scripted_host.h"
#include "tests/views_support/branch_test_model.h"
#include "tests/views_support/recording_filter_bars.h"

namespace galv::test {

// A text typed into a cell that its column's rule refuses, with the message it gives.
struct RefusedCell {
  const char* column;
  std::string typed;
  unsigned message;
};

template <class View>
class BranchViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_.AddJunctions(1, 6);
    for (int from = 1; from <= 5; ++from) branches_.push_back(model_.AddBranch(from, from + 1));
  }

  // A new view (and grid) on the document, after its first update.
  View& OpenView() {
    kit_.reset();
    view_ = std::make_unique<View>(doc());
    kit_ = std::make_unique<HeadlessGridKit>(*view_);
    view_->OnInitialUpdate();
    return *view_;
  }

  CGalvwinDoc& doc() { return model_.doc(); }
  View& view() { return *view_; }
  HeadlessGridKit& kit() { return *kit_; }
  int Col(const std::string& name) { return view_->FindColumnByName(name); }
  std::string Text(int row, const std::string& column) {
    return view_->GetCellText(row, Col(column));
  }
  void GoTo(int row, const std::string& column) { kit_->SetCurrentCell(row, Col(column)); }
  // The current cell as (row, column name); ("", 0) when there is none.
  std::pair<int, std::string> Current() {
    int row = 0, col = 0;
    if (!kit_->GetCurrentCell(row, col)) return {0, std::string()};
    return {row, view_->m_columnNames[col]};
  }
  // The rows the grid hides, from 1.
  std::vector<int> HiddenRows() {
    std::vector<int> rows;
    for (int row = 1; row <= view_->GetRowCount(); ++row)
      if (kit_->IsRowHidden(row)) rows.push_back(row);
    return rows;
  }

  // Whether a message shown begins as the resource string does (up to its first insert).
  bool ShowedMessage(unsigned stringId) const {
    const std::string text = LoadResString(stringId);
    const std::string head = text.substr(0, text.find('%'));
    for (const RecordedMessage& message : host_.messages)
      if (message.text.compare(0, head.size(), head) == 0) return true;
    return false;
  }

  // Types text into the cell and leaves it with Tab, which the column's rule refuses: the editor
  // stays open on the cell with the text, the one message is the string's, and stored() answers
  // as before. The editor is given up afterwards.
  void ExpectRefusedInItsEditor(int row, const std::string& column, const std::string& typed,
                                unsigned message, const std::function<std::string()>& stored) {
    SCOPED_TRACE(column);
    host_.messages.clear();
    const std::string before = stored();
    GoTo(row, column);
    ASSERT_TRUE(kit_->Type(typed));
    EXPECT_TRUE(view_->ProcessKeys(GridKey::kTab, 0));
    EXPECT_TRUE(kit_->IsEditing());
    EXPECT_EQ(kit_->GetEditText(), typed);
    EXPECT_EQ(Current(), (std::pair<int, std::string>{row, column}));
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(ShowedMessage(message)) << host_.messages[0].text;
    kit_->CancelEdit();
  }

  // Types a text longer than the model's field into the cell and leaves it with Tab: no rule of
  // the column refuses it, the model does as it is stored. The user is told once that it was not
  // stored, with the engine's reason; the text stays in its cell and the field keeps its value.
  // Undo, which stores what was typed first, waits for it and says so; a text that fits, typed
  // over it, is stored and nothing waits any more.
  void ExpectKeptUnstored(int row, const std::string& column, const std::string& typed,
                          const std::function<std::string()>& stored) {
    SCOPED_TRACE(column);
    host_.messages.clear();
    const std::string before = stored();
    const int undoSteps = view_->GetDoc().GetUndoRedo()->GetUndoCount();
    GoTo(row, column);
    ASSERT_TRUE(kit_->Type(typed));
    EXPECT_TRUE(view_->ProcessKeys(GridKey::kTab, 0));
    ASSERT_EQ(host_.messages.size(), 1u);
    const std::string& text = host_.messages[0].text;
    EXPECT_EQ(text.rfind(FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), typed), 0), 0u)
        << text;
    EXPECT_NE(text.find(DaoErrorDescription(dao_error::kFieldTooSmall)), std::string::npos) << text;
    EXPECT_EQ(stored(), before);
    const std::string* shown = view_->TypedTextShown(row, Col(column));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, typed);
    EXPECT_TRUE(view_->HoldsUnstoredEdits());
    EXPECT_EQ(view_->GetDoc().GetUndoRedo()->GetUndoCount(), undoSteps);
    host_.messages.clear();
    view_->OnEditUndo();
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(view_->TypedTextShown(row, Col(column)), nullptr);
    EXPECT_EQ(view_->GetDoc().GetUndoRedo()->GetUndoCount(), undoSteps);
    EXPECT_EQ(stored(), before);
    const std::string fits = typed.substr(0, 200);
    GoTo(row, column);
    ASSERT_TRUE(kit_->Type(fits));
    EXPECT_TRUE(view_->ProcessKeys(GridKey::kTab, 0));
    EXPECT_EQ(view_->TypedTextShown(row, Col(column)), nullptr);
    EXPECT_FALSE(view_->HoldsUnstoredEdits());
    EXPECT_EQ(stored(), fits);
    host_.messages.clear();
    EXPECT_TRUE(view_->StoreBeforeCommand());
    EXPECT_TRUE(host_.messages.empty());
  }

  ScriptedHost host_;
  RecordingFilterBars bars_;
  BranchTestModel model_;
  std::vector<std::int32_t> branches_;
  std::unique_ptr<View> view_;
  std::unique_ptr<HeadlessGridKit> kit_;
};

}  // namespace galv::test
