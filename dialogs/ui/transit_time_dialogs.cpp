/*
 * Connects the transit-time data types to their dialogs: the host calls the function registered
 * for an id, which builds the dialog from the data, runs it modally and copies the form's data
 * back after OK. Only the transit-time dialog needs a class of its own, because it adds a grid
 * window to its form.
 */
#include "dialogs/ui/transit_time_dialogs.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "windowkit/wx_dialog_host.h"

namespace galv {

COKARTransTimeDlg::COKARTransTimeDlg(wxWindow* parent, const TransitTimeDialogData& data)
    : CFormDialogOf(parent, IDD_TRANSIT_TIME, data) {
  if (!IsLoaded()) return;
  // The grid model belongs to the form, which is held in a base that is destroyed after the
  // window, so the reference stays valid for the grid window.
  COKARTransTimeResultsGrid& results = TheForm().Grid();
  grid_ = new ui::CKTRGridWindow(this, results);
  grid_->EnableDragColMove(false);
  grid_->EnableDragRowMove(false);
  wxXmlResource::Get()->AttachUnknownControl(wxString::Format("c%u", transit_ids::kResultsGrid),
                                             grid_, this);
  results.Setup();
  // The base constructor centred the dialog before the grid was in it, so size and position are
  // worked out again.
  if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void RegisterTransitTimeDialogs(CWxDialogHost& host) {
  host.Register<TransitTimeDialogData>(IDD_TRANSIT_TIME,
                                       [](wxWindow* parent, TransitTimeDialogData& data) {
                                         COKARTransTimeDlg dialog(parent, data);
                                         return RunFormDialogWindow(dialog, data);
                                       });
  host.Register<SequenceListDialogData>(
      IDD_SEQUENCE_LISTS, [](wxWindow* parent, SequenceListDialogData& data) {
        return RunFormDialog<CSequenceListForm>(parent, IDD_SEQUENCE_LISTS, data);
      });
  host.Register<JunctionsNotFoundDialogData>(
      IDD_JUNCTIONS_NOT_FOUND, [](wxWindow* parent, JunctionsNotFoundDialogData& data) {
        return RunFormDialog<CJunctionsNotFoundForm>(parent, IDD_JUNCTIONS_NOT_FOUND, data);
      });
}

}  // namespace galv
