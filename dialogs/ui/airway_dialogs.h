#pragma once
// The branch data dialog (layout 178) and the template data dialog (layout 1982) in windows:
// their forms (dialogs/branch_data_form.h, template_data_form.h) behind the layouts, the
// cross-section picture drawn on control 1585 and the balloon tips of their controls.
//
// Cases: tests/ui/airway_dialogs_test.cpp.
#include "dialogs/ui/form_dialog.h"
#include "dialogs/branch_data_form.h"
#include "dialogs/template_data_form.h"

class wxPaintEvent;

namespace galv {

template <class FormType>
class CAirwayDlg : public CFormDialogOf<FormType> {
 public:
  template <class Data>
  CAirwayDlg(wxWindow* parent, unsigned layoutId, const Data& data);

 protected:
  void OnRepaint() override;

 private:
  void OnPaintPicture(wxPaintEvent& event);
  wxWindow* picture_ = nullptr;
};

using CBranchDataDlg = CAirwayDlg<CBranchDataForm>;
using CTemplateDataDlg = CAirwayDlg<CTemplateDataForm>;

// The dialogs over the seam's data.
int RunBranchDataDialog(wxWindow* parent, CBranchDataDlgData& data);
int RunTemplateDataDialog(wxWindow* parent, CTemplateDataDlgData& data);

}  // namespace galv
