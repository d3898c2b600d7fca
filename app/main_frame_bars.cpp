// The main frame's bars: creation, switching with the view kind, toggles, the saved layout and
// the accessors of the combo bars and the fire-result bars.
#include <wx/aui/auibar.h>
#include <wx/confbase.h>
#include <wx/panel.h>

#include "app/app_strings.h"
#include "app/combo_bar.h"
#include "app/main_frame.h"
#include "windowkit/resource_ui.h"
#include "app/result_bar.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"

namespace galv {

namespace {

// Shared by the main tool bar and the tool bars made in the loop of CreateBars, so that they look
// and drag alike.
constexpr long kToolbarStyle =
    wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | wxAUI_TB_PLAIN_BACKGROUND;
// SaveBarState and LoadBarState must use the same key, and changing it abandons the layouts
// already saved. The leading slash makes it absolute, so the current path of the config object
// does not matter.
const char* const kLayoutKey = "/Toolbars/Layout";

// The saved layout finds its panes by these names, so a bar's id has to stay the same between
// releases. A bar with id 200 is stored as "bar200"; renumbered to 201, it would no longer match
// its saved entry.
wxString PaneName(unsigned barId) { return wxString::Format("bar%u", barId); }

// The bars the user may show and hide with the views' bar commands.
constexpr unsigned kToggleBars[] = {IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR,
                                    IDR_VISUAL_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2,
                                    IDR_VISUAL_TOOLBAR};

// The main tool bar, the filter bars and the fire-result bars are not in the list. ToggleBar
// therefore ignores them, and IsBarVisible answers false for them even while they are shown.
bool IsToggleBar(unsigned barId) {
  return std::find(std::begin(kToggleBars), std::end(kToggleBars), barId) != std::end(kToggleBars);
}

}  // namespace

// Registers the bar twice: with manager_, which lays it out, and in bars_, where GetBar looks it
// up by id. ShowBar and IsBarShown go through both, so a bar missing from either cannot be
// switched.
void CMainFrame::AddToolbarPane(wxWindow* bar, unsigned paneId, unsigned captionId, bool anySide) {
  wxAuiPaneInfo info;
  info.Name(PaneName(paneId))
      .Caption(wxString::FromUTF8(LoadResString(captionId)))
      .ToolbarPane()
      .Top()
      .Row(anySide ? 0 : 1)
      .Gripper();
  // ToolbarPane() sets the docking flags back to their defaults, so this restriction has to follow
  // it. It keeps the wide combo bars out of the vertical docks at the sides.
  if (!anySide) info.LeftDockable(false).RightDockable(false);
  manager_.AddPane(bar, info);
  bars_.push_back({paneId, bar});
}

// paneId and resourceId differ only for the branch results' filter bar: it is built from the same
// IDR_FILTERBAR layout as the branch input's, but needs an id of its own to have a separate pane
// name and entry in bars_. The caller's pointer is set before the check, so after false it points
// to an incomplete bar without a pane.
bool CMainFrame::AddComboBar(unsigned paneId, unsigned resourceId, unsigned comboId,
                             CComboBar*& bar) {
  bar = new CComboBar(this, resourceId, comboId);
  if (!bar->IsComplete()) return false;
  AddToolbarPane(bar, paneId, IDS_BAR_GROUP_FILTER, false);
  return true;
}

// Returns false at the first tool bar or combo bar that cannot be made; the bars before it are
// then already registered. Nothing here calls manager_.Update(), so the panes are laid out by a
// later update.
bool CMainFrame::CreateBars() {
  // In the order the bars dock: the main tool bar, the schematic's tool bars and level bar, the
  // three-dimensional view's level bar and tool bar, the two filter bars.
  mainToolbar_ = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kToolbarStyle);
  // The tools are loaded before the pane is added, because AddPane takes the bar's size at that
  // moment as the pane's best size.
  if (!LoadResToolbarInto(*mainToolbar_, IDR_MAINFRAME)) return false;
  AddToolbarPane(mainToolbar_, IDR_MAINFRAME, IDS_BAR_MAIN_TOOLBAR, true);
  const struct {
    unsigned id;
    unsigned caption;
  } toolbars[] = {{IDR_SCHEMATIC_TOOLBAR, IDS_BAR_SCHEMATIC_TOOLBAR},
                  {IDR_SCHEMATIC_TOOLBAR2, IDS_BAR_SCHEMATIC_TOOLBAR2},
                  {IDR_VISUAL_TOOLBAR, IDS_BAR_VISUAL_TOOLBAR}};
  for (const auto& toolbar : toolbars) {
    auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kToolbarStyle);
    if (!LoadResToolbarInto(*bar, toolbar.id)) return false;
    AddToolbarPane(bar, toolbar.id, toolbar.caption, true);
  }
  if (!AddComboBar(IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_LEVELBAR, IDC_LEVEL_GROUP_COMBO,
                   schematicLevelBar_) ||
      !AddComboBar(IDR_VISUAL_LEVELBAR, IDR_VISUAL_LEVELBAR, IDC_LEVEL_GROUP_COMBO,
                   visualLevelBar_) ||
      !AddComboBar(IDR_FILTERBAR, IDR_FILTERBAR, IDC_FILTER_GROUP_COMBO, branchInputFilterBar_) ||
      !AddComboBar(kBranchResultsFilterBar, IDR_FILTERBAR, IDC_FILTER_GROUP_COMBO,
                   branchResultsFilterBar_))
    return false;

  // The fire-result bars; a bar whose layout cannot be made is left out.
  schematicResults_ = std::make_unique<CResultBar>(this, CResultBar::SchematicTraits());
  visualResults_ = std::make_unique<CResultBar>(this, CResultBar::VisualTraits());
  for (CResultBar* results : {schematicResults_.get(), visualResults_.get()}) {
    wxPanel* panel = results->GetPanel();
    // Without a panel the id never enters bars_, so ShowBar does nothing for it. The CResultBar
    // object stays all the same, and the result accessors at the end still have something to call.
    if (!panel) continue;
    const unsigned id =
        results == schematicResults_.get() ? IDD_SCHEMATIC_RESULTBAR : IDD_VISUAL_RESULTBAR;
    // The best size doubles as the minimum, so dragging the sash cannot squeeze the controls.
    // Without a close button the bar comes and goes only through ShowBar and a restored layout.
    manager_.AddPane(panel, wxAuiPaneInfo()
                                .Name(PaneName(id))
                                .Caption(wxString::FromUTF8(LoadResString(IDS_BAR_FIRE_RESULTS)))
                                .Right()
                                .CloseButton(false)
                                .BestSize(panel->GetBestSize())
                                .MinSize(panel->GetBestSize()));
    bars_.push_back({id, panel});
  }
  return true;
}

// Null for an id that was never registered, which ShowBar and IsBarShown rely on to skip bars that
// were left out.
wxWindow* CMainFrame::GetBar(unsigned barId) const {
  for (const Bar& bar : bars_)
    if (bar.id == barId) return bar.window;
  return nullptr;
}

// Reads the pane's state, which may run ahead of the screen until the next manager_.Update(). The
// cast is needed because GetPane is not a const method; nothing is changed through it.
bool CMainFrame::IsBarShown(unsigned barId) const {
  wxWindow* bar = GetBar(barId);
  return bar && const_cast<wxAuiManager&>(manager_).GetPane(bar).IsShown();
}

// Changes the pane's state only. The caller runs manager_.Update() once after its last change, so
// a whole set of bars is rearranged in one layout pass.
void CMainFrame::ShowBar(unsigned barId, bool show) {
  if (wxWindow* bar = GetBar(barId)) manager_.GetPane(bar).Show(show);
}

// Hides the old kind's bars, refills the main tool bar, shows the new kind's bars and then updates
// once. With an unchanged kind it returns at once, so showResultBar has no effect then. Bars of a
// kind are shown regardless of earlier toggles: a schematic level bar hidden with ToggleBar is
// back after a switch to IDR_VISUAL and then to IDR_SCHEMATIC.
void CMainFrame::SwitchToolbar(unsigned kind, bool showResultBar) {
  if (kind == currentKind_) return;
  HideBarsOfKind(currentKind_);
  LoadResToolbarInto(*mainToolbar_, kind);
  // The main tool bar is one window whose tools are exchanged, and its pane still holds the size
  // of the previous set until it is given the new one.
  manager_.GetPane(mainToolbar_).BestSize(mainToolbar_->GetBestSize());
  ShowBarsOfKind(kind, showResultBar);
  currentKind_ = kind;
  manager_.Update();
}

// IDR_MODELTYPE hides more than ShowBarsOfKind shows for it, since ToggleBar can have brought such
// bars up in the meantime. A kind without a case leaves its bars alone, the main tool bar
// included, which ShowBarsOfKind shows again anyway.
void CMainFrame::HideBarsOfKind(unsigned kind) {
  switch (kind) {
    case IDR_BRANCHINPUT:
      ShowBar(IDR_MAINFRAME, false);
      ShowBar(IDR_FILTERBAR, false);
      break;
    case IDR_BRANCHRESULTS:
      ShowBar(IDR_MAINFRAME, false);
      ShowBar(kBranchResultsFilterBar, false);
      break;
    case IDR_MODELTYPE:
      for (unsigned bar : {IDR_MAINFRAME, IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR,
                           IDR_SCHEMATIC_TOOLBAR2, IDR_VISUAL_TOOLBAR})
        ShowBar(bar, false);
      break;
    case IDR_SCHEMATIC:
      for (unsigned bar : {IDR_MAINFRAME, IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR,
                           IDR_SCHEMATIC_TOOLBAR2, IDD_SCHEMATIC_RESULTBAR})
        ShowBar(bar, false);
      // The counterpart of the 5 in ShowBarsOfKind. Going from IDR_SCHEMATIC to IDR_VISUAL sets 4
      // and then 5; going to a table view leaves it at 4.
      SetStatusLayout(4);
      break;
    case IDR_VISUAL:
      for (unsigned bar :
           {IDR_MAINFRAME, IDR_VISUAL_LEVELBAR, IDR_VISUAL_TOOLBAR, IDD_VISUAL_RESULTBAR})
        ShowBar(bar, false);
      SetStatusLayout(4);
      break;
    default: break;
  }
}

void CMainFrame::ShowBarsOfKind(unsigned kind, bool showResultBar) {
  ShowBar(IDR_MAINFRAME, true);
  switch (kind) {
    case IDR_BRANCHINPUT: ShowBar(IDR_FILTERBAR, true); break;
    case IDR_BRANCHRESULTS: ShowBar(kBranchResultsFilterBar, true); break;
    case IDR_SCHEMATIC:
      for (unsigned bar : {IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2})
        ShowBar(bar, true);
      // When showResultBar is false the bar is not hidden here; it stays as HideBarsOfKind or a
      // restored layout left it.
      if (showResultBar) ShowBar(IDD_SCHEMATIC_RESULTBAR, true);
      SetStatusLayout(5);
      break;
    case IDR_VISUAL:
      for (unsigned bar : {IDR_VISUAL_LEVELBAR, IDR_VISUAL_TOOLBAR}) ShowBar(bar, true);
      if (showResultBar) ShowBar(IDD_VISUAL_RESULTBAR, true);
      SetStatusLayout(5);
      break;
    default: break;
  }
}

void CMainFrame::ToggleBar(unsigned barId) {
  if (!IsToggleBar(barId)) return;
  ShowBar(barId, !IsBarShown(barId));
  manager_.Update();
}

bool CMainFrame::IsBarVisible(unsigned barId) const {
  return IsToggleBar(barId) && IsBarShown(barId);
}

// Works while the visual view stays current, when SwitchToolbar would return early, and so updates
// the layout itself.
void CMainFrame::ShowVisualResultBar(bool show) {
  ShowBar(IDD_VISUAL_RESULTBAR, show);
  manager_.Update();
}

// The perspective string holds the place and the shown state of the panes. Flush writes it out now
// instead of when the config object is destroyed.
void CMainFrame::SaveBarState(wxConfigBase& config) {
  config.Write(kLayoutKey, manager_.SavePerspective());
  config.Flush();
}

// Call it after CreateBars, because LoadPerspective only applies entries to panes that already
// exist under the same names.
void CMainFrame::LoadBarState(wxConfigBase& config) {
  wxString layout;
  // With no entry or an empty one, the layout from CreateBars stands. The false postpones the
  // layout pass, so the caller has to see that manager_.Update() follows.
  if (config.Read(kLayoutKey, &layout) && !layout.empty()) manager_.LoadPerspective(layout, false);
  // A layout saved with another main tool bar keeps its place, not its size.
  manager_.GetPane(mainToolbar_).BestSize(mainToolbar_->GetBestSize());
}

// ---- Combo bars ---------------------------------------------------------------------------------

void CMainFrame::FillSchematicGroupCombo(const std::vector<std::string>& names, int selection) {
  // The combo bar accessors use their pointers unchecked, so they may be called only after
  // CreateBars has returned true.
  schematicLevelBar_->Fill(names, selection);
}
int CMainFrame::GetSchematicGroupSel() const { return schematicLevelBar_->GetSel(); }
void CMainFrame::FillVisualGroupCombo(const std::vector<std::string>& names, int selection) {
  visualLevelBar_->Fill(names, selection);
}
int CMainFrame::GetVisualGroupSel() const { return visualLevelBar_->GetSel(); }
void CMainFrame::FillBranchInputGroupCombo(const std::vector<std::string>& names, int selection) {
  branchInputFilterBar_->Fill(names, selection);
}
int CMainFrame::GetBranchInputGroupSel() const { return branchInputFilterBar_->GetSel(); }
// The result is 0 whatever the index, so it does not tell whether the selection changed.
int CMainFrame::SetBranchInputGroupSel(int index) {
  branchInputFilterBar_->SetSel(index);
  return 0;
}
void CMainFrame::FillBranchResultsGroupCombo(const std::vector<std::string>& names, int selection) {
  branchResultsFilterBar_->Fill(names, selection);
}
int CMainFrame::GetBranchResultsGroupSel() const { return branchResultsFilterBar_->GetSel(); }

// ---- Fire-result bars ---------------------------------------------------------------------------

int CMainFrame::GetSchematicResultKindSel() const { return schematicResults_->GetResultKindSel(); }
int CMainFrame::GetSchematicResultParamSel() const {
  return schematicResults_->GetResultParamSel();
}
int CMainFrame::SetSchematicResultParamSel(int index) {
  return schematicResults_->SetResultParamSel(index);
}
int CMainFrame::SetSchematicResultKindSel(int index) {
  return schematicResults_->SetResultKindSel(index);
}
int CMainFrame::GetSchematicResultModeSel() const { return schematicResults_->GetResultModeSel(); }
int CMainFrame::SetSchematicResultModeSel(int index) {
  return schematicResults_->SetResultModeSel(index);
}
int CMainFrame::GetSchematicResultTime() { return schematicResults_->GetResultTime(); }
int CMainFrame::SetSchematicResultTime(int index) {
  return schematicResults_->SetResultTime(index);
}
void CMainFrame::FillSchematicTimeSteps(int count, int step, const std::string& units) {
  schematicResults_->FillTimeSteps(count, step, units);
}
// count and step are outputs, handed by reference to the bar, whose own result is returned.
int CMainFrame::GetSchematicTimeSteps(int& count, int& step) const {
  return schematicResults_->GetTimeSteps(count, step);
}
void CMainFrame::SetSchematicResultMode(int mode) { schematicResults_->SetResultMode(mode); }
// The visual accessors mirror the schematic ones on a second CResultBar, the one built with
// VisualTraits.
int CMainFrame::GetVisualResultKindSel() const { return visualResults_->GetResultKindSel(); }
int CMainFrame::GetVisualResultParamSel() const { return visualResults_->GetResultParamSel(); }
int CMainFrame::SetVisualResultParamSel(int index) {
  return visualResults_->SetResultParamSel(index);
}
int CMainFrame::SetVisualResultKindSel(int index) {
  return visualResults_->SetResultKindSel(index);
}
int CMainFrame::GetVisualResultModeSel() const { return visualResults_->GetResultModeSel(); }
int CMainFrame::SetVisualResultModeSel(int index) {
  return visualResults_->SetResultModeSel(index);
}
int CMainFrame::GetVisualResultTime() { return visualResults_->GetResultTime(); }
int CMainFrame::SetVisualResultTime(int index) { return visualResults_->SetResultTime(index); }
void CMainFrame::FillVisualTimeSteps(int count, int step, const std::string& units) {
  visualResults_->FillTimeSteps(count, step, units);
}
void CMainFrame::SetVisualResultMode(int mode) { visualResults_->SetResultMode(mode); }

}  // namespace galv
