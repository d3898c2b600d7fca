#include "tests/document/undo_property_doc_ops.h"

#include <functional>
#include <utility>

#include "document/label_dialogs.h"
#include "document/template_dialogs.h"
#include "fancurves/tables/fan_curve_dialog_ids.h"
#include "fancurves/tables/fan_curve_editor.h"
#include "fancurves/tables/fan_placement_dialogs.h"
#include "modeldb/branch_strings.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "modeldb/model_info_fields.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv::test {

namespace {

// Answers the dialogs an operation opens, for the extent of the operation.
class AnsweringDialogs : public IDialogHost {
 public:
  using Answer = std::function<int(unsigned, DialogDataRef)>;
  explicit AnsweringDialogs(Answer answer)
      : answer_(std::move(answer)), previous_(SetDialogHost(this)) {}
  ~AnsweringDialogs() override { SetDialogHost(previous_); }
  AnsweringDialogs(const AnsweringDialogs&) = delete;
  AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;
  int DoModal(unsigned dialogId, DialogDataRef data) override { return answer_(dialogId, data); }

 private:
  Answer answer_;
  IDialogHost* previous_;
};

std::string Note(PropertyRun& run, const std::string& what) {
  run.log.push_back(what);
  return what;
}

std::string NumberText(PropertyRun& run) { return FormatRoundTrip(run.Pick(1, 999999) / 997.0); }

const char* const kFreeBranches =
    "SELECT BranchID FROM BranchData WHERE (Flag & 3) = 0 ORDER BY BranchID";
// Free branches that no other branch shares its junctions with, both ends set: the junction
// dialogs name exactly them.
const char* const kUniqueFreeBranches =
    "SELECT BranchID FROM BranchData b WHERE (Flag & 3) = 0 AND [From] > 0 AND [To] > 0 AND "
    "(SELECT COUNT(*) FROM BranchData c WHERE c.[From] = b.[From] AND c.[To] = b.[To]) = 1 "
    "ORDER BY BranchID";
const char* const kBranches = "SELECT BranchID FROM BranchData ORDER BY BranchID";
const char* const kFans = "SELECT FanID FROM FanData ORDER BY FanID";
const char* const kFixedQs = "SELECT FixedQID FROM FixedQData ORDER BY FixedQID";
const char* const kTemplates = "SELECT BranchID FROM BranchTemplateData ORDER BY BranchID";
const char* const kLabels = "SELECT LabelID FROM LabelData WHERE GroupID <> -1 ORDER BY LabelID";

// The curve editor's grid rows of a random curve.
std::vector<FanCurvePointGrid::Row> RandomPoints(PropertyRun& run) {
  std::vector<FanCurvePointGrid::Row> rows;
  int quantity = 0;
  const int count = run.Pick(2, 4);
  for (int i = 0; i < count; ++i) {
    quantity += run.Pick(1, 50);
    rows.push_back({FormatInt(quantity), FormatRoundTrip(run.Pick(100, 900) / 300.0),
                    FormatInt(run.Pick(40, 80)), "", "d" + FormatInt(i)});
  }
  return rows;
}

// The user draws the points and names the curve (a name of its own tells the curve apart).
void DrawInEditor(FanCurveDialogData& editor, const std::vector<FanCurvePointGrid::Row>& rows,
                  const std::string& name) {
  editor.name = name;
  for (FanCurvePointGrid::Row& row : editor.points.rows) row = {};
  for (size_t i = 0; i < rows.size() && i < editor.points.rows.size(); ++i)
    editor.points.rows[i] = rows[i];
  AcceptFanCurveEditor(editor);
}

// ---- fans --------------------------------------------------------------------------------------

bool AddFanWithDialogs(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranches);
  if (branch == 0) return false;
  const double pressure = run.Pick(1, 5000) / 7.0;
  const std::vector<FanCurvePointGrid::Row> rows = RandomPoints(run);
  const std::string name = "c" + FormatInt(run.Pick(0, 99999));
  Note(run, "add fan with its dialogs on " + FormatInt(branch));
  AnsweringDialogs dialogs([&](unsigned id, DialogDataRef data) {
    if (auto* session = data.As<FanDataDialogSession>(); session && id == IDD_FAN_DATA) {
      session->fan.fanPressure = pressure;
      session->fan.description = "dialog fan";
      EditFanDataCurve(*session);
      return static_cast<int>(IDOK);
    }
    if (auto* editor = data.As<FanCurveDialogData>(); editor && id == IDD_FAN_CURVE) {
      DrawInEditor(*editor, rows, name);
      return static_cast<int>(IDOK);
    }
    return static_cast<int>(IDCANCEL);
  });
  return run.doc.AddFanWithDialog(branch) > 0;
}

bool EditFanWithDialog(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  if (fan == 0) return false;
  // Now and then the junctions of another free branch, which moves the fan there.
  int from = 0, to = 0;
  const std::int32_t target = run.Pick(0, 2) == 0 ? run.PickKey(kUniqueFreeBranches) : 0;
  if (target != 0) run.doc.GetBranchFromTo(target, &from, &to);
  const double pressure = run.Pick(1, 5000) / 7.0;
  const int series = run.Pick(1, 3), status = run.Pick(0, 1);
  const std::string text = "e" + FormatInt(run.Pick(0, 999));
  Note(run, "edit fan " + FormatInt(fan) + " in its dialog" +
                (target ? " onto branch " + FormatInt(target) : ""));
  AnsweringDialogs dialogs([&](unsigned, DialogDataRef data) {
    FanDataDialogSession* session = data.As<FanDataDialogSession>();
    if (session == nullptr) return static_cast<int>(IDCANCEL);
    session->fan.fanPressure = pressure;
    session->fan.fansInSeries = series;
    session->fan.fanStatus = status;
    session->fan.description = text;
    if (target != 0) {
      session->fan.from = from;
      session->fan.to = to;
    }
    return static_cast<int>(IDOK);
  });
  return run.doc.EditFanData(fan);
}

bool DeleteFanOperation(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  Note(run, "delete fan " + FormatInt(fan) + " (document)");
  return fan != 0 && run.doc.DeleteFan(fan);
}

bool FanCell(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  if (fan == 0) return false;
  static const char* const kColumns[] = {"Fan Pressure", "Motor Power", "Description",
                                         "Fans in Series"};
  const std::string column = kColumns[run.Pick(0, 3)];
  std::string text = column == "Description"      ? "c" + FormatInt(run.Pick(0, 999))
                     : column == "Fans in Series" ? FormatInt(run.Pick(1, 4))
                                                  : FormatRoundTrip(run.Pick(1, 9000) / 97.0);
  Note(run, "fan " + FormatInt(fan) + " cell " + column + " := " + text);
  return run.doc.SetFanCellText(column, fan, text) > 0;
}

bool FanCurveInEditor(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFans);
  if (fan == 0) return false;
  const bool remove = run.Pick(0, 3) == 0;
  const std::vector<FanCurvePointGrid::Row> rows = RandomPoints(run);
  const int parallel = run.Pick(1, 3);
  const std::string name = "c" + FormatInt(run.Pick(0, 99999));
  Note(run, std::string(remove ? "remove" : "draw") + " the curve of fan " + FormatInt(fan));
  AnsweringDialogs dialogs([&](unsigned, DialogDataRef data) {
    FanCurveDialogData* editor = data.As<FanCurveDialogData>();
    if (editor == nullptr) return static_cast<int>(IDCANCEL);
    if (remove && editor->hasCurve) {
      // The editor's remove button, confirmed.
      editor->changed = FAN_CURVE_DELETED;
      return 1010;
    }
    editor->fansInParallel = parallel;
    DrawInEditor(*editor, rows, name);
    return static_cast<int>(IDOK);
  });
  return run.doc.EditFanCurves(fan);
}

// ---- fixed quantities --------------------------------------------------------------------------

bool AddFixedQWithDialog(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranches);
  if (branch == 0) return false;
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  Note(run, "add fixed quantity with its dialog on " + FormatInt(branch));
  AnsweringDialogs dialogs([&](unsigned, DialogDataRef data) {
    FixedQDialogData* dialog = data.As<FixedQDialogData>();
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    dialog->fixedQuantity = quantity;
    dialog->irOption = ir;
    dialog->description = "dialog q";
    return static_cast<int>(IDOK);
  });
  return run.doc.AddFixedQWithDialog(branch) > 0;
}

bool EditFixedQWithDialog(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  if (id == 0) return false;
  int from = 0, to = 0;
  const std::int32_t target = run.Pick(0, 2) == 0 ? run.PickKey(kUniqueFreeBranches) : 0;
  if (target != 0) run.doc.GetBranchFromTo(target, &from, &to);
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  Note(run, "edit fixed quantity " + FormatInt(id) + " in its dialog" +
                (target ? " onto branch " + FormatInt(target) : ""));
  AnsweringDialogs dialogs([&](unsigned, DialogDataRef data) {
    FixedQDialogData* dialog = data.As<FixedQDialogData>();
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    dialog->fixedQuantity = quantity;
    dialog->irOption = ir;
    if (target != 0) {
      dialog->from = from;
      dialog->to = to;
    }
    return static_cast<int>(IDOK);
  });
  return run.doc.EditFixedQ(id) > 0;
}

bool FixedQCell(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  if (id == 0) return false;
  static const char* const kColumns[] = {"IR", "Fixed Quantity", "Description"};
  const std::string column = kColumns[run.Pick(0, 2)];
  std::string text = column == "IR"            ? (run.Pick(0, 1) ? "i" : "")
                     : column == "Description" ? "c" + FormatInt(run.Pick(0, 999))
                                               : FormatRoundTrip(run.Pick(1, 9000) / 7.0);
  Note(run, "fixed quantity " + FormatInt(id) + " cell " + column + " := " + text);
  return run.doc.SetFixedQCellText(column, id, text) > 0;
}

bool DeleteFixedQOperation(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQs);
  Note(run, "delete fixed quantity " + FormatInt(id) + " (document)");
  return id != 0 && run.doc.DeleteFixedQ(id);
}

// ---- templates ---------------------------------------------------------------------------------

bool NewTemplateFromBranch(PropertyRun& run) {
  const std::int32_t branch = run.Pick(0, 3) == 0 ? -1 : run.PickKey(kBranches);
  const std::string title = "t" + FormatInt(run.Pick(0, 999));
  Note(run, "new template " + title + " from branch " + FormatInt(branch));
  AnsweringDialogs dialogs([&](unsigned, DialogDataRef data) {
    TemplateTitleDialogData* dialog = data.As<TemplateTitleDialogData>();
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    dialog->title = title;
    return static_cast<int>(IDOK);
  });
  return run.doc.NewTemplateFromBranch(branch, false) > 0;
}

bool TemplateCell(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  if (id == 0) return false;
  static const char* const kColumns[] = {"Description", "Resistance", "Note 1", "Type", "Length"};
  const std::string column = kColumns[run.Pick(0, 4)];
  std::string text = NumberText(run);
  if (column == "Description" || column == "Note 1") text = "n" + FormatInt(run.Pick(0, 999));
  if (column == "Type") text = LoadResString(IDS_TYPE_RESISTANCE + run.Pick(0, 3));
  Note(run, "template " + FormatInt(id) + " cell " + column + " := " + text);
  return run.doc.SetTemplateCellText(column, id, text) > 0;
}

bool DeleteTemplateOperation(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  Note(run, "delete template " + FormatInt(id));
  return id != 0 && run.doc.DeleteTemplate(id, false);
}

bool ApplyTemplate(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  std::vector<std::int32_t> branches;
  for (int i = run.Pick(1, 2); i > 0; --i) branches.push_back(run.PickKey(kBranches));
  if (id == 0 || branches.front() == 0) return false;
  Note(run, "apply template " + FormatInt(id) + " to " + FormatInt(branches.size()) + " branches");
  return run.doc.ApplyTemplateToBranches(id, branches, false);
}

bool AddBranchesFromTemplate(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  if (id == 0) return false;
  if (run.Pick(0, 1) == 0) {
    const int from = run.Pick(1, 8), to = run.Pick(1, 8);
    Note(run,
         "branch " + FormatInt(from) + "-" + FormatInt(to) + " from template " + FormatInt(id));
    return run.doc.AddBranchFromTemplate(id, from, to) > 0;
  }
  std::vector<std::int32_t> added;
  Note(run, "two branches from template " + FormatInt(id));
  return run.doc.AddBranchesFromTemplate(id, 2, added) == 1;
}

// ---- labels ------------------------------------------------------------------------------------

int AnswerLabelDialog(DialogDataRef data, const std::string& text, double angle, int group) {
  LabelDialogData* dialog = data.As<LabelDialogData>();
  if (dialog == nullptr) return IDCANCEL;
  dialog->text = text;
  dialog->angle = angle;
  dialog->groupSelection = group;
  return IDOK;
}

bool AddLabelOperation(PropertyRun& run) {
  const int x = run.Pick(-500, 500), y = run.Pick(-500, 500), view = -run.Pick(0, 2);
  const std::string text = "l" + FormatInt(run.Pick(0, 999));
  const double angle = run.Pick(0, 359);
  Note(run, "add label " + text);
  AnsweringDialogs dialogs(
      [&](unsigned, DialogDataRef data) { return AnswerLabelDialog(data, text, angle, 1); });
  return run.doc.AddLabel(x, y, view) > 0;
}

bool EditLabelOperation(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kLabels);
  if (id == 0) return false;
  const std::string text = "m" + FormatInt(run.Pick(0, 999));
  const double angle = run.Pick(0, 3599) / 10.0;
  const int group = run.Pick(0, 1);
  Note(run, "edit label " + FormatInt(id));
  AnsweringDialogs dialogs(
      [&](unsigned, DialogDataRef data) { return AnswerLabelDialog(data, text, angle, group); });
  return run.doc.EditLabel(id) == 1;
}

bool DeleteLabelOperation(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kLabels);
  Note(run, "delete label " + FormatInt(id));
  return id != 0 && run.doc.DeleteLabel(id) == 1;
}

// ---- model information -------------------------------------------------------------------------

bool EditModelInfo(PropertyRun& run) {
  ModelInfoFields view;
  run.doc.GetModelSummary(view);
  switch (run.Pick(0, 2)) {
    case 0: view.title = "m" + FormatInt(run.Pick(0, 999)); break;
    case 1:
      // A new density recomputes every branch's shock resistance.
      view.avgAirDensity = run.Pick(60, 130) / 100.0;
      break;
    default: view.avgFanEfficiency = run.Pick(10, 99); break;
  }
  Note(run, "model information");
  return run.doc.ChangeModelInfo(view);
}

}  // namespace

const std::vector<PropertyOperation>& DocumentDialogOperations() {
  static const std::vector<PropertyOperation> operations = {
      {"add fan with its dialogs", &AddFanWithDialogs},
      {"edit fan in its dialog", &EditFanWithDialog},
      {"delete fan (document)", &DeleteFanOperation},
      {"fan cell", &FanCell},
      {"fan curve in the editor", &FanCurveInEditor},
      {"add fixed quantity with its dialog", &AddFixedQWithDialog},
      {"edit fixed quantity in its dialog", &EditFixedQWithDialog},
      {"fixed quantity cell", &FixedQCell},
      {"delete fixed quantity (document)", &DeleteFixedQOperation},
      {"new template from a branch", &NewTemplateFromBranch},
      {"template cell", &TemplateCell},
      {"delete template", &DeleteTemplateOperation},
      {"apply template", &ApplyTemplate},
      {"branches from a template", &AddBranchesFromTemplate},
      {"add label", &AddLabelOperation},
      {"edit label", &EditLabelOperation},
      {"delete label", &DeleteLabelOperation},
      {"model information", &EditModelInfo},
  };
  return operations;
}

}  // namespace galv::test
