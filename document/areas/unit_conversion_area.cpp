// The model document: converting the whole model into the other unit system.
#include <memory>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/choice_list_area.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_tables.h"
#include "document/undo_action.h"
#include "document/unit_conversion_area.h"
#include "document/unit_conversion_strings.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/value_library_sets.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// A table the document could not open is left out; its getter has said why.
void Convert(CModelRecordset* table, int direction, int* clamped) {
  if (table != nullptr) table->ConvertUnits(direction, clamped);
}

}  // namespace

void UnitConversionArea::OnUnitConversion() {
  if (AfxMessageBox(IDS_CONVERT_UNITS_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  ConvertUnits(false);
}

int UnitConversionArea::ConvertUnits(bool unitsAlreadySet) {
  // Inside another operation (the model-information edit that switched [Units]) a failure is
  // the caller's: its batch must roll back its own changes too.
  const bool nested = doc_.GetChangeSet().BatchDepth() > 0;
  int clamped = 0;
  {
    CWaitCursor wait;
    try {
      // One batch, one transaction: a failure anywhere rolls every table back.
      CUpdateBatch batch(doc_);
      SwitchAndConvert(unitsAlreadySet, &clamped);
      doc_.RecordChange(CHANGE_UNITS, -1, -1);
      // The steps recorded before hold values of the other system: replayed, they would write
      // them into the converted model.
      doc_.GetUndoRedo()->Clear();
      // A conversion that cannot be written (a full disk) has converted nothing.
      batch.Commit();
    } catch (const CDaoException& e) {
      if (nested) throw;
      // The grids' lists were pushed from converted groups and junctions that are gone.
      RefreshChoiceListsAfterRollback();
      ReportDatabaseFault(
          FormatString1(LoadResString(IDS_UNIT_CONVERSION_FAILED), e.GetErrorMessage()),
          IDS_UNIT_CONVERSION_FAILED);
      return 0;
    }
  }
  // Said once the conversion is written: inside another operation, once that operation's batch
  // is (a conversion rolled back with it has converted nothing).
  doc_.GetChangeSet().TellWhenWritten([clamped] {
    if (clamped > 0)
      Host().MessageBox(FormatString1(LoadResString(IDS_VALUES_LIMITED), FormatInt(clamped)),
                        MB_OK | MB_ICONEXCLAMATION, IDS_VALUES_LIMITED);
    AfxMessageBox(IDS_UNITS_CONVERTED, MB_OK);
  });
  return 1;
}

void UnitConversionArea::SwitchAndConvert(bool unitsAlreadySet, int* clamped) {
  CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
  if (info == nullptr) return;
  // The system converted into: the other one, switched here, or the one the caller stored. Only
  // [Units] switches; the density is converted with the other values.
  int target = info->GetUnits();
  if (!unitsAlreadySet) {
    target = 1 - target;
    info->SwitchUnits(target);
  }
  ConvertEveryTable(target, clamped);
}

void UnitConversionArea::RefreshChoiceListsAfterRollback() {
  try {
    doc_.ChoiceLists().UpdateChoiceLists();
  } catch (const CDaoException&) {
    // The lists stay as they are; the failure that led here is being reported.
  }
}

void UnitConversionArea::ConvertEveryTable(int direction, int* clamped) {
  Convert(doc_.Tables().GetModelInfoSet(), direction, clamped);
  Convert(doc_.Tables().GetBranchInputDataSet(), direction, clamped);
  // Templates hold branch values for branches still to come, in the model's units.
  Convert(doc_.Tables().GetBranchTemplateDataSet(), direction, clamped);
  Convert(doc_.Tables().GetKFactorSet(), direction, clamped);
  Convert(doc_.Tables().GetRperLSet(), direction, clamped);
  Convert(doc_.Tables().GetFixedQDataSet(), direction, clamped);
  Convert(doc_.Tables().GetContaminantsDataSet(), direction, clamped);
  Convert(doc_.Tables().GetFanInputDataSet(), direction, clamped);
  if (MainFrame().IsSorvaEnabled()) {
    Convert(doc_.Tables().GetSRParametersDataSet(), direction, clamped);
    Convert(doc_.Tables().GetSRContaminantsDataSet(), direction, clamped);
    Convert(doc_.Tables().GetColorRangesSet(), direction, clamped);
  }
  if (CFanCurveSet* curves = doc_.Tables().GetFanCurveSet())
    curves->ConvertDensityUnits(direction, clamped);
  ConvertFanCurvePoints(direction, clamped);
  Convert(doc_.Tables().GetJunctionDataSet(), direction, clamped);
  Convert(doc_.Tables().GetGroupDataSet(), direction, clamped);
  // The grids show the groups' default heights.
  doc_.ChoiceLists().UpdateChoiceLists();
  Convert(doc_.Tables().GetLabelSet(), direction, clamped);
}

void UnitConversionArea::ConvertFanCurvePoints(int direction, int* clamped) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr) return;
  // The curves' order ([Row]) is no value of a unit system: it stays as it is.
  for (std::int32_t id : curves->CurveIDs()) {
    if (id <= 0) continue;
    if (std::unique_ptr<CFanCurvePointTableSet> points =
            doc_.GetFanCurvePointSet(curves->GetPointTableName(id)))
      points->ConvertUnits(direction, clamped);
  }
}

}  // namespace galv
