/*
 * Connects the shell's general machinery with the concrete documents, views, importers and
 * dialogs. The template registry receives document kinds and view factories, and the dialog host
 * receives a callback for each dialog id. No window is made during registration: the factories and
 * callbacks run later, when a view or dialog is asked for. Dialog callbacks work on a data object
 * passed by reference and translate the wxWidgets result into the codes their callers expect.
 */
#include "app/registrations.h"

#include <wx/window.h>

#include "app/about_dialog.h"
#include "windowkit/child_frame.h"
#include "app/doc_template.h"
#include "app/fan_file_document_kind.h"
#include "app/model_document_kind.h"
#include "app/select_units_dialog.h"
#include "windowkit/wx_dialog_host.h"
#include "dialogs/ui/editing_dialogs.h"
#include "dialogs/ui/fire_dialogs.h"
#include "document/page_setup_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "fancurves/ui/select_fan_curve_dlg.h"
#include "importers/dxf_import.h"
#include "importers/text_import.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/schematic_dialogs_ui.h"
#include "schematic/ui/schematic_window.h"
#include "view3d/ui/view3d_window.h"
#include "tableviews/ui/fan_input_window.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_results_view.h"
#include "tableviews/branch_template_view.h"
#include "tableviews/contaminants_view.h"
#include "tableviews/sr_contaminants_view.h"
#include "tableviews/fan_input_view.h"
#include "tableviews/fan_results_view.h"
#include "tableviews/fixed_q_view.h"
#include "tableviews/junction_view.h"
#include "gridkit/grid_strings.h"
#include "gridkit/ui/table_view_dialogs.h"
#include "tableviews/ui/model_view_window.h"
#include "tableviews/ui/table_view_window.h"
#include "schematic/ui/dxf_select_dlg.h"
#include "schematic/ui/schematic_window.h"
#include "importers/ui/dxf_dlgs.h"

namespace galv {

// The registry takes ownership of the kind objects.
void RegisterDocumentKinds(CTemplateRegistry& templates) {
  templates.SetDocumentKind(IDR_MODELTYPE, std::make_unique<CModelDocumentKind>());
  templates.SetDocumentKind(IDR_FANFILETYPE, std::make_unique<CFanFileDocumentKind>());
}

namespace {
// A table view of the model in its grid window (the table window, or one of its own).
template <class View, class Window = ui::CTableViewWindow>
void RegisterTableView(CTemplateRegistry& templates, unsigned kind) {
  // The result of Find is used unchecked, so the template must be in the registry before its view
  // is registered. kind is captured by value because the factory runs after this function has
  // returned.
  templates.Find(kind)->SetViewFactory([kind](CChildFrame& frame) -> CShellView* {
    // The frame must already have its document when the factory runs. The cast throws
    // std::bad_cast for a document that is not a CGalvwinDoc, so use this template only for views
    // of the model.
    auto& doc = dynamic_cast<CGalvwinDoc&>(*frame.GetDocument());
    // Window receives ownership of the view and must be convertible to CShellView*.
    return new Window(frame, kind, std::make_unique<View>(doc));
  });
}
}  // namespace

void RegisterViews(CTemplateRegistry& templates) {
  RegisterTableView<CBranchInputView>(templates, IDR_BRANCHINPUT);
  RegisterTableView<CBranchResultsView>(templates, IDR_BRANCHRESULTS);
  RegisterTableView<CBranchTemplateView>(templates, IDR_BRANCHTEMPLATE);
  RegisterTableView<CJunctionView>(templates, IDR_JUNCTIONS);
  RegisterTableView<CFixedQView>(templates, IDR_FIXEDQ);
  // Fan input names a window class of its own; the other table views take the default.
  RegisterTableView<CFanInputView, ui::CFanInputWindow>(templates, IDR_FANINPUT);
  RegisterTableView<CFanResultsView>(templates, IDR_FANRESULTS);
  RegisterTableView<CContaminantsView>(templates, IDR_CONTAMINANTS);
  RegisterTableView<CSRContaminantsView>(templates, IDR_SORVACONTAMINANTS);
  templates.Find(IDR_MODELTYPE)->SetViewFactory(ui::MakeModelView);
  templates.Find(IDR_FANFILETYPE)->SetViewFactory(ui::MakeFanFileView);
  templates.Find(IDR_SCHEMATIC)->SetViewFactory(ui::MakeSchematicView);
  templates.Find(IDR_VISUAL)->SetViewFactory(ui::MakeVisualView);
}

void RegisterImporters() {
  RegisterTextModelImporter();
  RegisterDxfImporter();
}

namespace {
// A dialog made from its layout, shown modally: IDOK or IDCANCEL.
template <class Dialog, class... Args>
int RunLayoutDialog(wxWindow* parent, Args&... args) {
  // The arguments are passed on as references, so what the dialog writes reaches the caller's data
  // object.
  Dialog dialog(parent, args...);
  // wxID_OK is 5100 and not the value of IDOK, hence the translation. A layout that failed to load
  // is never shown and counts as cancelled, like any result other than wxID_OK.
  return dialog.IsLoaded() && dialog.ShowModal() == wxID_OK ? int(IDOK) : int(IDCANCEL);
}
// The same for a dialog that may also close with a result of its own (a deletion confirmed).
template <class Dialog, class Data>
int RunLayoutDialogWith(wxWindow* parent, Data& data, int ownResult) {
  Dialog dialog(parent, data);
  if (!dialog.IsLoaded()) return IDCANCEL;
  const int result = dialog.ShowModal();
  // wxID_OK becomes IDOK, ownResult passes through unchanged, and anything else, such as
  // wxID_CANCEL, becomes IDCANCEL. ownResult must differ from wxID_OK, which is tested first.
  return result == wxID_OK ? int(IDOK) : result == ownResult ? ownResult : int(IDCANCEL);
}
}  // namespace

// Each Register call ties a dialog id to the data type its callback receives, so the type here has
// to agree with the one used where the dialog is opened.
void RegisterDialogs(CWxDialogHost& dialogs) {
  dialogs.Register<AboutBoxData>(IDD_ABOUTBOX, [](wxWindow* parent, AboutBoxData&) {
    return RunLayoutDialog<CAboutDlg>(parent);
  });
  dialogs.Register<FireAboutBoxData>(IDD_SORVA_ABOUT, [](wxWindow* parent, FireAboutBoxData&) {
    // This box has no class of its own: the general layout dialog is given the id directly, and
    // the result follows the same rule as in RunLayoutDialog.
    CLayoutDialog dialog(parent, IDD_SORVA_ABOUT);
    return dialog.IsLoaded() && dialog.ShowModal() == wxID_OK ? int(IDOK) : int(IDCANCEL);
  });
  dialogs.Register<SelectUnitsDialogData>(IDD_SELECT_UNITS,
                                          [](wxWindow* parent, SelectUnitsDialogData& data) {
                                            return RunLayoutDialog<CSelectUnitsDlg>(parent, data);
                                          });
  RegisterEditingDialogs(dialogs);
  RegisterFireDialogs(dialogs);
  RegisterSchematicDialogs(dialogs);
  dialogs.Register<LoadDxfDialogData>(IDD_LOAD_DXF, [](wxWindow* parent, LoadDxfDialogData& data) {
    return RunLayoutDialog<ui::CLoadDXFDlg>(parent, data);
  });
  dialogs.Register<DxfLoadInformationData>(
      IDD_DXF_LOAD_INFORMATION, [](wxWindow* parent, DxfLoadInformationData& data) {
        return RunLayoutDialog<ui::CDXFLoadInformationDlg>(parent, data);
      });
  dialogs.Register<DxfSelectDialogData>(IDD_DXF_SELECT,
                                        [](wxWindow* parent, DxfSelectDialogData& data) {
                                          return RunLayoutDialog<ui::CDXFSelectDlg>(parent, data);
                                        });
  dialogs.Register<FanCurveDialogData>(
      IDD_FAN_CURVE, [](wxWindow* parent, FanCurveDialogData& data) {
        // RunLayoutDialog would turn kRemoveCurve into IDCANCEL, and the caller could not tell a
        // removal from a cancelled dialog.
        return RunLayoutDialogWith<ui::CFanCurveDlg>(parent, data, ui::CFanCurveDlg::kRemoveCurve);
      });
  dialogs.Register<SelectFanCurveDialogData>(
      IDD_SELECT_FAN_CURVE, [](wxWindow* parent, SelectFanCurveDialogData& data) {
        return RunLayoutDialog<ui::CSelectFanCurveDlg>(parent, data);
      });
  dialogs.Register<AddFanDialogData>(IDD_ADD_FAN, [](wxWindow* parent, AddFanDialogData& data) {
    return RunLayoutDialog<ui::CAddFanDlg>(parent, data);
  });
  dialogs.Register<FanOrFixedQuantityDialogData>(
      IDD_FAN_OR_FIXED_QUANTITY, [](wxWindow* parent, FanOrFixedQuantityDialogData& data) {
        return RunLayoutDialog<ui::CFanOrFixQDlg>(parent, data);
      });
  dialogs.Register<FanDataDialogSession>(
      IDD_FAN_DATA, [](wxWindow* parent, FanDataDialogSession& data) {
        // kFanDataDeleted has to reach the caller for the same reason.
        return RunLayoutDialogWith<ui::CFanDataDlg>(parent, data, kFanDataDeleted);
      });
  // One function serves these ids and tells them apart by the id it is given. Each callback
  // captures its own copy, since the loop variable is gone by the time it runs.
  for (unsigned id : {IDD_PAGE_SETUP, IDD_COLUMNS, IDD_ACTIVE_COLUMNS})
    dialogs.RegisterUntyped(id, [id](wxWindow* parent, DialogDataRef data) {
      return ui::DoTableViewDialog(id, data, parent);
    });
}

}  // namespace galv
