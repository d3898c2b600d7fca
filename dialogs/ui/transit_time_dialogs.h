#pragma once
// The transit-time dialogs on their forms (dialogs/transit_time_forms.h): the transit-time
// dialog (layout 19107), whose results grid takes over the placeholder of control 1107, the
// sequence-list dialog (19109) and the missing-junctions dialog (19108).
//
// Cases: tests/ui/transit_time_dialogs_test.cpp.
#include "dialogs/ui/form_dialog.h"
#include "dialogs/transit_time_forms.h"
#include "gridkit/ui/grid_window.h"

namespace galv {

class CWxDialogHost;

class COKARTransTimeDlg : public CFormDialogOf<CTransitTimeForm> {
 public:
  COKARTransTimeDlg(wxWindow* parent, const TransitTimeDialogData& data);
  ui::CKTRGridWindow* Grid() const { return grid_; }

 private:
  ui::CKTRGridWindow* grid_ = nullptr;  // owned by the dialog
};

using COKARSequenceListDlg = CFormDialogOf<CSequenceListForm>;
using CJunctionsNotFoundDlg = CFormDialogOf<CJunctionsNotFoundForm>;

// Maps the three dialog ids to their windows.
void RegisterTransitTimeDialogs(CWxDialogHost& host);

}  // namespace galv
