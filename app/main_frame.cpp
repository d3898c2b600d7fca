// The main frame: creation, closing, the view commands, the caption and the status bar.
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"

#include <wx/aui/auibar.h>
#include <wx/confbase.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include "app/app_strings.h"
#include "windowkit/child_frame.h"
#include "windowkit/lock_keys.h"
#include "windowkit/menu_update_on_show.h"
#include "app/doc_template.h"
#include "app/galvwin_app.h"
#include "windowkit/resource_ui.h"
#include "app/result_bar.h"
#include "app/combo_bar.h"
#include "windowkit/shell_view.h"
#include "windowkit/view_tab_switch.h"
#include "platform/text/format_string.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"

namespace galv {

namespace {

// The view commands and the templates whose views they bring forward.
struct ViewCommand {
  unsigned command;
  unsigned templateId;
};
constexpr ViewCommand kViewCommands[] = {
    {ID_VIEW_BRANCH_INPUT, IDR_BRANCHINPUT},  {ID_VIEW_BRANCH_TEMPLATE, IDR_BRANCHTEMPLATE},
    {ID_VIEW_JUNCTION_DATA, IDR_JUNCTIONS},   {ID_VIEW_FAN_INPUT, IDR_FANINPUT},
    {ID_VIEW_FIXED_QUANTITIES, IDR_FIXEDQ},   {ID_VIEW_BRANCH_RESULTS, IDR_BRANCHRESULTS},
    {ID_VIEW_FAN_RESULTS, IDR_FANRESULTS},    {ID_VIEW_MODEL_INFORMATION, IDR_MODELTYPE},
    {ID_VIEW_SCHEMATIC, IDR_SCHEMATIC},       {ID_VIEW_3D, IDR_VISUAL},
    {ID_VIEW_CONTAMINANTS, IDR_CONTAMINANTS}, {ID_SORVA_CONTAMINANTS_VIEW, IDR_SORVACONTAMINANTS},
};

// The views whose New Window opens another frame of their own kind; any other view's New Window
// opens a frame of its document's template.
constexpr unsigned kOwnKindNewWindow[] = {
    IDR_BRANCHINPUT, IDR_BRANCHTEMPLATE, IDR_FANINPUT, IDR_BRANCHRESULTS, IDR_FANRESULTS,
    IDR_JUNCTIONS,   IDR_SCHEMATIC,      IDR_VISUAL,   IDR_FIXEDQ,        IDR_CONTAMINANTS};

}  // namespace

CMainFrame::CMainFrame() : currentKind_(IDR_MAINFRAME) {}

CMainFrame::~CMainFrame() {
  manager_.UnInit();
  TheApp().ForgetMainFrame(this);
}

bool CMainFrame::Create() {
  title_ = wxString::FromUTF8(LoadResString(IDS_APP_TITLE));
  if (!wxMDIParentFrame::Create(nullptr, wxID_ANY, title_)) return false;
  std::vector<wxMenu*> recentFiles;
  if (wxMenuBar* menus = CreateResMenuBar(IDR_MAINFRAME, &recentFiles)) {
    SetMenuBar(menus);
    UpdateMenusAsTheyShow(*menus);
    TheApp().UseRecentFileMenus(recentFiles);
  }
  SetAcceleratorTable(CreateResAccelerators(IDR_MAINFRAME));
  manager_.SetManagedWindow(this);
  // 1-6: the tool bars and combo bars, then the status bar.
  if (!CreateBars()) return false;
  if (!CreateStatusBar(4)) return false;
  SetStatusLayout(4);
  ShowIdleText();
  // 7-8: the fire feature is on; its result bars start in fire-input mode.
  sorvaEnabled_ = true;
  for (auto* results : {schematicResults_.get(), visualResults_.get()}) {
    results->SetResultModeSel(0);
    results->SetResultTime(0);
    results->SetResultParamSel(0);
    results->SetResultMode(0);
  }
  manager_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("client").CenterPane());
  StoreBeforeWindowSwitch(*this);
  // 10: where the user left the bars.
  if (wxConfigBase* config = TheApp().GetConfig()) LoadBarState(*config);
  // 11: every bar but the main tool bar hides; the view that becomes active shows its own.
  for (const Bar& bar : bars_) ShowBar(bar.id, bar.id == IDR_MAINFRAME);
  manager_.Update();
  // 12: its size, given as its client's once the bars are in place. A frame given its whole size
  // before it shows waits under a window manager until the manager has told it its decorations,
  // and the toolkit lays it out meanwhile at 2 x 1 pixels: GTK's "gtk_distribute_natural_
  // allocation" critical, its notebook drawn at negative sizes and pixman's "Invalid rectangle"
  // reports at every start. With a manager's usual decorations it is about 1100 x 760 as before.
  SetClientSize(wxSize(1100, 690));

  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  for (const ViewCommand& view : kViewCommands) {
    Bind(wxEVT_MENU, &CMainFrame::OnViewCommand, this, WxId(view.command));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewCommand, this, WxId(view.command));
  }
  Bind(wxEVT_MENU, &CMainFrame::OnNewWindow, this, WxId(ID_WINDOW_NEW));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsActiveView, this, WxId(ID_WINDOW_NEW));
  Bind(wxEVT_MENU, &CMainFrame::OnCloseWindow, this, WxId(ID_WINDOW_CLOSE));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsActiveView, this, WxId(ID_WINDOW_CLOSE));
  Bind(wxEVT_MENU, &CMainFrame::OnViewToolbar, this, WxId(ID_VIEW_TOOLBAR));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewToolbar, this, WxId(ID_VIEW_TOOLBAR));
  Bind(wxEVT_MENU, &CMainFrame::OnViewStatusBar, this, WxId(ID_VIEW_STATUS_BAR));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewStatusBar, this, WxId(ID_VIEW_STATUS_BAR));
  auto forward = [this](wxCommandEvent& event) { ForwardToActiveView(event); };
  Bind(wxEVT_BUTTON, forward);
  Bind(wxEVT_TOGGLEBUTTON, forward);
  Bind(wxEVT_CHOICE, forward);
  // The wheel goes to the window under the mouse, never to the frame.
  Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent&) {});
  return true;
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // Ending the program is the user's action: a model that cannot be saved says so once, and
  // keeps the program running.
  FaultReportAction action;
  // A modified model is offered for saving; Cancel keeps the program running.
  if (event.CanVeto() && !TheApp().SaveAllModified()) {
    event.Veto();
    return;
  }
  if (wxConfigBase* config = TheApp().GetConfig()) SaveBarState(*config);
  TheApp().WriteConfiguration();
  TheApp().CloseAllDocuments();
  Destroy();
}

// ---- View commands ---------------------------------------------------------------------------

void CMainFrame::OnViewCommand(wxCommandEvent& event) {
  for (const ViewCommand& view : kViewCommands)
    if (event.GetId() == WxId(view.command)) ActivateOrCreateView(view.templateId);
}

void CMainFrame::ActivateOrCreateView(unsigned templateId) {
  auto* active = dynamic_cast<CChildFrame*>(GetActiveChild());
  if (!active || !active->GetDocument()) return;
  CDocumentBase& document = *active->GetDocument();
  for (CViewBase* view : document.GetViews()) {
    CShellView* shellView = CShellView::Of(view);
    if (shellView && shellView->GetViewKind() == templateId) {
      if (CChildFrame* frame = shellView->GetFrame()) frame->Activate();
      return;
    }
  }
  const CDocTemplate* docTemplate = TheApp().GetTemplates().Find(templateId);
  if (!docTemplate) return;
  if (!docTemplate->HasView()) {
    Host().MessageBox(FormatString1(LoadResString(IDS_VIEW_NOT_AVAILABLE), docTemplate->GetName()),
                      MB_OK | MB_ICONINFORMATION, IDS_VIEW_NOT_AVAILABLE);
    return;
  }
  docTemplate->CreateFrame(*this, document);
}

void CMainFrame::OnNewWindow(wxCommandEvent&) {
  auto* active = dynamic_cast<CChildFrame*>(GetActiveChild());
  if (!active || !active->GetView() || !active->GetDocument()) return;
  const unsigned kind = active->GetView()->GetViewKind();
  const CDocTemplate* docTemplate =
      TheApp().GetTemplates().Find(active->GetTemplate().GetResourceId());
  if (std::find(std::begin(kOwnKindNewWindow), std::end(kOwnKindNewWindow), kind) ==
      std::end(kOwnKindNewWindow))
    docTemplate = TheApp().GetDocumentTemplate(*active->GetDocument());
  if (docTemplate) docTemplate->CreateFrame(*this, *active->GetDocument());
}

void CMainFrame::OnCloseWindow(wxCommandEvent&) {
  if (wxMDIChildFrame* active = GetActiveChild()) active->Close();
}

void CMainFrame::OnUpdateNeedsActiveView(wxUpdateUIEvent& event) {
  event.Enable(GetActiveChild() != nullptr);
}

void CMainFrame::OnUpdateViewCommand(wxUpdateUIEvent& event) {
  // A view kind this version does not have stays off; with the fire feature on, the fire
  // contaminants view takes the place of the contaminants view.
  unsigned templateId = 0;
  for (const ViewCommand& view : kViewCommands)
    if (event.GetId() == WxId(view.command)) templateId = view.templateId;
  const CDocTemplate* docTemplate = TheApp().GetTemplates().Find(templateId);
  const bool replaced = templateId == IDR_CONTAMINANTS && sorvaEnabled_;
  event.Enable(GetActiveChild() != nullptr && docTemplate != nullptr && docTemplate->HasView() &&
               !replaced);
}

void CMainFrame::OnViewToolbar(wxCommandEvent&) {
  ShowBar(IDR_MAINFRAME, !IsBarShown(IDR_MAINFRAME));
  manager_.Update();
}

void CMainFrame::OnUpdateViewToolbar(wxUpdateUIEvent& event) {
  event.Check(IsBarShown(IDR_MAINFRAME));
}

void CMainFrame::OnViewStatusBar(wxCommandEvent&) {
  GetStatusBar()->Show(!GetStatusBar()->IsShown());
  SendSizeEvent();
}

void CMainFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event) {
  event.Check(GetStatusBar() && GetStatusBar()->IsShown());
}

bool CMainFrame::TryAfter(wxEvent& event) {
  if (wxMDIParentFrame::TryAfter(event)) return true;
  if (event.GetEventType() != wxEVT_UPDATE_UI ||
      !IsBarButton(event.GetEventObject(), event.GetId()))
    return false;
  static_cast<wxUpdateUIEvent&>(event).Enable(false);
  return true;
}

bool CMainFrame::IsBarButton(const wxObject* object, int id) const {
  for (const Bar& bar : bars_) {
    if (bar.window != object) continue;
    // A group list on a bar is no command: it answers to no update.
    auto* buttons = dynamic_cast<wxAuiToolBar*>(bar.window);
    wxAuiToolBarItem* tool = buttons != nullptr ? buttons->FindTool(id) : nullptr;
    return tool != nullptr && tool->GetWindow() == nullptr;
  }
  return false;
}

void CMainFrame::ForwardToActiveView(wxEvent& event) {
  auto* origin = dynamic_cast<wxWindow*>(event.GetEventObject());
  bool fromBar = false;
  for (const Bar& bar : bars_)
    fromBar = fromBar || (origin && (origin == bar.window || bar.window->IsDescendant(origin)));
  wxMDIChildFrame* active = GetActiveChild();
  if (!fromBar || !active) {
    event.Skip();
    return;
  }
  // A bar's button is a command of the view, as a menu item is.
  if (event.GetEventType() == wxEVT_BUTTON || event.GetEventType() == wxEVT_TOGGLEBUTTON) {
    wxCommandEvent command(wxEVT_MENU, event.GetId());
    command.SetEventObject(origin);
    command.SetInt(static_cast<wxCommandEvent&>(event).GetInt());
    active->ProcessWindowEventLocally(command);
    return;
  }
  // A group list's change carries the list's control id.
  if (auto* bar = dynamic_cast<CComboBar*>(origin->GetParent())) {
    wxCommandEvent choice(wxEVT_CHOICE, WxId(bar->GetComboId()));
    choice.SetEventObject(origin);
    choice.SetInt(static_cast<wxCommandEvent&>(event).GetInt());
    active->ProcessWindowEventLocally(choice);
    return;
  }
  active->ProcessWindowEventLocally(event);
}

// ---- Caption and status bar -------------------------------------------------------------------

void CMainFrame::UpdateFrameTitle() {
  wxString title = title_;
  auto* active = dynamic_cast<CChildFrame*>(GetActiveChild());
  if (active && active->GetDocument())
    title += " - " + wxString::FromUTF8(active->GetDocument()->GetTitle());
  if (GetTitle() != title) SetTitle(title);
}

void CMainFrame::SetStatusLayout(int panes) {
  wxStatusBar* status = GetStatusBar();
  if (!status) return;
  statusPanes_ = panes;
  auto widthOf = [status](unsigned id) {
    return status->GetTextExtent(wxString::FromUTF8(LoadResString(id))).GetWidth() + 16;
  };
  std::vector<int> widths;
  widths.push_back(-1);
  if (panes == 5) widths.push_back(-1);
  widths.push_back(widthOf(ID_INDICATOR_MODIFIED));
  widths.push_back(widthOf(ID_INDICATOR_CAPS));
  widths.push_back(widthOf(ID_INDICATOR_NUM));
  status->SetFieldsCount(panes, widths.data());
  // The panes after the first are the new layout's: a text the old layout left in one (the
  // indicator's words where the view's status now shows) would stay until overwritten.
  for (int pane = 1; pane < panes; ++pane) status->SetStatusText(wxString(), pane);
  UpdateIndicators();
}

void CMainFrame::SetStatusText(const wxString& text) {
  if (wxStatusBar* status = GetStatusBar()) {
    status->SetStatusText(text, 0);
    status->Refresh();
  }
}

void CMainFrame::SetStatusText2(const wxString& text) {
  if (statusPanes_ == 5) wxMDIParentFrame::SetStatusText(text, 1);
}

void CMainFrame::ShowIdleText() {
  SetStatusText(wxString::FromUTF8(LoadResString(IDS_IDLE_MESSAGE)));
}

void CMainFrame::FollowStatusOwner(wxWindow& window) {
  if (statusOwner_.get() == &window) return;
  statusOwner_ = &window;
  ShowIdleText();
  SetStatusText2(wxString());
}

void CMainFrame::SetParameterStatusText(const std::string& text) {
  SetStatusText2(wxString::FromUTF8(text));
}

wxString CMainFrame::GetStatusPaneText(int pane) const {
  wxStatusBar* status = GetStatusBar();
  return status && pane < status->GetFieldsCount() ? status->GetStatusText(pane) : wxString();
}

int CMainFrame::GetStatusPaneCount() const {
  return GetStatusBar() ? GetStatusBar()->GetFieldsCount() : 0;
}

void CMainFrame::UpdateIndicators() {
  wxStatusBar* status = GetStatusBar();
  if (!status || statusPanes_ < 4) return;
  const int first = statusPanes_ - 3;  // the modified, caps and num panes
  auto show = [status](int pane, bool on, unsigned id) {
    const wxString text = on ? wxString::FromUTF8(LoadResString(id)) : wxString();
    if (status->GetStatusText(pane) != text) status->SetStatusText(text, pane);
  };
  // The active view says whether the model changed since its last simulation.
  bool modified = false;
  if (wxMDIChildFrame* active = GetActiveChild()) {
    wxUpdateUIEvent update(WxId(ID_INDICATOR_MODIFIED));
    update.SetEventObject(this);
    modified =
        active->ProcessWindowEventLocally(update) && update.GetSetEnabled() && update.GetEnabled();
  }
  show(first, modified, ID_INDICATOR_MODIFIED);
  // The lock keys as the toolkit knows them: no request to the display in each idle pass.
  const LockKeys locks = CurrentLockKeys();
  show(first + 1, locks.capsLock, ID_INDICATOR_CAPS);
  show(first + 2, locks.numLock, ID_INDICATOR_NUM);
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  UpdateFrameTitle();
  UpdateIndicators();
  // The toolkit puts the menu bar of the active window on the screen in its idle pass, but the
  // pass after a new window's frame is made only brings that window to the front: without another
  // pass the menus of the window before stayed until the next event (a click on the new window).
  if (wxMDIChildFrame* active = GetActiveChild())
    if (wxMenuBar* menus = active->GetMenuBar(); menus != nullptr && !menus->IsShown())
      event.RequestMore();
  event.Skip();
}

}  // namespace galv
