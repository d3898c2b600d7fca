#include "tests/document/undo_property_ops.h"

#include "modeldb/branch_strings.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/label_set.h"
#include "network/template_record.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/document/recorded_edits.h"
#include "tests/document/undo_property_doc_ops.h"
#include "tests/document/undo_property_model_ops.h"
#include "tests/document/undo_property_network_ops.h"
#include "tests/support/sql_query.h"

namespace galv::test {

int PropertyRun::Pick(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

std::int32_t PropertyRun::PickKey(const std::string& sql) {
  const std::vector<std::string> keys = QueryColumn(*doc.GetDatabase(), sql);
  if (keys.empty()) return 0;
  return Atol(keys[static_cast<size_t>(Pick(0, static_cast<int>(keys.size()) - 1))]);
}

namespace {

// Texts of numbers with many digits, so that an undo that rounds shows.
std::string NumberText(PropertyRun& run) { return FormatRoundTrip(run.Pick(1, 999999) / 997.0); }

std::string Note(PropertyRun& run, const std::string& what) {
  run.log.push_back(what);
  return what;
}

const char* const kFreeBranches =
    "SELECT BranchID FROM BranchData WHERE (Flag & 3) = 0 ORDER BY BranchID";
const char* const kBranches = "SELECT BranchID FROM BranchData ORDER BY BranchID";
const char* const kJunctions = "SELECT [Junction Number] FROM JunctionData ORDER BY 1";
const char* const kFans = "SELECT FanID FROM FanData ORDER BY FanID";
const char* const kFixedQs = "SELECT FixedQID FROM FixedQData ORDER BY FixedQID";

bool AddBranch(PropertyRun& run) {
  const int from = run.Pick(1, 8), to = run.Pick(1, 8);
  const std::string text = "b" + FormatInt(run.Pick(0, 99999));
  Note(run, "add branch " + FormatInt(from) + "-" + FormatInt(to) + " " + text);
  return RecordAddBranch(run.doc, from, to, text) > 0;
}

bool EditBranch(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranches);
  if (branch == 0) return false;
  static const char* const kColumns[] = {"Resistance", "Length", "Parallel Factor", "Description",
                                         "Note 2",     "Type",   "Excluded"};
  const std::string column = kColumns[run.Pick(0, 6)];
  std::string text = NumberText(run);
  if (column == "Description" || column == "Note 2") text = "t" + FormatInt(run.Pick(0, 999));
  if (column == "Type") text = LoadResString(IDS_TYPE_RESISTANCE + run.Pick(0, 3));
  if (column == "Excluded") text = LoadResString(run.Pick(0, 1) ? IDS_CHOICE_YES : IDS_CHOICE_NO);
  Note(run, "branch " + FormatInt(branch) + " " + column + " := " + text);
  return RecordBranchCell(run.doc, branch, column, text);
}

bool DeleteBranch(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranches);
  Note(run, "delete branch " + FormatInt(branch));
  return branch != 0 && RecordDeleteBranch(run.doc, branch);
}

bool MoveBranchEnd(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranches);
  const bool fromEnd = run.Pick(0, 1) == 1;
  const int junction = run.Pick(1, 8);
  Note(run,
       "branch " + FormatInt(branch) + (fromEnd ? " from" : " to") + " := " + FormatInt(junction));
  return branch != 0 && RecordMoveBranchEnd(run.doc, branch, fromEnd, junction);
}

bool EditJunction(PropertyRun& run) {
  const std::int32_t number = run.PickKey(kJunctions);
  if (number == 0) return false;
  static const char* const kColumns[] = {"Temperature", "X Coord", "Methane", "Junction Number"};
  const std::string column = kColumns[run.Pick(0, 3)];
  std::string text = NumberText(run);
  // A new number: free, or one that branch ends use without a junction.
  if (column == "Junction Number") text = FormatInt(run.Pick(0, 1) ? 40 : run.Pick(1, 12));
  Note(run, "junction " + FormatInt(number) + " " + column + " := " + text);
  return RecordJunctionCell(run.doc, number, column, text);
}

bool AddFan(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranches);
  if (branch == 0) return false;
  const double pressure = run.Pick(1, 5000) / 7.0;
  Note(run, "add fan on " + FormatInt(branch));
  return RecordAddFan(run.doc, branch, [&](FanDataDialogData& d) { d.fanPressure = pressure; }) > 0;
}

bool EditFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  if (fan == 0) return false;
  const double pressure = run.Pick(1, 5000) / 7.0;
  const int parallel = run.Pick(1, 3), status = run.Pick(0, 1);
  const std::string text = "f" + FormatInt(run.Pick(0, 999));
  Note(run, "edit fan " + FormatInt(fan));
  return RecordEditFan(run.doc, fan, [&](FanDataDialogData& d) {
    d.fanPressure = pressure;
    d.fansInParallel = parallel;
    d.fanStatus = status;
    d.description = text;
  });
}

bool DeleteFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  Note(run, "delete fan " + FormatInt(fan));
  return fan != 0 && RecordDeleteFan(run.doc, fan);
}

bool MoveFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  const std::int32_t branch = run.PickKey(kFreeBranches);
  Note(run, "move fan " + FormatInt(fan) + " to " + FormatInt(branch));
  return fan != 0 && branch != 0 && run.doc.MoveFanToBranch(fan, branch);
}

std::vector<FanCurvePointGrid::Row> RandomPoints(PropertyRun& run) {
  std::vector<FanCurvePointGrid::Row> rows;
  int quantity = 0;
  const int count = run.Pick(2, 4);
  for (int i = 0; i < count; ++i) {
    quantity += run.Pick(1, 50);
    rows.push_back({FormatInt(quantity), FormatRoundTrip(run.Pick(100, 900) / 300.0),
                    FormatInt(run.Pick(40, 80)), "", "p" + FormatInt(i)});
  }
  return rows;
}

bool AddCurve(PropertyRun& run) {
  const std::int32_t fan = run.PickKey("SELECT FanID FROM FanData WHERE FanCurveID < 1");
  if (fan == 0) return false;
  Note(run, "add curve to fan " + FormatInt(fan));
  return RecordAddCurve(run.doc, fan, RandomPoints(run), "c" + FormatInt(run.Pick(0, 999))) > 0;
}

bool EditCurve(PropertyRun& run) {
  const std::int32_t fan = run.PickKey("SELECT FanID FROM FanData WHERE FanCurveID > 0");
  if (fan == 0) return false;
  std::vector<FanCurvePointGrid::Row> rows = RandomPoints(run);
  const std::string setting = "s" + FormatInt(run.Pick(0, 999));
  Note(run, "edit curve of fan " + FormatInt(fan));
  return RecordEditCurve(run.doc, fan, [&](FanCurveDialogData& editor) {
    editor.points.rows = rows;
    editor.setting = setting;
  });
}

bool DeleteCurve(PropertyRun& run) {
  const std::int32_t fan = run.PickKey("SELECT FanID FROM FanData WHERE FanCurveID > 0");
  Note(run, "delete curve of fan " + FormatInt(fan));
  return fan != 0 && RecordDeleteCurve(run.doc, fan);
}

bool AddFixedQ(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranches);
  if (branch == 0) return false;
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  Note(run, "add fixed quantity on " + FormatInt(branch));
  return RecordAddFixedQ(run.doc, branch, [&](FixedQDialogData& d) {
           d.fixedQuantity = quantity;
           d.irOption = ir;
         }) > 0;
}

bool EditFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  if (id == 0) return false;
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  const std::string text = "q" + FormatInt(run.Pick(0, 999));
  Note(run, "edit fixed quantity " + FormatInt(id));
  return RecordEditFixedQ(run.doc, id, [&](FixedQDialogData& d) {
    d.fixedQuantity = quantity;
    d.irOption = ir;
    d.description = text;
  });
}

bool DeleteFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  Note(run, "delete fixed quantity " + FormatInt(id));
  return id != 0 && RecordDeleteFixedQ(run.doc, id);
}

bool MoveFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  const std::int32_t branch = run.PickKey(kFreeBranches);
  Note(run, "move fixed quantity " + FormatInt(id) + " to " + FormatInt(branch));
  return id != 0 && branch != 0 && run.doc.MoveFixedQToBranch(id, branch);
}

}  // namespace

const std::vector<PropertyOperation>& PropertyOperations() {
  static const std::vector<PropertyOperation> operations = [] {
    std::vector<PropertyOperation> all = {
        {"add branch", &AddBranch},
        {"edit branch", &EditBranch},
        {"delete branch", &DeleteBranch},
        {"move branch end", &MoveBranchEnd},
        {"edit junction", &EditJunction},
        {"add fan", &AddFan},
        {"edit fan", &EditFan},
        {"delete fan", &DeleteFan},
        {"move fan", &MoveFan},
        {"add curve", &AddCurve},
        {"edit curve", &EditCurve},
        {"delete curve", &DeleteCurve},
        {"add fixed quantity", &AddFixedQ},
        {"edit fixed quantity", &EditFixedQ},
        {"delete fixed quantity", &DeleteFixedQ},
        {"move fixed quantity", &MoveFixedQ},
    };
    const std::vector<PropertyOperation>& network = NetworkPropertyOperations();
    all.insert(all.end(), network.begin(), network.end());
    const std::vector<PropertyOperation>& model = ModelPropertyOperations();
    all.insert(all.end(), model.begin(), model.end());
    const std::vector<PropertyOperation>& dialogs = DocumentDialogOperations();
    all.insert(all.end(), dialogs.begin(), dialogs.end());
    return all;
  }();
  return operations;
}

void BuildPropertyModel(CGalvwinDoc& doc) {
  const int ends[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}, {5, 6}, {6, 3}, {3, 7}};
  std::vector<std::int32_t> branches;
  for (const auto& end : ends)
    branches.push_back(RecordAddBranch(doc, end[0], end[1], "start " + FormatInt(end[0])));
  const std::int32_t fan = RecordAddFan(doc, branches[0], [](FanDataDialogData& d) {
    d.fanPressure = 1.25;
    d.description = "main";
  });
  RecordAddCurve(doc, fan, {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}}, "main");
  RecordAddFan(doc, branches[5]);
  RecordAddFixedQ(doc, branches[2], [](FixedQDialogData& d) {
    d.fixedQuantity = 12.5;
    d.irOption = 1;
  });
  CDaoDatabase& db = *doc.GetDatabase();
  // A branch end at a number without a junction, and texts an older file left NULL.
  db.Execute("UPDATE BranchData SET [To] = 40 WHERE BranchID = " + FormatInt(branches[7]));
  db.Execute("UPDATE BranchData SET Description = NULL, [Note 1] = NULL WHERE BranchID IN (" +
             FormatInt(branches[1]) + ", " + FormatInt(branches[4]) + ")");
  db.Execute("UPDATE FanData SET Description = NULL WHERE FanID <> " + FormatInt(fan));
  db.Execute("UPDATE FixedQData SET Description = NULL");
  // Shock losses that a new air density changes.
  db.Execute(
      "UPDATE BranchData SET Area = 5.5, [Auto Area] = 0, [Shock Loss Factor] = 1.7, "
      "[Shock Resistance Entry] = 1 WHERE BranchID IN (" +
      FormatInt(branches[2]) + ", " + FormatInt(branches[6]) + ")");
  // Two templates, a label and the default label font.
  CBranchTemplateDataSet& templates = *doc.GetBranchTemplateDataSet();
  for (const char* name : {"Drift", "Raise"}) {
    CTemplate record;
    record.m_strTemplateName = name;
    record.m_strDescription = std::string("template ") + name;
    record.m_dResistance = 0.125;
    record.m_nType = BRANCH_TYPE_RESISTANCE;
    templates.AddTemplate(&record);
  }
  CLabelSet& labels = *doc.GetLabelSet();
  CLabel label;
  labels.AddDefaultLabelAndGetFont(label.font, label.color);
  label.text = "start";
  label.SetStartPoint(10, 20);
  labels.AddLabel(label);
  PrepareNetworkPropertyModel(doc);
  PrepareModelPropertyModel(doc);
  doc.GetUndoRedo()->Clear();
}

}  // namespace galv::test
