/*
 * Supplies the random draws the edits share, joins the separate operation lists into one table and
 * builds the small model a run starts from. The model is made partly through the document's
 * dialogs and operations and partly by SQL, for states those steps do not produce here. Groups
 * come first, then branches, then what hangs on them, and the undo history is emptied last.
 */
#include "tests/document/undo_property_ops.h"

#include "modeldb/branch_template_data_set.h"
#include "modeldb/label_set.h"
#include "network/branch_record.h"
#include "network/template_record.h"
#include "platform/text/number_text.h"
#include "tests/document/undo_property_doc_ops.h"
#include "tests/document/undo_property_fire_ops.h"
#include "tests/document/undo_property_model_ops.h"
#include "tests/document/undo_property_network_ops.h"
#include "tests/support/sql_query.h"
#include "document/model_tables.h"

namespace galv::test {

// Both bounds can be drawn, and low must not exceed high. The distribution is made anew on each
// call, so the generator alone carries the state that a seed repeats.
int PropertyRun::Pick(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

std::int32_t PropertyRun::PickKey(const std::string& sql) {
  const std::vector<std::string> keys = QueryColumn(*doc.GetDatabase(), sql);
  // No row draws nothing from the generator; callers take 0 to mean that there is no such row.
  if (keys.empty()) return 0;
  return Atol(keys[static_cast<size_t>(Pick(0, static_cast<int>(keys.size()) - 1))]);
}

std::string PropertyRun::NumberText() { return FormatRoundTrip(Pick(1, 999999) / 997.0); }

CurveRows PropertyRun::RandomPoints() {
  CurveRows rows;
  int quantity = 0;
  const int count = Pick(2, 4);
  for (int i = 0; i < count; ++i) {
    // At least 1 is added each time, so the quantities rise strictly: draws of 20, 5 and 30 give
    // 20, 25 and 55.
    quantity += Pick(1, 50);
    rows.push_back({FormatInt(quantity), FormatRoundTrip(Pick(100, 900) / 300.0),
                    FormatInt(Pick(40, 80)), "", "p" + FormatInt(i)});
  }
  return rows;
}

const std::vector<PropertyOperation>& PropertyOperations() {
  // Built once, on first use. The test draws an index into this list, so adding or moving an
  // operation changes what a given seed does.
  static const std::vector<PropertyOperation> operations = [] {
    std::vector<PropertyOperation> all;
    for (const std::vector<PropertyOperation>* part :
         {&NetworkPropertyOperations(), &DocumentDialogOperations(), &ModelPropertyOperations(),
          &FirePropertyOperations()})
      all.insert(all.end(), part->begin(), part->end());
    return all;
  }();
  return operations;
}

void BuildPropertyModel(CGalvwinDoc& doc) {
  AddStartingGroups(doc);
  // Eight branches over junctions 1 to 7; the code below refers to them by their place here, so
  // branches[7] is the one from 3 to 7.
  const int ends[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}, {5, 6}, {6, 3}, {3, 7}};
  std::vector<std::int32_t> branches;
  for (const auto& end : ends)
    branches.push_back(AddNamedBranch(doc, end[0], end[1], "start " + FormatInt(end[0])));
  const std::int32_t fan = AddFanWithCurveInDialog(
      doc, branches[0],
      [](FanDataDialogData& d) {
        d.fanPressure = 1.25;
        d.description = "main";
      },
      {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}}, "main");
  AddFanInDialog(doc, branches[5]);
  AddFixedQInDialog(doc, branches[2], [](FixedQDialogData& d) {
    d.fixedQuantity = 12.5;
    d.irOption = 1;
  });
  CDaoDatabase& db = *doc.GetDatabase();
  // A branch end at a number without a junction, and texts an older file left NULL.
  db.Execute("UPDATE BranchData SET [To] = 40 WHERE BranchID = " + FormatInt(branches[7]));
  db.Execute("UPDATE BranchData SET Description = NULL, [Note 1] = NULL WHERE BranchID IN (" +
             FormatInt(branches[1]) + ", " + FormatInt(branches[4]) + ")");
  // The fan with the curve keeps its description "main"; the others lose theirs.
  db.Execute("UPDATE FanData SET Description = NULL WHERE FanID <> " + FormatInt(fan));
  db.Execute("UPDATE FixedQData SET Description = NULL");
  // Shock losses that a new air density changes.
  db.Execute(
      "UPDATE BranchData SET Area = 5.5, [Auto Area] = 0, [Shock Loss Factor] = 1.7, "
      "[Shock Resistance Entry] = 1 WHERE BranchID IN (" +
      FormatInt(branches[2]) + ", " + FormatInt(branches[6]) + ")");
  // Two templates, a label and the default label font, as an older file holds them.
  CBranchTemplateDataSet& templates = *doc.Tables().GetBranchTemplateDataSet();
  for (const char* name : {"Drift", "Raise"}) {
    CTemplate record;
    record.m_strTemplateName = name;
    record.m_strDescription = std::string("template ") + name;
    record.m_dResistance = 0.125;
    record.m_nType = BRANCH_TYPE_RESISTANCE;
    templates.AddTemplate(&record);
  }
  CLabelSet& labels = *doc.Tables().GetLabelSet();
  CLabel label;
  labels.AddDefaultLabelAndGetFont(label.font, label.color);
  label.text = "start";
  label.SetStartPoint(10, 20);
  labels.AddLabel(label);
  // Runs after the branches exist, since both steps fill in data from the rows already stored.
  PrepareNetworkPropertyModel(doc);
  PrepareModelPropertyModel(doc);
  // The steps above went through undoable operations, and a run must start with nothing to undo.
  doc.GetUndoRedo()->Clear();
}

}  // namespace galv::test
