#include "fancurves/ui/fan_curve_dlg.h"

#include <wx/sizer.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "windowkit/file_dialogs.h"
#include "windowkit/page_tab_ctrl.h"
#include "windowkit/window_shell.h"
#include "fancurves/curve_exchange.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/ui/fan_curve_graph.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fan_law_edits.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv::ui {

namespace {

void SetEditable(CLayoutDialog& dialog, unsigned id, bool editable) {
  if (auto* edit = dialog.Control<wxTextCtrl>(id)) edit->SetEditable(editable);
}

}  // namespace

CFanCurveDlg::CFanCurveDlg(wxWindow* parent, FanCurveDialogData& data)
    : CLayoutDialog(parent, IDD_FAN_CURVE), data_(data), working_(data) {
  if (!IsLoaded()) return;
  PrepareFanCurveEditor(working_);
  const bool fanFile = working_.fanFileMode;

  // 1. Fan-file mode: the curve stays at its measured values; no fan counts, no removal.
  //    Model mode: the actual values may change, the counts are the fan's.
  ShowControl(IDC_REMOVE_CURVE, !fanFile);
  if (!fanFile) FindWindow(WxId(IDC_REMOVE_CURVE))->Enable(working_.hasCurve);
  for (unsigned id : {IDC_PARALLEL_LABEL, IDC_SERIES_LABEL, IDC_FAN_COUNTS_NOTE,
                      IDC_FANS_IN_PARALLEL, IDC_FANS_IN_SERIES})
    ShowControl(id, !fanFile);
  SetEditable(*this, IDC_ACTUAL_DENSITY, !fanFile);
  SetEditable(*this, IDC_ACTUAL_FREQUENCY, !fanFile);
  // 2. The density's units.
  SetText(IDC_DENSITY_CAPTION, DensityCaption(working_.units));

  // 3. - 4. The pages, the grid and the graph in the places the layout keeps for them.
  tabs_ = new CSTabCtrl(this, wxID_ANY);
  ReplaceControl(IDC_TABS, tabs_);
  tabs_->SetMinSize(wxDefaultSize);
  grid_ = new CFanCurveGrid(this, working_.points, working_.units);
  ReplaceControl(IDC_POINT_GRID, grid_);
  grid_->SetMinSize(wxSize(-1, 390));
  graph_ = new CFanCurveGraph(this, working_, [this] { return tabs_->GetCurSel() == 1; });
  ReplaceControl(IDC_GRAPH, graph_);
  tabs_->InsertItem(0, "Table");
  tabs_->InsertItem(1, "Graphics");
  tabs_->AddControlToTab(grid_, 0);
  tabs_->AddControlToTab(FindWindow(WxId(IDC_TABLE_NOTE)), 0);
  tabs_->AddControlToTab(graph_, 1);
  tabs_->SetCurSel(0);
  tabs_->SetMinSize(wxSize(-1, tabs_->GetBestSize().GetHeight()));
  grid_->Initialize();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();

  Bind(wxEVT_BUTTON, &CFanCurveDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CFanCurveDlg::OnRemoveCurve, this, WxId(IDC_REMOVE_CURVE));
  Bind(wxEVT_BUTTON, &CFanCurveDlg::OnLoadFromFanFile, this, WxId(IDC_LOAD_FROM_FILE));
  Bind(wxEVT_BUTTON, &CFanCurveDlg::OnSaveToFanFile, this, WxId(IDC_SAVE_TO_FILE));
  const std::pair<unsigned, FanLawField> fanLawEdits[] = {
      {IDC_ORIGINAL_DENSITY, FanLawField::kDensity},
      {IDC_ACTUAL_DENSITY, FanLawField::kDensity},
      {IDC_ORIGINAL_FREQUENCY, FanLawField::kFrequency},
      {IDC_ACTUAL_FREQUENCY, FanLawField::kFrequency}};
  for (const auto& [id, field] : fanLawEdits)
    if (wxWindow* edit = FindWindow(WxId(id)))
      edit->Bind(wxEVT_KILL_FOCUS, [this, field = field](wxFocusEvent& event) {
        event.Skip();
        // After the focus has moved: a message box would fight the change of focus.
        CallAfter([this, field] { OnFanLawEditLeft(field); });
      });
}

// ---- exchange ----------------------------------------------------------------------------------

void CFanCurveDlg::ShowFanLawEdits() {
  if (working_.fanFileMode) {
    // The actual values show the original ones, which the curve keeps ("%5.3f").
    const std::string density = FormatFixed(working_.originalDensity, 3);
    SetText(IDC_ORIGINAL_DENSITY, density);
    SetText(IDC_ACTUAL_DENSITY, density);
  } else {
    // A dialog's doubles show 15 significant digits.
    SetText(IDC_ORIGINAL_DENSITY, FormatG(working_.originalDensity, 15));
    SetText(IDC_ACTUAL_DENSITY, FormatG(working_.actualDensity, 15));
  }
  SetText(IDC_ORIGINAL_FREQUENCY, FormatInt(working_.originalFrequency));
  SetText(IDC_ACTUAL_FREQUENCY, FormatInt(working_.actualFrequency));
}

bool CFanCurveDlg::TransferDataToWindow() {
  SetText(IDC_COMMENTS, working_.comments);
  SetText(IDC_NAME, working_.name);
  SetText(IDC_SETTING, working_.setting);
  SetText(IDC_FANS_IN_PARALLEL, FormatInt(working_.fansInParallel));
  SetText(IDC_FANS_IN_SERIES, FormatInt(working_.fansInSeries));
  ShowFanLawEdits();
  return true;
}

bool CFanCurveDlg::ReadFanLawEdits() {
  FanLawEditValues values;
  if (!ui::ReadFanLawEdits(*this, values)) return false;
  working_.originalDensity = values.originalDensity;
  working_.actualDensity = values.actualDensity;
  working_.originalFrequency = values.originalFrequency;
  working_.actualFrequency = values.actualFrequency;
  return true;
}

bool CFanCurveDlg::TransferDataFromWindow() {
  std::string comments, name, setting;
  std::int32_t parallel = working_.fansInParallel, series = working_.fansInSeries;
  if (!ReadText(IDC_COMMENTS, 50, comments) || !ReadText(IDC_NAME, 20, name) ||
      !ReadText(IDC_SETTING, 20, setting))
    return false;
  // The counts are the fan's, offered only in model mode.
  if (!working_.fanFileMode && (!ReadInt(IDC_FANS_IN_PARALLEL, 1, 20, parallel) ||
                                !ReadInt(IDC_FANS_IN_SERIES, 1, 20, series)))
    return false;
  if (!ReadFanLawEdits()) return false;
  working_.comments = comments;
  working_.name = name;
  working_.setting = setting;
  working_.fansInParallel = parallel;
  working_.fansInSeries = series;
  return true;
}

// ---- the fan laws ------------------------------------------------------------------------------

void CFanCurveDlg::ShowPoints() {
  grid_->RefreshPoints();
  graph_->Refresh();
}

void CFanCurveDlg::OnFanLawEditLeft(FanLawField field) {
  if (!IsShown()) return;
  // Every control is read, as on OK: a refused one is shown and nothing moves.
  if (!TransferDataFromWindow()) return;
  switch (OnFanLawValueEdited(working_, field)) {
    case FanLawEdit::kRefused:
      // The value taken back shows again.
      ShowFanLawEdits();
      return;
    case FanLawEdit::kRescaled: ShowPoints(); break;
    case FanLawEdit::kUnchanged: break;
  }
  // A curve of a fan-curve file stays at its original values: the read-only actual edit that
  // goes with the edit left shows the original value again. What was typed stays as typed.
  if (!working_.fanFileMode) return;
  if (field == FanLawField::kDensity)
    SetText(IDC_ACTUAL_DENSITY, FormatFixed(working_.originalDensity, 3));
  else
    SetText(IDC_ACTUAL_FREQUENCY, FormatInt(working_.originalFrequency));
}

// ---- buttons -----------------------------------------------------------------------------------

bool CFanCurveDlg::CommitGrid() {
  if (grid_->CommitCurrentCell()) return true;
  grid_->SetFocus();
  return false;
}

void CFanCurveDlg::OnOK(wxCommandEvent&) {
  if (!CommitGrid()) return;
  if (!TransferDataFromWindow()) return;
  if (!AcceptFanCurveEditor(working_)) return;
  data_ = working_;
  EndDialog(wxID_OK);
}

void CFanCurveDlg::OnRemoveCurve(wxCommandEvent&) {
  if (!CommitGrid()) return;
  if (!ConfirmRemoveFanCurve(working_)) return;
  data_.changed = working_.changed;
  EndDialog(kRemoveCurve);
}

bool CFanCurveDlg::BrowseFanFile(std::filesystem::path& path, bool save) {
  const FilePrompt prompt{LoadResString(IDS_FAN_FILE_DIALOG_TITLE),
                          "GalvPC 2002 Fan Curve Files (*.fdb)|*.fdb|All Files (*.*)|*", ".fdb",
                          save};
  return WindowShell().PromptForFile(prompt, path);
}

void CFanCurveDlg::OnLoadFromFanFile(wxCommandEvent&) {
  if (!CommitGrid()) return;
  std::filesystem::path path;
  if (!BrowseFanFile(path, false)) return;
  if (!LoadCurveFromFanFile(working_, path)) return;
  TransferDataToWindow();
  ShowPoints();
}

void CFanCurveDlg::OnSaveToFanFile(wxCommandEvent&) {
  if (!CommitGrid() || !TransferDataFromWindow()) return;
  std::filesystem::path path;
  if (!BrowseFanFile(path, true)) return;
  // Saving as a new curve takes the densities and frequencies the selection dialog showed.
  if (SaveCurveToFanFile(working_, path)) ShowFanLawEdits();
}

}  // namespace galv::ui
