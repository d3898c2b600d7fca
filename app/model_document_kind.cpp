/*
 * Routes the menu commands of a model to the document itself or to the area of it that does the
 * work, and sets the state of their menu items. Both methods switch on the same converted ids and
 * return true for a command they know; false leaves it to the caller. WxId has to stay a constant
 * expression, since its results serve as case labels.
 */
#include "app/model_document_kind.h"

#include <wx/event.h>

#include "document/choice_list_area.h"
#include "document/fire_area.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "document/model_option_area.h"
#include "document/transit_time_area.h"
#include "document/unit_conversion_area.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"

namespace galv {

// True means that a handler was called, not that its work succeeded; no outcome is passed on.
bool CModelDocumentKind::OnCommand(CDocumentBase& document, int command) {
  CGalvwinDoc& doc = Of(document);
  switch (command) {
    case WxId(ID_EXECUTE_SIMULATION): doc.OnExecuteSimulation(); return true;
    case WxId(ID_RECALC_RESISTANCES): doc.OnRecalcResistances(); return true;
    case WxId(ID_ERROR_LIST): doc.OnErrorList(); return true;
    case WxId(ID_UNIT_CONVERSION): doc.UnitConversion().OnUnitConversion(); return true;
    case WxId(ID_COMMENTS): doc.ModelOptions().OnComments(); return true;
    case WxId(ID_GROUPS): doc.Groups().OnGroups(); return true;
    case WxId(ID_BRANCH_CODES): doc.ChoiceLists().OnBranchCodes(); return true;
    case WxId(ID_JUNCTION_CREATION): doc.Junctions().OnJunctionCreation(); return true;
    case WxId(ID_SHOW_PARAMETER): doc.ModelOptions().OnShowParameter(); return true;
    case WxId(ID_AUTO_LENGTH): doc.ModelOptions().OnAutoLength(); return true;
    case WxId(ID_AREA_ENTRY): doc.ModelOptions().OnAreaEntry(); return true;
    // Two command ids share one handler, so both belong in OnUpdateCommand as well.
    case WxId(ID_TRANSIT_TIME):
    case WxId(ID_TRANSIT_TIME_ALT): doc.TransitTimes().OnTransitTimeCmd(); return true;
    case WxId(ID_SORVA_RUN): doc.Fire().OnRunSorva(); return true;
    case WxId(ID_SORVA_VIEW_OUTPUT): doc.Fire().OnViewSorvaOutput(); return true;
    case WxId(ID_SORVA_CONTROL_CARDS): doc.Fire().OnSorvaControlCards(); return true;
    case WxId(ID_SORVA_AVG_VALUES): doc.Fire().OnSorvaAvgValues(); return true;
    case WxId(ID_SORVA_COMMENTS): doc.Fire().OnSorvaComments(); return true;
    case WxId(ID_SORVA_TIME_TABLE): doc.Fire().OnSorvaTimeTable(); return true;
    case WxId(ID_SORVA_STATUS): doc.Fire().OnSorvaStatus(); return true;
    default: return false;
  }
}

// False leaves the event untouched. That is also the answer for some commands OnCommand runs, such
// as ID_COMMENTS and ID_AUTO_LENGTH.
bool CModelDocumentKind::OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) {
  switch (event.GetId()) {
    case WxId(ID_EXECUTE_SIMULATION):
    case WxId(ID_ERROR_LIST):
    case WxId(ID_GROUPS):
    case WxId(ID_BRANCH_CODES):
    case WxId(ID_JUNCTION_CREATION):
    case WxId(ID_TRANSIT_TIME):
    case WxId(ID_TRANSIT_TIME_ALT):
    case WxId(ID_SORVA_RUN):
    case WxId(ID_SORVA_VIEW_OUTPUT):
    case WxId(ID_SORVA_CONTROL_CARDS):
    case WxId(ID_SORVA_AVG_VALUES):
    case WxId(ID_SORVA_COMMENTS):
    case WxId(ID_SORVA_TIME_TABLE):
    case WxId(ID_SORVA_STATUS): event.Enable(true); return true;
    case WxId(ID_RECALC_RESISTANCES):
      event.Enable(true);
      // The check mark is read from the document at each update event, so there is no second copy
      // of the setting to keep in step.
      event.Check(Of(document).IsRecalcResistances());
      return true;
    default: return false;
  }
}

}  // namespace galv
