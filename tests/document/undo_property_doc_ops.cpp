/*
 * Holds a table of named random edits that the undo/redo property test can run against a document.
 * A typical edit draws a row key and new values from the PropertyRun, notes in words what it is
 * about to do, then calls the document area or a dialog helper. The bool it returns says whether
 * the edit took effect, and a key of 0 ends it as false before the document is touched. Random
 * values are drawn before the call that may open a dialog, so the dialog callbacks only copy
 * captured values. DocumentDialogOperations hands the table out; the functions themselves are
 * local to this file.
 */
#include "tests/document/undo_property_doc_ops.h"

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/label_area.h"
#include "document/label_dialog_data.h"
#include "document/model_info_area.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "modeldb/fan_dialog_data.h"
#include "modeldb/branch_strings.h"
#include "modeldb/model_info_fields.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"

namespace galv::test {

namespace {

// Free branches that no other branch shares its junctions with, both ends set: the junction
// dialogs name exactly them.
const char* const kUniqueFreeBranches =
    "SELECT BranchID FROM BranchData b WHERE (Flag & 3) = 0 AND [From] > 0 AND [To] > 0 AND "
    "(SELECT COUNT(*) FROM BranchData c WHERE c.[From] = b.[From] AND c.[To] = b.[To]) = 1 "
    "ORDER BY BranchID";
// The ORDER BY gives the keys a defined order, which SQL otherwise leaves open, so a pick does not
// depend on how the rows happen to be stored.
const char* const kTemplates = "SELECT BranchID FROM BranchTemplateData ORDER BY BranchID";
// Labels whose GroupID is -1 are left out, and so are those with a NULL group, because a
// comparison with NULL is not true.
const char* const kLabels = "SELECT LabelID FROM LabelData WHERE GroupID <> -1 ORDER BY LabelID";

// Now and then the junctions of another free branch, which the dialogs move their row onto.
std::int32_t PickMoveTarget(PropertyRun& run, std::int32_t& from, std::int32_t& to) {
  // One outcome in three asks for a target; the other two give 0, meaning the row stays where it
  // is. An empty result of the query gives 0 as well.
  const std::int32_t target = run.Pick(0, 2) == 0 ? run.PickKey(kUniqueFreeBranches) : 0;
  // With a target of 0, from and to keep the caller's values, so callers must test the returned
  // target before using them.
  if (target != 0) run.doc.Branches().GetBranchFromTo(target, &from, &to);
  return target;
}

std::string Onto(std::int32_t target) {
  return target ? " onto branch " + FormatInt(target) : std::string();
}

// ---- fans --------------------------------------------------------------------------------------

bool AddFanWithCurve(PropertyRun& run) {
  // Dividing a whole number by 7 gives pressures from 0.142857... to 714.285714..., seldom with a
  // finite decimal form, so a value rounded on its way through the dialog or the database would
  // differ from the one drawn.
  const std::int32_t branch = run.PickKey(kFreeBranchKeys);
  if (branch == 0) return false;
  const double pressure = run.Pick(1, 5000) / 7.0;
  const CurveRows rows = run.RandomPoints();
  const std::string name = "c" + FormatInt(run.Pick(0, 99999));
  run.Note("add fan with a curve on " + FormatInt(branch));
  return AddFanWithCurveInDialog(
             run.doc, branch,
             [&](FanDataDialogData& d) {
               d.fanPressure = pressure;
               d.description = "dialog fan";
             },
             rows, name) > 0;
}

bool AddFan(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranchKeys);
  if (branch == 0) return false;
  const double pressure = run.Pick(1, 5000) / 7.0;
  run.Note("add fan on " + FormatInt(branch));
  return AddFanInDialog(run.doc, branch, [&](FanDataDialogData& d) { d.fanPressure = pressure; }) >
         0;
}

// Draws all values first, then lets the dialog callback write them over the fan's present ones.
// The junctions are written only when there is a target: without one, from and to are still 0 and
// would replace the fan's own junctions.
bool EditFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFanKeys);
  if (fan == 0) return false;
  std::int32_t from = 0, to = 0;
  const std::int32_t target = PickMoveTarget(run, from, to);
  const double pressure = run.Pick(1, 5000) / 7.0;
  const int series = run.Pick(1, 3), status = run.Pick(0, 1);
  const std::string text = "e" + FormatInt(run.Pick(0, 999));
  run.Note("edit fan " + FormatInt(fan) + " in its dialog" + Onto(target));
  return EditFanInDialog(run.doc, fan, [&](FanDataDialogData& d) {
    d.fanPressure = pressure;
    d.fansInSeries = series;
    d.fanStatus = status;
    d.description = text;
    if (target != 0) {
      d.from = from;
      d.to = to;
    }
  });
}

// The note is written even when there is no fan, as "delete fan 0"; the && then keeps DeleteFan
// from being called with key 0.
bool DeleteFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFanKeys);
  run.Note("delete fan " + FormatInt(fan));
  return fan != 0 && run.doc.Fans().DeleteFan(fan);
}

// Both keys are drawn and noted before either is tested, and the move is tried only when a fan and
// a free branch were both found.
bool MoveFan(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFanKeys);
  const std::int32_t branch = run.PickKey(kFreeBranchKeys);
  run.Note("move fan " + FormatInt(fan) + " to " + FormatInt(branch));
  return fan != 0 && branch != 0 && run.doc.Fans().MoveFanToBranch(fan, branch);
}

bool FanCell(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFanKeys);
  if (fan == 0) return false;
  static const char* const kColumns[] = {"Fan Pressure", "Motor Power", "Description",
                                         "Fans in Series"};
  // The upper bound of Pick is inclusive, so it has to stay one less than the number of columns; a
  // new column needs a new bound here.
  const std::string column = kColumns[run.Pick(0, 3)];
  // The text has to suit the column: a description such as "c42", a whole number from 1 to 4 for
  // the series count, and otherwise a fraction such as 1000 / 97 = 10.309278..., written by
  // FormatRoundTrip.
  std::string text = column == "Description"      ? "c" + FormatInt(run.Pick(0, 999))
                     : column == "Fans in Series" ? FormatInt(run.Pick(1, 4))
                                                  : FormatRoundTrip(run.Pick(1, 9000) / 97.0);
  run.Note("fan " + FormatInt(fan) + " cell " + column + " := " + text);
  return run.doc.Fans().SetFanCellText(column, fan, text) > 0;
}

// The curve command of the fan views: a curve drawn (a new one, or the fan's edited), or the
// fan's curve removed.
bool FanCurve(PropertyRun& run) {
  const std::int32_t fan = run.PickKey(kFanKeys);
  if (fan == 0) return false;
  const bool hasCurve = run.doc.Fans().GetFanCurveID(fan) > 0;
  // The choice, points, parallel count and name are drawn whether or not the path taken below uses
  // them. Only the setting is drawn later, on the path that edits.
  const int choice = run.Pick(0, 3);
  const CurveRows rows = run.RandomPoints();
  const int parallel = run.Pick(1, 3);
  const std::string name = "c" + FormatInt(run.Pick(0, 99999));
  // Removal needs an existing curve and a choice of 0, one outcome in four. A fan without a curve
  // always gets one drawn, whatever the choice was.
  if (hasCurve && choice == 0) {
    run.Note("remove the curve of fan " + FormatInt(fan));
    return RemoveFanCurve(run.doc, fan);
  }
  // Used on the edit path only; it sets the parallel count in the editor along with the new points
  // and setting.
  const auto counts = [&](FanCurveDialogData& editor) { editor.fansInParallel = parallel; };
  if (!hasCurve) {
    // The counts a new curve's editor stores keep no undo action: they are left as they are.
    run.Note("draw a curve for fan " + FormatInt(fan));
    return DrawFanCurve(run.doc, fan, rows, name) > 0;
  }
  const std::string setting = "s" + FormatInt(run.Pick(0, 999));
  run.Note("edit the curve of fan " + FormatInt(fan));
  return EditFanCurve(run.doc, fan, [&](FanCurveDialogData& editor) {
    editor.points.rows = rows;
    editor.setting = setting;
    counts(editor);
  });
}

// ---- fixed quantities --------------------------------------------------------------------------

bool AddFixedQ(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kFreeBranchKeys);
  if (branch == 0) return false;
  // Thirds from 0.333... to 3333, two out of three of them without a finite decimal form.
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  run.Note("add fixed quantity on " + FormatInt(branch));
  return AddFixedQInDialog(run.doc, branch, [&](FixedQDialogData& d) {
           d.fixedQuantity = quantity;
           d.irOption = ir;
           d.description = "dialog q";
         }) > 0;
}

// Follows the same pattern as EditFan: the junctions in the dialog change only when PickMoveTarget
// found a branch, and otherwise the row keeps its place.
bool EditFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQKeys);
  if (id == 0) return false;
  std::int32_t from = 0, to = 0;
  const std::int32_t target = PickMoveTarget(run, from, to);
  const double quantity = run.Pick(1, 9999) / 3.0;
  const int ir = run.Pick(0, 1);
  const std::string text = "q" + FormatInt(run.Pick(0, 999));
  run.Note("edit fixed quantity " + FormatInt(id) + " in its dialog" + Onto(target));
  return EditFixedQInDialog(run.doc, id, [&](FixedQDialogData& d) {
    d.fixedQuantity = quantity;
    d.irOption = ir;
    d.description = text;
    if (target != 0) {
      d.from = from;
      d.to = to;
    }
  });
}

bool FixedQCell(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQKeys);
  if (id == 0) return false;
  static const char* const kColumns[] = {"IR", "Fixed Quantity", "Description"};
  const std::string column = kColumns[run.Pick(0, 2)];
  // The IR column takes the letter "i" or an empty text, so this edit can both set the cell and
  // clear it.
  std::string text = column == "IR"            ? (run.Pick(0, 1) ? "i" : "")
                     : column == "Description" ? "c" + FormatInt(run.Pick(0, 999))
                                               : FormatRoundTrip(run.Pick(1, 9000) / 7.0);
  run.Note("fixed quantity " + FormatInt(id) + " cell " + column + " := " + text);
  return run.doc.Fans().SetFixedQCellText(column, id, text) > 0;
}

bool DeleteFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQKeys);
  run.Note("delete fixed quantity " + FormatInt(id));
  return id != 0 && run.doc.Fans().DeleteFixedQ(id);
}

bool MoveFixedQ(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kFixedQKeys);
  const std::int32_t branch = run.PickKey(kFreeBranchKeys);
  run.Note("move fixed quantity " + FormatInt(id) + " to " + FormatInt(branch));
  return id != 0 && branch != 0 && run.doc.Fans().MoveFixedQToBranch(id, branch);
}

// ---- templates ---------------------------------------------------------------------------------

bool NewTemplateFromBranch(PropertyRun& run) {
  // One outcome in four passes -1 instead of a branch key. There is no early return here, so a 0
  // from an empty branch table is passed on as well.
  const std::int32_t branch = run.Pick(0, 3) == 0 ? -1 : run.PickKey(kBranchKeys);
  const std::string title = "t" + FormatInt(run.Pick(0, 999));
  run.Note("new template " + title + " from branch " + FormatInt(branch));
  // The answer must be in scope while NewTemplateFromBranch runs, since it stands in for the user
  // in the title dialog. It holds title by reference, which works because title is declared
  // earlier and so outlives it.
  DialogAnswer<TemplateTitleDialogData> answer(IDD_TEMPLATE_TITLE,
                                               [&](TemplateTitleDialogData& dialog) {
                                                 dialog.title = title;
                                                 return static_cast<int>(IDOK);
                                               });
  return run.doc.Templates().NewTemplateFromBranch(branch, false) > 0;
}

bool TemplateCell(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  if (id == 0) return false;
  static const char* const kColumns[] = {"Description", "Resistance", "Note 1", "Type", "Length"};
  const std::string column = kColumns[run.Pick(0, 4)];
  // Starts as a number, right for Resistance and Length; the next two lines replace it for the
  // text columns and for Type. NumberText is called in every case, even when its result is
  // dropped.
  std::string text = run.NumberText();
  if (column == "Description" || column == "Note 1") text = "n" + FormatInt(run.Pick(0, 999));
  // Type takes a text from the string resources. This relies on four type strings with consecutive
  // ids from IDS_TYPE_RESISTANCE on.
  if (column == "Type") text = LoadResString(IDS_TYPE_RESISTANCE + run.Pick(0, 3));
  run.Note("template " + FormatInt(id) + " cell " + column + " := " + text);
  return run.doc.Templates().SetTemplateCellText(column, id, text) > 0;
}

bool DeleteTemplate(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  run.Note("delete template " + FormatInt(id));
  return id != 0 && run.doc.Templates().DeleteTemplate(id, false);
}

bool ApplyTemplate(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  std::vector<std::int32_t> branches;
  // The count is drawn once, when the loop starts. The same branch can be picked twice, and the
  // list then holds it twice.
  for (int i = run.Pick(1, 2); i > 0; --i) branches.push_back(run.PickKey(kBranchKeys));
  // The loop runs at least once, so front() is valid. Testing the first key is enough, as the
  // branch table does not change between the picks.
  if (id == 0 || branches.front() == 0) return false;
  run.Note("apply template " + FormatInt(id) + " to " + FormatInt(branches.size()) + " branches");
  return run.doc.Templates().ApplyTemplateToBranches(id, branches, false);
}

bool AddBranchesFromTemplate(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kTemplates);
  if (id == 0) return false;
  if (run.Pick(0, 1) == 0) {
    // Each initializer is complete before the next begins, so from is drawn before to. As
    // arguments of one call, their order would be unspecified and a run could differ between
    // compilers. The two may come out equal.
    const int from = run.Pick(1, 8), to = run.Pick(1, 8);
    run.Note("branch " + FormatInt(from) + "-" + FormatInt(to) + " from template " + FormatInt(id));
    return run.doc.Templates().AddBranchFromTemplate(id, from, to) > 0;
  }
  std::vector<std::int32_t> added;
  run.Note("two branches from template " + FormatInt(id));
  // Success here is a result of exactly 1, not the number of branches, although two are asked for.
  return run.doc.Templates().AddBranchesFromTemplate(id, 2, added) == 1;
}

// ---- labels ------------------------------------------------------------------------------------

// The label dialog answered with a text, an angle and a group choice, for the extent of a call.
class LabelAnswer : public DialogAnswer<LabelDialogData> {
 public:
  // The callback captures by value, so it keeps its own copy of text and does not depend on the
  // caller's string staying alive.
  LabelAnswer(const std::string& text, double angle, int group)
      : DialogAnswer<LabelDialogData>(IDD_LABEL_DATA, [=](LabelDialogData& dialog) {
          dialog.text = text;
          dialog.angle = angle;
          dialog.groupSelection = group;
          return static_cast<int>(IDOK);
        }) {}
};

bool AddLabel(PropertyRun& run) {
  // The view is 0, -1 or -2; the minus sign turns the drawn range around.
  const int x = run.Pick(-500, 500), y = run.Pick(-500, 500), view = -run.Pick(0, 2);
  const std::string text = "l" + FormatInt(run.Pick(0, 999));
  const double angle = run.Pick(0, 359);
  run.Note("add label " + text);
  LabelAnswer answer(text, angle, 1);
  return run.doc.Labels().AddLabel(x, y, view) > 0;
}

bool EditLabel(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kLabels);
  if (id == 0) return false;
  const std::string text = "m" + FormatInt(run.Pick(0, 999));
  // Tenths from 0 to 359.9, where AddLabel draws whole angles only; the group choice also varies
  // here, while a new label always uses 1.
  const double angle = run.Pick(0, 3599) / 10.0;
  const int group = run.Pick(0, 1);
  run.Note("edit label " + FormatInt(id));
  LabelAnswer answer(text, angle, group);
  return run.doc.Labels().EditLabel(id) == 1;
}

bool DeleteLabel(PropertyRun& run) {
  const std::int32_t id = run.PickKey(kLabels);
  run.Note("delete label " + FormatInt(id));
  return id != 0 && run.doc.Labels().DeleteLabel(id) == 1;
}

// ---- model information -------------------------------------------------------------------------

bool EditModelInfo(PropertyRun& run) {
  ModelInfoFields view;
  // The present summary is read first and one field of it changed, so ChangeModelInfo gets the
  // other fields back as they were read.
  run.doc.ModelInfo().GetModelSummary(view);
  switch (run.Pick(0, 2)) {
    case 0: view.title = "m" + FormatInt(run.Pick(0, 999)); break;
    case 1:
      // A new density recomputes every branch's shock resistance.
      view.avgAirDensity = run.Pick(60, 130) / 100.0;
      break;
    default: view.avgFanEfficiency = run.Pick(10, 99); break;
  }
  run.Note("model information");
  return run.doc.ModelInfo().ChangeModelInfo(view);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Entries with only a name and a function take the defaults of PropertyOperation for
// the rest; a new edit can be run only once it is listed here.
const std::vector<PropertyOperation>& DocumentDialogOperations() {
  static const std::vector<PropertyOperation> operations = {
      {"add fan with a curve", &AddFanWithCurve},
      {"add fan", &AddFan},
      {"edit fan", &EditFan},
      {"delete fan", &DeleteFan},
      {"move fan", &MoveFan},
      // A fan's cell keeps no undo action; the fan results name the fans' rows.
      {"fan cell", &FanCell, false, {"FanData", "FanResults"}},
      {"fan curve", &FanCurve},
      {"add fixed quantity", &AddFixedQ},
      {"edit fixed quantity", &EditFixedQ},
      {"fixed quantity cell", &FixedQCell},
      {"delete fixed quantity", &DeleteFixedQ},
      {"move fixed quantity", &MoveFixedQ},
      {"new template from a branch", &NewTemplateFromBranch},
      {"template cell", &TemplateCell},
      {"delete template", &DeleteTemplate},
      {"apply template", &ApplyTemplate},
      {"branches from a template", &AddBranchesFromTemplate},
      {"add label", &AddLabel},
      {"edit label", &EditLabel},
      {"delete label", &DeleteLabel},
      {"model information", &EditModelInfo},
  };
  return operations;
}

}  // namespace galv::test
