#include "importers/dxf_import.h"

#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "document/choice_list_area.h"
#include "document/junction_area.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_import_dialog_rules.h"
#include "importers/dxf_drawing.h"
#include "importers/dxf_file.h"
#include "importers/dxf_import_plan.h"
#include "importers/dxf_strings.h"
#include "importers/import_model_folder.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "platform/dao/dao_exception.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// The change level of an import: results out of date, structure changed.
constexpr int kImportChangeLevel = 4;

// The label a text becomes: the font of an imported text, no group, the plan view.
CLabel MakeLabel(const DxfLabelPlan& text) {
  CLabel label;
  label.SetStartPoint(text.x, text.y);
  label.group = 0;
  label.view = 0;
  label.color = 0;
  label.text = text.text;
  label.font.height = 8;
  label.font.orientation = text.orientation;
  label.font.weight = 200;
  label.font.faceName = "Arial";
  return label;
}

// Message 867 and the information dialog, when the frame changed.
void ShowNewFrame(const DxfImportPlan& plan) {
  if (!plan.FrameChanged()) return;
  AfxMessageBox(IDS_DXF_FRAME_CHANGED, MB_OK);
  DxfLoadInformationData information;
  information.factor = plan.frame.factor;
  for (int axis = 0; axis < 3; ++axis) information.slides[axis] = plan.frame.slide[axis];
  DoModalDialog(IDD_DXF_LOAD_INFORMATION, information);
}

class DxfModelWriter {
 public:
  DxfModelWriter(CGalvwinDoc& doc, const DxfImportPlan& plan, bool newModel)
      : doc_(doc), plan_(plan), newModel_(newModel) {}

  // The steps, in the order in which each finds what it refers to:
  //  1. the layer's group (the grids' lists learn it on the open model's road);
  //  2. the settings the import reads, added where missing;
  //  3. the model's junctions moved into a widened frame;
  //  4. the group's height: the middle of the drawing's heights;
  //  5. the junctions, each counting the new branches' ends at it, then the grids' lists
  //     again (the new branches take their junctions' group from them);
  //  6. the branches with their lengths and groups, then the groups of the model's branches
  //     that have none;
  //  7. the labels, under the wait cursor with the steps before;
  //  8. message 867 and the information dialog when the frame changed, then the frame and
  //     "DXFImported"; the import's change record. The batch closes after them (WritePlan),
  //     and only then do the views hear of the import.
  // Junctions, branches and labels go in many rows to a statement: what is stored is what
  // adding each row and then counting, typing, measuring and grouping it store.
  // False when a table could not be opened (its getter said why); database failures pass as
  // CDaoException.
  bool Write() {
    {
      CWaitCursor wait;
      groups_ = doc_.Tables().GetGroupDataSet();
      junctions_ = doc_.Tables().GetJunctionDataSet();
      branches_ = doc_.Tables().GetBranchInputDataSet();
      labels_ = doc_.Tables().GetLabelSet();
      if (!groups_ || !junctions_ || !branches_ || !labels_) return false;

      // The layer's group, which every new junction joins.
      groupId_ = groups_->AddGroup(plan_.groupName, groups_->NextFreeGroupNumber());
      if (!newModel_) doc_.ChoiceLists().UpdateChoiceLists();
      plan_.settings.AddMissing(doc_);
      if (plan_.moveJunctions) MoveJunctions();
      if (plan_.groupZ) {
        groups_->SetDefaultZ(groupId_, *plan_.groupZ);
        doc_.ChoiceLists().UpdateChoiceLists();
      }
      AddJunctions();
      // The grids' junction lists gain the new junctions, whose group the new branches take.
      doc_.ChoiceLists().UpdateChoiceLists();
      AddBranches();
      branches_->AssignMissingGroups();
      AddLabels();
    }
    ShowNewFrame(plan_);
    plan_.settings.StoreAfterImport(doc_, plan_.frame);
    // The one record of the import: every view reloads.
    if (!newModel_) doc_.AddChange(CHANGE_IMPORT, -1, -1, kImportChangeLevel, true);
    return true;
  }

 private:
  // Every known coordinate of the model's junctions from the old frame into the new one.
  void MoveJunctions() {
    JunctionMap junctions;
    doc_.Junctions().LoadJunctions(junctions);
    const DxfFrame& from = plan_.settings.frame;
    for (const auto& [number, junction] : junctions) {
      const double values[3] = {junction.m_dXCoord, junction.m_dYCoord, junction.m_dZCoord};
      for (int axis = 0; axis < 3; ++axis)
        if (junction.m_byJunctionFlag & AxisBit(axis + 1))
          junctions_->SetCoordinate(
              number, axis + 1,
              RoundToPlaces(plan_.frame.ToModel(from.ToDrawing(values[axis], axis), axis), 1));
    }
  }

  // Every point a junction, counting the ends of the new branches at it, all at once.
  void AddJunctions() {
    const std::vector<DxfPoint>& points = plan_.network.points;
    std::vector<std::int32_t> ends(points.size(), 0);
    for (const DxfNetworkPlan::Branch& branch : plan_.network.branches) {
      ++ends[branch.from];
      ++ends[branch.to];
    }
    std::vector<JunctionToAdd> junctions(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      junctions[i] = {plan_.numbers[i],
                      RoundToPlaces(points[i].x, 1),
                      RoundToPlaces(points[i].y, 1),
                      RoundToPlaces(points[i].z, 1),
                      groupId_,
                      ends[i]};
    junctions_->AddJunctions(junctions);
  }

  // The model's branches keep their order with rows 1 to n; the new ones follow, all at once,
  // each with the length of its junctions' distance when lengths are automatic (stored without
  // a change record of its own).
  void AddBranches() {
    std::int32_t row = 1;
    if (doc_.Branches().GetBranchCount() > 0) {
      std::vector<std::int32_t> keys;
      branches_->RenumberRows(keys);
      row = static_cast<std::int32_t>(keys.size()) + 1;
    }
    std::vector<BranchToAdd> branches;
    branches.reserve(plan_.network.branches.size());
    for (const DxfNetworkPlan::Branch& branch : plan_.network.branches) {
      BranchToAdd added{plan_.numbers[branch.from], plan_.numbers[branch.to], row++, {}};
      double length = 0.0;
      if (plan_.settings.autoLength == 1 &&
          doc_.Junctions().JunctionDistance(added.from, added.to, length) == 1)
        added.length = length;
      branches.push_back(added);
    }
    branches_->AddBranchesWithAreaEntry(static_cast<std::uint8_t>(plan_.settings.autoLength),
                                        static_cast<std::uint8_t>(plan_.settings.areaEntry),
                                        plan_.branchType, doc_.GetUnits(), branches);
  }

  void AddLabels() {
    std::vector<CLabel> labels;
    labels.reserve(plan_.labels.size());
    for (const DxfLabelPlan& text : plan_.labels) labels.push_back(MakeLabel(text));
    labels_->AddLabels(labels);
  }

  CGalvwinDoc& doc_;
  const DxfImportPlan& plan_;
  const bool newModel_;
  CGroupDataSet* groups_ = nullptr;
  CJunctionDataSet* junctions_ = nullptr;
  CBranchInputDataSet* branches_ = nullptr;
  CLabelSet* labels_ = nullptr;
  std::int32_t groupId_ = 0;
};

// Writes the plan in one batch; false after a failure (shown), with nothing written.
bool WritePlan(CGalvwinDoc& doc, const DxfImportPlan& plan, bool newModel) {
  try {
    CUpdateBatch batch(doc);
    if (DxfModelWriter(doc, plan, newModel).Write()) {
      // An import that cannot be written (a full disk) has imported nothing.
      batch.Commit();
      return true;
    }
    batch.Abandon();
  } catch (const CDaoException& e) {
    try {
      // The grids' lists were pushed from a group and junctions that are gone.
      doc.ChoiceLists().UpdateChoiceLists();
    } catch (const CDaoException&) {
      // The lists stay as they are; the failure that led here is being reported.
    }
    ReportDatabaseFault(FormatString1(LoadResString(IDS_DXF_IMPORT_FAILED), e.GetErrorMessage()),
                        IDS_DXF_IMPORT_FAILED);
  }
  return false;
}

void ShowPlanRefusal(const DxfImportPlan& plan) {
  Host().MessageBox(FormatString3(LoadResString(plan.refusalId), plan.groupName,
                                  plan.refusalInsert2, plan.refusalInsert3),
                    MB_OK | MB_ICONEXCLAMATION, plan.refusalId);
}

// The texts left out for lying beyond the model's coordinates, when any.
void ShowLeftOut(const DxfImportPlan& plan) {
  if (plan.textsOutside == 0) return;
  Host().MessageBox(LoadResString(IDS_DXF_LEFT_OUT_HEADING) + "\n" +
                        FormatString1(LoadResString(IDS_DXF_LEFT_OUT_TEXTS),
                                      FormatInt(static_cast<long long>(plan.textsOutside))),
                    MB_OK | MB_ICONINFORMATION, IDS_DXF_LEFT_OUT_HEADING);
}

}  // namespace

bool ImportDxfDrawing(CGalvwinDoc& doc, const std::filesystem::path& path, bool newModel,
                      const NewModelRoad& makeNewModel, const DxfLimits& limits) {
  // 1. The file and its layers.
  DxfFileRead file;
  DxfLayerScan scan;
  {
    CWaitCursor wait;
    file = ReadDxfFileBytes(path, kDxfMaxFileBytes);
    if (file.failure == DxfFileRead::Failure::kNone)
      scan = ScanDxfLayers(file.bytes.View(), limits);
  }
  if (file.failure != DxfFileRead::Failure::kNone) {
    ShowDxfFileFailure(path, file, kDxfMaxFileBytes);
    return false;
  }
  if (scan.refusal) {
    ShowDxfRefusal(*scan.refusal);
    return false;
  }

  // 2. The new model, when the drawing makes one: it must exist before its units are known.
  if (newModel) {
    {
      // A fault while it is made is told as the import's.
      FaultReportStore notImported(
          FormatString1(LoadResString(IDS_DXF_IMPORT_FAILED), ImportModelNotWritten()));
      if (!makeNewModel(CGalvwinDoc::kAskForUnits)) return false;
    }
    doc.MarkImported();
  }

  // 3. The layer, the branch type and the drawing's units.
  LoadDxfDialogData choice;
  for (const DxfLayer& layer : scan.layers) choice.layers.push_back(layer.shown);
  choice.modelUnits = doc.GetUnits();
  choice.drawingUnits = choice.modelUnits;
  if (DoModalDialog(IDD_LOAD_DXF, choice) != IDOK || CheckLoadDxfEntries(choice)) return false;
  const DxfLayer& layer = scan.layers[static_cast<std::size_t>(choice.layer)];

  // 4. The layer's drawing, and the plan of what it becomes.
  DxfImportPlan plan;
  {
    CWaitCursor wait;
    const DxfLayerDrawing drawing = ReadDxfLayer(file.bytes.View(), layer.name, limits);
    if (drawing.refusal) {
      ShowDxfRefusal(*drawing.refusal);
      return false;
    }
    plan = PlanDxfImport(doc, drawing, layer.shown, choice.branchType,
                         DxfConversionCode(choice.modelUnits, choice.drawingUnits));
  }
  if (plan.refusalId != 0) {
    ShowPlanRefusal(plan);
    return false;
  }

  // 5. The model, with message 867 and the information dialog before its batch closes.
  if (!WritePlan(doc, plan, newModel)) return false;

  // 6. The texts left out.
  ShowLeftOut(plan);
  return true;
}

void RegisterDxfImporter() {
  RegisterModelImporter(ModelImportKind::kDxfDrawing,
                        [](CGalvwinDoc& doc, const std::filesystem::path& path, bool newModel,
                           const NewModelRoad& makeNewModel) {
                          return ImportDxfDrawing(doc, path, newModel, makeNewModel);
                        });
}

}  // namespace galv
