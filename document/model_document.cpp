// The model document's face: its areas, made with the document and dropped with it, and the
// model's small questions.
#include "document/model_document.h"

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/fire_area.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/library_area.h"
#include "document/model_info_area.h"
#include "document/model_option_area.h"
#include "document/model_tables.h"
#include "document/network_edit_area.h"
#include "document/result_format_area.h"
#include "document/template_area.h"
#include "document/transit_time_area.h"
#include "document/undo_action.h"
#include "document/unit_conversion_area.h"
#include "document/view_settings_area.h"
#include "modeldb/group_data_set.h"
#include "modeldb/model_info_set.h"

namespace galv {

// Members are built in the order the class declares them, not the order written here. tables_
// dereferences choiceLists_, so choiceLists_ must stay declared before it. *this and doc name an
// object whose derived part is not built yet: an area's constructor may keep the reference but
// must not work through it.
ModelDocument::ModelDocument(CGalvwinDoc& doc, RecordsetStore& recordsets)
    : branches_(std::make_unique<BranchArea>(*this)),
      choiceLists_(std::make_unique<ChoiceListArea>(*this)),
      contaminants_(std::make_unique<ContaminantArea>(*this)),
      fanCurves_(std::make_unique<FanCurveArea>(doc)),
      fans_(std::make_unique<FanArea>(*this)),
      fire_(std::make_unique<FireArea>(doc)),
      groups_(std::make_unique<GroupArea>(*this)),
      junctions_(std::make_unique<JunctionArea>(*this)),
      labels_(std::make_unique<LabelArea>(*this)),
      libraries_(std::make_unique<LibraryArea>(*this)),
      modelInfo_(std::make_unique<ModelInfoArea>(*this)),
      modelOptions_(std::make_unique<ModelOptionArea>(*this)),
      networkEdits_(std::make_unique<NetworkEditArea>(*this)),
      resultFormat_(std::make_unique<ResultFormatArea>(*this)),
      tables_(std::make_unique<ModelTables>(*choiceLists_, recordsets)),
      templates_(std::make_unique<TemplateArea>(*this)),
      transitTimes_(std::make_unique<TransitTimeArea>(doc)),
      unitConversion_(std::make_unique<UnitConversionArea>(doc)),
      viewSettings_(std::make_unique<ViewSettingsArea>(doc)) {}

// Defaulted here because the unique_ptr members need the complete area types, which the header
// only forward-declares. Members go in reverse order of declaration, so tables_ is dropped before
// the choiceLists_ it was built on. The derived document's own members are already gone by then.
ModelDocument::~ModelDocument() = default;

void ModelDocument::SelectBranchInViews(int from, int to) {
  // The two junctions travel in the element's id places. The element lives on the stack, so a view
  // must take what it needs during the update and not keep the pointer.
  CKTRElement element(0, from, to);
  UpdateAllViews(nullptr, HINT_SELECT_BRANCH, &element);
}

int ModelDocument::GetUnits() {
  CModelInfoSet* set = Tables().GetModelInfoSet();
  return set ? set->GetUnits() : 0;
}

double ModelDocument::GetAvgAirDensity() {
  CModelInfoSet* set = Tables().GetModelInfoSet();
  // The fallback agrees with GetUnits, which answers 0 (imperial) when the same table is missing,
  // so units and density still match.
  return set ? set->GetAvgAirDensity() : CModelInfoSet::kImperialAirDensity;
}

std::int32_t ModelDocument::GetReferenceJunction() {
  CModelInfoSet* set = Tables().GetModelInfoSet();
  return set ? set->GetReferenceJunction() : CModelInfoSet::kDefaultReferenceJunction;
}

bool ModelDocument::IsReplaying() {
  const CKTRUndoRedo* stacks = GetUndoRedo();
  // Undo and redo both count, since any mode but idle answers true; a document without stacks is
  // not replaying.
  return stacks != nullptr && stacks->m_nMode != UNDO_MODE_IDLE;
}

int ModelDocument::IsModifiedSinceSimulation() {
  CModelInfoSet* info = Tables().GetModelInfoSet();
  // The set's value is passed on as it is, so callers test for nonzero, not for 1.
  return info != nullptr ? info->IsModifiedMask2() : 0;
}

std::int32_t ModelDocument::GetActiveGroupID() {
  CGroupDataSet* groups = Tables().GetGroupDataSet();
  // A missing table also gives -1, so a caller cannot tell it from a model without an active
  // group.
  return groups ? groups->GetDefaultGroupID() : -1;
}

}  // namespace galv
