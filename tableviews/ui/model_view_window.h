#pragma once
// The window of the model-information form in its child frame: the form's layout (136) on a
// scrolled panel over the form's rules (tableviews/model_view.h), which it owns and
// registers as its document view. Its controls report to the form (dialogs/ui/form_controls.h);
// menu commands and tool-bar buttons reach the form's handlers, printing and its preview print
// the model report (tableviews/ui/model_report_printout.h). Every command of its frame but Undo
// finds the form stored (StoreBeforeCommand, asked by the frame), and another window brought
// forward (its tab chosen) has the form stored once it is forward. The form's own commands (and
// its Comments... button, which is Model > Comments) that cannot be written say which command
// was not done, as every window's do.
//
// Cases: tests/ui/model_view_window_test.cpp.
#include <memory>
#include <optional>

#include <wx/scrolwin.h>

#include "windowkit/shell_view.h"
#include "windowkit/window_print.h"
#include "dialogs/ui/form_controls.h"
#include "tableviews/model_view.h"

class wxPanel;

namespace galv::ui {

namespace detail {
// Made before the window's controls, which report to it, and gone after them.
struct ModelViewHolder {
  explicit ModelViewHolder(CGalvwinDoc& doc) : formView(std::make_unique<CModelView>(doc)) {}
  std::unique_ptr<CModelView> formView;
};
}  // namespace detail

class CModelViewWindow : private detail::ModelViewHolder,
                         public wxScrolledWindow,
                         public CShellView,
                         protected WindowPrint {
 public:
  CModelViewWindow(CChildFrame& frame, CGalvwinDoc& doc);
  ~CModelViewWindow() override;

  CModelView& GetFormView() const { return *formView; }
  // The panel the layout made, or null when the resource module has none.
  wxPanel* GetForm() const { return form_; }

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *formView; }
  // The fire-result bar shows with the form while the fire feature is on.
  bool ShowsResultBar() const override;
  // The form's first update; then the frame fits the form.
  void OnInitialUpdate() override;
  // Stores the form (CModelView::StoreBeforeCommand); a value refused brings the form's frame
  // forward with the focus on it. A store the model could not write lets the command go on; the
  // same command asking again (Exit stores before its question too) is not told again.
  bool StoreBeforeCommand() override;
  // Another window came forward: the form is stored once the switch is done (a refusal's
  // message must not show inside it), and a value refused brings the form back.
  void OnActivateView(bool active) override;

 private:
  // Shows what the form changed, its caption and the focus it asked for.
  void Sync();
  // The model changed: shown at once while the form is on the screen; behind another window
  // only its caption, the rest once it comes forward (an Undo of thousands of rows changes the
  // model once a row, and each showing lays the form's texts out anew).
  void ShowModelChanges();
  // The form laid out anew; the frame fits it.
  void FitFrame();
  // The model report's print and preview (windowkit/window_print.h): the job set up from the
  // form's page setup, the whole report without a range of pages to choose.
  wxString PrintTitle() const override;
  wxPrintDialogData ReadPrintJob() override;
  void OfferPages(wxPrintDialogData& job) override;
  // The orientation the form's page setup chooses; nullopt: the application's printer decides.
  std::optional<bool> PageTurn() const override;
  std::unique_ptr<DocumentPrintout> PrintoutFor(wxPrintDialogData& job) override;
  // The resource id of a command the window answers, as the window system numbers it; 0 for
  // any other.
  unsigned CommandOf(int windowId) const;
  // The commands of the window's menus and tool bars: the form's own through RunViewCommand
  // (windowkit/view_command.h), printing its report.
  void OnMenu(wxCommandEvent& event);
  // A button of the form that is a command of the frame's menus (the form's Comments... is
  // Model > Comments) chosen: it takes the command's road.
  void RunFormButton(unsigned command);
  void OnUpdateUI(wxUpdateUIEvent& event);

  wxPanel* form_ = nullptr;
  std::unique_ptr<CFormControls> controls_;
  // The model changed while the form was behind another window.
  bool changesUnshown_ = false;
};

// The view factory of the model-information form (document template IDR_MODELTYPE).
CShellView* MakeModelView(CChildFrame& frame);

}  // namespace galv::ui
