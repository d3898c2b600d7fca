#pragma once
// The main frame: the parent of every view's frame. It owns the bars and switches them to the
// kind of the view that becomes active (SwitchToolbar), brings a view of a kind forward or opens
// one (the View commands), and offers the accessors through which the views fill and read the
// combo bars and the fire-result bars.
//
// Bars (docked panes, names kept in the saved layout):
//   main tool bar       the tool bar of the current view kind (resource = the kind)
//   schematic bars      tool bars 116 and 204, level bar 115 with the group list 117
//   3-D bars            tool bar 296, level bar 179 with the group list 117
//   filter bars         resource 124 with the group list 165, one for the branch input table and
//                       one for the branch results table
//   fire-result bars    layouts 180 (schematic) and 182 (3-D view), docked at the right
// Status bar: four panes (text, "results out of date", caps lock, num lock), or five with a
// second text pane while the schematic or the 3-D view is active.
//
// The view commands are on while a document is active and its kind of view is built (the
// contaminants view's is off while the fire feature is on: the fire contaminants view takes its
// place); the fire simulation's commands this version does not run stay off.
//
// Buttons and lists of the bars reach the active view (see shell_view.h). A button is on as the
// update handlers of its command leave it, the same handlers as its menu item's; a button whose
// command none of them answers is off. Tests: tests/ui/main_frame_bars_test.cpp,
// tests/ui/tool_bar_states_test.cpp and tests/ui/application_test.cpp.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/mdi.h>
#include <wx/weakref.h>

#include "windowkit/view_bars.h"

class wxAuiToolBar;
class wxConfigBase;

namespace galv {

class CComboBar;
class CResultBar;

class CMainFrame : public wxMDIParentFrame, public IViewBars {
 public:
  CMainFrame();
  ~CMainFrame() override;
  // Creates the window with its bars and status bar; false when a bar could not be made.
  bool Create();

  // ---- View switching ------------------------------------------------------------------------
  // Shows the bars of view kind `kind` (with its fire-result bar when showResultBar) and hides
  // those of the current kind; nothing when kind is current.
  void SwitchToolbar(unsigned kind, bool showResultBar);
  unsigned GetCurrentViewKind() const { return currentKind_; }
  // Bars 115, 116, 179, 204 and 296: shown when hidden and hidden when shown; other ids nothing.
  void ToggleBar(unsigned barId) override;
  bool IsBarVisible(unsigned barId) const override;
  // The fire-simulation feature flag: on from the frame's creation.
  bool IsSorvaEnabled() const { return sorvaEnabled_; }
  // Brings forward the first view of that kind on the active document, or opens a frame with
  // one from its template, once what was typed into the document's views is stored; nothing
  // without an active document or when a typed value was refused.
  void ActivateOrCreateView(unsigned templateId);
  // The caption: the application's title and the active document's title.
  void UpdateFrameTitle();

  // ---- Status bar ----------------------------------------------------------------------------
  void SetStatusText(const wxString& text);
  // Pane 1 while it is a text pane (five panes); otherwise nothing.
  void SetStatusText2(const wxString& text);
  void SetParameterStatusText(const std::string& text) override;
  // Pane 0 returns to the idle message ("Ready").
  void ShowIdleText();
  // A window becomes active: when another window put the texts there, pane 0 returns to the
  // idle message and pane 1 (five panes) is emptied, for the window to show its own.
  void FollowStatusOwner(wxWindow& window);
  // What the panes show now (tests).
  wxString GetStatusPaneText(int pane) const;
  int GetStatusPaneCount() const;

  // ---- Combo bars ----------------------------------------------------------------------------
  void FillSchematicGroupCombo(const std::vector<std::string>& names, int selection) override;
  int GetSchematicGroupSel() const override;
  void FillVisualGroupCombo(const std::vector<std::string>& names, int selection) override;
  int GetVisualGroupSel() const override;
  void FillBranchInputGroupCombo(const std::vector<std::string>& names, int selection);
  int GetBranchInputGroupSel() const;
  int SetBranchInputGroupSel(int index);
  void FillBranchResultsGroupCombo(const std::vector<std::string>& names, int selection);
  int GetBranchResultsGroupSel() const;

  // ---- Fire-result bars (result_bar.h says what each does) -------------------------------
  int GetSchematicResultKindSel() const override;
  int GetSchematicResultParamSel() const override;
  int SetSchematicResultParamSel(int index) override;
  int SetSchematicResultKindSel(int index) override;
  int GetSchematicResultModeSel() const override;
  int SetSchematicResultModeSel(int index) override;
  int GetSchematicResultTime() override;
  int SetSchematicResultTime(int index) override;
  void FillSchematicTimeSteps(int count, int step, const std::string& units) override;
  int GetSchematicTimeSteps(int& count, int& step) const;
  void SetSchematicResultMode(int mode) override;
  int GetVisualResultKindSel() const override;
  int GetVisualResultParamSel() const override;
  int SetVisualResultParamSel(int index) override;
  int SetVisualResultKindSel(int index) override;
  int GetVisualResultModeSel() const override;
  int SetVisualResultModeSel(int index) override;
  int GetVisualResultTime() override;
  int SetVisualResultTime(int index) override;
  void FillVisualTimeSteps(int count, int step, const std::string& units) override;
  void SetVisualResultMode(int mode) override;
  void ShowVisualResultBar(bool show) override;
  CResultBar& GetSchematicResultBar() const { return *schematicResults_; }
  CResultBar& GetVisualResultBar() const { return *visualResults_; }

  // ---- Folders -------------------------------------------------------------------------------
  // The program folder (the fire kernel, its templates and the help documents are there) and the
  // folder of the model last opened or created (the fire run writes its files there).
  const std::filesystem::path& GetProgramFolder() const { return programFolder_; }
  void SetProgramFolder(const std::filesystem::path& folder) { programFolder_ = folder; }
  const std::filesystem::path& GetModelFolder() const { return modelFolder_; }
  void SetModelFolder(const std::filesystem::path& folder) { modelFolder_ = folder; }

  // ---- Bars ------------------------------------------------------------------------------------
  wxAuiManager& GetAuiManager() { return manager_; }
  // The pane of a bar by its id (100 the main tool bar; 115, 116, 124 branch input, 125 the
  // branch results filter bar, 179, 180, 182, 204, 296); null for other ids.
  wxWindow* GetBar(unsigned barId) const;
  bool IsBarShown(unsigned barId) const;
  // Where the bars are docked, kept under "Toolbars" of the configuration.
  void SaveBarState(wxConfigBase& config);
  void LoadBarState(wxConfigBase& config);

  // The pane id of the branch results filter bar (both filter bars share resource 124).
  static constexpr unsigned kBranchResultsFilterBar = 125;

 private:
  struct Bar {
    unsigned id;
    wxWindow* window;
  };
  bool CreateBars();
  bool AddComboBar(unsigned paneId, unsigned resourceId, unsigned comboId, CComboBar*& bar);
  void AddToolbarPane(wxWindow* bar, unsigned paneId, unsigned captionId, bool anySide);
  void ShowBar(unsigned barId, bool show);
  void HideBarsOfKind(unsigned kind);
  void ShowBarsOfKind(unsigned kind, bool showResultBar);
  void SetStatusLayout(int panes);
  void UpdateIndicators();
  void ForwardToActiveView(wxEvent& event);

  // An update of a bar's button that no view, document, frame or the application answers leaves
  // the button grey: a click on it would do nothing.
  bool TryAfter(wxEvent& event) override;
  // Whether the update's object and id are a bar and one of its buttons.
  bool IsBarButton(const wxObject* object, int id) const;

  void OnClose(wxCloseEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnViewCommand(wxCommandEvent& event);
  void OnNewWindow(wxCommandEvent& event);
  void OnCloseWindow(wxCommandEvent& event);
  void OnViewToolbar(wxCommandEvent& event);
  void OnViewStatusBar(wxCommandEvent& event);
  void OnUpdateViewToolbar(wxUpdateUIEvent& event);
  void OnUpdateViewStatusBar(wxUpdateUIEvent& event);
  void OnUpdateViewCommand(wxUpdateUIEvent& event);
  void OnUpdateNeedsActiveView(wxUpdateUIEvent& event);

  wxAuiManager manager_;
  std::vector<Bar> bars_;
  wxAuiToolBar* mainToolbar_ = nullptr;
  CComboBar* schematicLevelBar_ = nullptr;
  CComboBar* visualLevelBar_ = nullptr;
  CComboBar* branchInputFilterBar_ = nullptr;
  CComboBar* branchResultsFilterBar_ = nullptr;
  std::unique_ptr<CResultBar> schematicResults_;
  std::unique_ptr<CResultBar> visualResults_;
  unsigned currentKind_;
  int statusPanes_ = 0;
  // The window whose texts the status bar shows (the last one activated).
  wxWeakRef<wxWindow> statusOwner_;
  bool sorvaEnabled_ = false;
  std::filesystem::path programFolder_;
  std::filesystem::path modelFolder_;
  wxString title_;
};

}  // namespace galv
