#pragma once
// The curve editor (dialog 134 over FanCurveDialogData): the curve's names, its air densities
// and frequencies and, for a fan of the model, the fans in parallel and in series, above two
// pages: "Table" with the point grid (CFanCurveGrid), "Graphics" with the plot of the points
// (CFanCurveGraph). The rules are the headless editor's (fan_curve_editor.h): the window reads
// its edits into a working copy of the data, calls them and shows the result. A density or
// frequency edit that loses the focus moves the points by the fan laws (model mode) at once;
// buttons 1064 and 1065 load a curve from a fan-curve file or save this one into it.
//
// The caller's data is written only when the dialog closes with OK (and the change state after
// the remove button, which closes it with kRemoveCurve); Cancel leaves it as it was.
//
// Cases: tests/ui/fan_curve_editor_test.cpp.
#include <filesystem>

#include "windowkit/layout_dialog.h"
#include "fancurves/ui/fan_law_edits.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_editor.h"

namespace galv {
class CSTabCtrl;
}

namespace galv::ui {

class CFanCurveGraph;
class CFanCurveGrid;

class CFanCurveDlg : public CLayoutDialog {
 public:
  // Control ids of the layout.
  enum : unsigned {
    IDC_COMMENTS = 1002,
    IDC_NAME = 1006,
    IDC_SETTING = 1007,
    IDC_REMOVE_CURVE = 1010,
    IDC_POINT_GRID = 1033,
    IDC_FANS_IN_PARALLEL = 1034,
    IDC_FANS_IN_SERIES = 1035,
    IDC_LOAD_FROM_FILE = 1064,
    IDC_SAVE_TO_FILE = 1065,
    IDC_FAN_COUNTS_NOTE = 1211,
    IDC_TABLE_NOTE = 1213,
    IDC_PARALLEL_LABEL = 1214,
    IDC_SERIES_LABEL = 1215,
    IDC_GRAPH = 1585,
    IDC_TABS = 1928,
  };
  // The dialog's result when the curve was removed.
  static constexpr int kRemoveCurve = 1010;

  CFanCurveDlg(wxWindow* parent, FanCurveDialogData& data);

  bool TransferDataToWindow() override;
  // Reads every edit (refused: message, focus on the edit, false).
  bool TransferDataFromWindow() override;

  const FanCurveDialogData& Working() const { return working_; }
  CFanCurveGrid* Grid() const { return grid_; }
  CFanCurveGraph* Graph() const { return graph_; }
  CSTabCtrl* Tabs() const { return tabs_; }

 private:
  void OnOK(wxCommandEvent& event);
  void OnRemoveCurve(wxCommandEvent& event);
  void OnLoadFromFanFile(wxCommandEvent& event);
  void OnSaveToFanFile(wxCommandEvent& event);
  // A density or frequency edit lost the focus.
  void OnFanLawEditLeft(FanLawField field);
  bool ReadFanLawEdits();
  void ShowFanLawEdits();
  // The points changed: grid and graph show them again.
  void ShowPoints();
  // Every button first stores the grid's pending edit; a refused one keeps the focus there.
  bool CommitGrid();
  // The file dialog of the exchange; false when cancelled.
  bool BrowseFanFile(std::filesystem::path& path, bool save);

  FanCurveDialogData& data_;
  FanCurveDialogData working_;
  CFanCurveGrid* grid_ = nullptr;
  CFanCurveGraph* graph_ = nullptr;
  CSTabCtrl* tabs_ = nullptr;
};

}  // namespace galv::ui
