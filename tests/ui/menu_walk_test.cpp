// Every menu item of every kind of window, chosen as a user chooses it: an item that is on must
// do something a user can see (open a dialog or a window, bring one forward, change the model,
// the view or its own mark, ask for a file, or say why not); the commands this version does not
// have must be off. The items that end the session (Close Window, Close, Exit) come last.
// Then every item of the windows a user types values into, chosen with a value being typed: it
// finds the value stored when it reaches the window, unless it acts on the typing itself.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/fan_area.h"
#include "document/junction_area.h"
#include "document/template_area.h"
#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "windowkit/shell_view.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/update_batch.h"
#include "fancurves/fanfile_doc.h"
#include "platform/dao/dao_database.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_module.h"
#include "platform/resources/resource_tables.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/grid_view.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_view_window.h"
#include "schematic/ui/schematic_window.h"
#include "schematic/schematic_view.h"
#include "view3d/ui/view3d_window.h"
#include "windowkit/view_kind.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/document_state.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

// ---- what the menus hold ---------------------------------------------------------------------

struct MenuEntry {
  int id = 0;  // the window system's id (WxId of the command)
  std::string label;
  bool checkable = false;
};

void CollectEntries(wxMenu& menu, std::vector<MenuEntry>& entries) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    if (wxMenu* sub = item->GetSubMenu()) {
      CollectEntries(*sub, entries);
      continue;
    }
    entries.push_back({item->GetId(), item->GetItemLabelText().utf8_string(), item->IsCheckable()});
  }
}

std::vector<MenuEntry> Entries(wxMenuBar& bar) {
  std::vector<MenuEntry> entries;
  for (size_t i = 0; i < bar.GetMenuCount(); ++i) CollectEntries(*bar.GetMenu(i), entries);
  return entries;
}

bool Is(int id, unsigned command) { return id == WxId(command); }

bool IsOneOf(int id, std::initializer_list<unsigned> commands) {
  return std::any_of(commands.begin(), commands.end(), [id](unsigned c) { return Is(id, c); });
}

// Off in this edition: the contaminants view gives way to the fire contaminants view while the
// fire feature is on.
bool IsNotBuilt(int id) { return IsOneOf(id, {ID_VIEW_CONTAMINANTS}); }

// One mark of a group: choosing it sets its mark whatever it was. The schematic's axis views and
// the 3-D view's parameters, axes, projections, colour modes and group modes, and the fire
// results' modes are such groups.
bool IsOneOfAGroup(int id) {
  return IsOneOf(id, {ID_GROUP_MODE_ALL,
                      ID_GROUP_MODE_STATUS,
                      ID_GROUP_MODE_ACTIVE,
                      ID_AXIS_PLAN,
                      ID_AXIS_LONG,
                      ID_AXIS_CROSS,
                      ID_VISUAL_GROUP_MODE_ALL,
                      ID_VISUAL_GROUP_MODE_STATUS,
                      ID_VISUAL_GROUP_MODE_ACTIVE,
                      ID_VISUAL_AXIS_PLAN,
                      ID_VISUAL_AXIS_LONG,
                      ID_VISUAL_AXIS_CROSS,
                      ID_VISUAL_PERSPECTIVE,
                      ID_VISUAL_PARALLEL,
                      ID_COLOR_MODE0,
                      ID_COLOR_MODE1,
                      ID_COLOR_MODE3,
                      ID_FIRE_RESULT_MODE0,
                      ID_FIRE_RESULT_MODE1,
                      ID_FIRE_RESULT_MODE2}) ||
         // The schematic's edit modes.
         IsOneOf(id, {ID_MODE_SELECT, ID_MODE_ADD_JUNCTION, ID_MODE_ADD_BRANCH, ID_MODE_FAN_FIXEDQ,
                      ID_MODE_ADD_LABEL, ID_MODE_CONTAMINANT, ID_MODE_ZOOM_WINDOW, ID_MODE_DELETE,
                      ID_MODE_EDIT, ID_MODE_JOIN, ID_MODE_ROTATE}) ||
         (id >= WxId(ID_SHOW_NO_PARAMETER) && id <= WxId(ID_SHOW_DIFFUSIVITY)) ||
         // 33139 to 33160: the parameters' items and the second ids of their buttons.
         (id >= WxId(ID_VISUAL_SHOW_PRESSURE_DROP) &&
          id <= WxId(ID_VISUAL_SHOW_PRESSURE_DROP) + 21);
}

// Check items that ask in a dialog first: the walk cancels the dialog, and the mark stays as it
// was.
bool AsksFirst(int id) { return IsOneOf(id, {ID_SHOW_DUAL_PARAMETERS}); }

// Items that do nothing by their own rules: in the 3-D view, Two Parameters (no mode of that
// view: it is on, never ticked and changes nothing) and Delete Branches while nothing is selected
// or picked there; in the fire contaminants table, Edit Fire Contaminant and Delete Fire
// Contaminants while no row is selected (both are always on); in both drawings, Fume Front Data
// and Heat and Contaminant Data, which are always on and open nothing where the model has no fire
// results of the branch.
bool DoesNothingThere(int id, unsigned kind) {
  if ((kind == IDR_VISUAL || kind == IDR_SCHEMATIC) &&
      IsOneOf(id, {ID_SHOW_FUME_FRONT, ID_SHOW_HEAT_CONTAM}))
    return true;
  return (kind == IDR_VISUAL && IsOneOf(id, {ID_VISUAL_SHOW_PARAM11, 33159, ID_DELETE_BRANCHES})) ||
         (kind == IDR_SORVACONTAMINANTS &&
          IsOneOf(id, {ID_SORVA_CONTAMINANT_EDIT, ID_SORVA_CONTAMINANT_DELETE}));
}

// The items that end what the walk looks at; chosen last, in this order.
bool EndsTheSession(int id) { return IsOneOf(id, {ID_WINDOW_CLOSE, ID_FILE_CLOSE, ID_APP_EXIT}); }

// The view commands and the kinds of window they bring forward.
const std::map<int, unsigned>& ViewKinds() {
  static const std::map<int, unsigned> kinds = {
      {WxId(ID_VIEW_MODEL_INFORMATION), IDR_MODELTYPE},
      {WxId(ID_VIEW_BRANCH_INPUT), IDR_BRANCHINPUT},
      {WxId(ID_VIEW_BRANCH_TEMPLATE), IDR_BRANCHTEMPLATE},
      {WxId(ID_VIEW_JUNCTION_DATA), IDR_JUNCTIONS},
      {WxId(ID_VIEW_FAN_INPUT), IDR_FANINPUT},
      {WxId(ID_VIEW_FIXED_QUANTITIES), IDR_FIXEDQ},
      {WxId(ID_VIEW_BRANCH_RESULTS), IDR_BRANCHRESULTS},
      {WxId(ID_VIEW_FAN_RESULTS), IDR_FANRESULTS},
      {WxId(ID_VIEW_SCHEMATIC), IDR_SCHEMATIC},
      {WxId(ID_VIEW_3D), IDR_VISUAL},
      {WxId(ID_SORVA_CONTAMINANTS_VIEW), IDR_SORVACONTAMINANTS}};
  return kinds;
}

bool IsRecentFile(int id) {
  return id >= WxId(ID_FILE_MRU_FILE1) && id < WxId(ID_FILE_MRU_FILE1) + int(ID_FILE_MRU_COUNT);
}

std::string ClipboardText() {
  if (!wxTheClipboard->Open()) return std::string();
  wxTextDataObject data;
  const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return got ? data.GetText().utf8_string() : std::string();
}

void SetClipboardText(const std::string& text) {
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
  wxTheClipboard->Close();
}

// ---- the kinds of window -----------------------------------------------------------------------

struct WindowCase {
  const char* name;
  // The model's window of this kind (0: the fan-curve file's; IDR_MAINFRAME: none, no document).
  unsigned kind;
  // A cell that Paste may fill: its column and a value the column takes (none: Paste stays off).
  const char* pasteColumn;
  const char* pasteText;
};

// gtest names a case by its window.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

const WindowCase kWindows[] = {
    {"MainFrameWithoutModel", IDR_MAINFRAME, nullptr, nullptr},
    {"ModelInformation", IDR_MODELTYPE, nullptr, nullptr},
    {"BranchInput", IDR_BRANCHINPUT, nullptr, nullptr},
    {"BranchTemplates", IDR_BRANCHTEMPLATE, nullptr, nullptr},
    {"Junctions", IDR_JUNCTIONS, "X Coord", "123.5"},
    {"FanInput", IDR_FANINPUT, "Motor Power", "55"},
    {"FixedQuantities", IDR_FIXEDQ, "Fixed Quantity", "11"},
    {"BranchResults", IDR_BRANCHRESULTS, nullptr, nullptr},
    {"FanResults", IDR_FANRESULTS, nullptr, nullptr},
    {"Contaminants", IDR_CONTAMINANTS, "Emission Rate", "0.2"},
    {"FireContaminants", IDR_SORVACONTAMINANTS, nullptr, nullptr},
    {"Schematic", IDR_SCHEMATIC, nullptr, nullptr},
    {"ThreeDView", IDR_VISUAL, nullptr, nullptr},
    {"FanCurveFile", 0, nullptr, nullptr},
};

// ---- what a user can see -----------------------------------------------------------------------

// The state of the program a choice may change.
struct Trace {
  size_t dialogs = 0;
  int fileDialogs = 0;
  std::set<wxWindow*> topWindows;
  std::set<wxWindow*> frames;
  wxWindow* activeFrame = nullptr;
  size_t documents = 0;
  // Per document: changes written, modified, undo and redo counts, the file's time of writing.
  std::vector<long long> documentStates;
  std::vector<bool> bars;
  bool statusBar = false;
  std::string clipboard;
  std::vector<int> grid;  // zoom, rows, current cell, frozen columns, selected blocks
  int checked = -1;
  bool mainFrameClosing = false;

  bool operator==(const Trace&) const = default;
};

class MenuWalkTest : public ShellTest, public testing::WithParamInterface<WindowCase> {
 protected:
  // ---- the files -------------------------------------------------------------------------------

  // A metric mine with every table filled: the fan loop 1-2-3 (its closing branch stored against
  // its flow), a fixed quantity of 10 on its middle branch, a junction 4 that no branch uses and
  // a template.
  std::filesystem::path ModelPath() {
    const std::filesystem::path path = dir_ / "walk.gmd";
    if (std::filesystem::exists(path)) return path;
    BranchTestModel model;
    const BranchTestModel::Loop loop = model.AddFanLoop();
    model.AddJunctions(4, 4);
    {
      CUpdateBatch batch(model.doc());
      const std::int32_t fixedQ = model.doc().Fans().AddFixedQToBranch(loop.middle, 0);
      model.doc().Fans().SetFixedQCellText("Fixed Quantity", fixedQ, "10");
      const std::int32_t drift = model.doc().Templates().NewTemplateFromBranch(-1, true);
      model.doc().Templates().SetTemplateCellText("Template Name", drift, "Drift");
    }
    EXPECT_TRUE(model.doc().OnSaveDocument(path));
    return path;
  }
  std::filesystem::path CurveFilePath() {
    const std::filesystem::path path = dir_ / "walk.fdb";
    if (!std::filesystem::exists(path))
      MakeMetricFanCurveFile(
          path, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}, {"20", "2.5", "70", "", ""}}},
                 {"Beta", "25 deg", "", {{"10", "2", "70", "", ""}}}});
    return path;
  }

  // ---- the window --------------------------------------------------------------------------------

  // Opens the document (when it is not open) and the window of the case; the window's frame, or
  // null for the main frame without a document.
  CChildFrame* OpenWindow(const WindowCase& c) {
    if (c.kind == IDR_MAINFRAME) return nullptr;
    if (App().GetDocuments().empty()) {
      files_.openAnswers.push_back(c.kind == 0 ? CurveFilePath() : ModelPath());
      Command(ID_FILE_OPEN);
      if (App().GetDocuments().size() != 1) return nullptr;
    }
    CDocumentBase& document = *App().GetDocuments().front();
    for (CChildFrame* frame : App().GetFrames(document))
      if (frame->GetView() && (c.kind == 0 || frame->GetView()->GetViewKind() == c.kind)) {
        frame->Activate();
        Pump();
        return frame;
      }
    if (c.kind == IDR_CONTAMINANTS) {
      // Its View command is off while the fire feature is on: opened from its template, as the
      // command would open it.
      App().GetTemplates().Find(IDR_CONTAMINANTS)->CreateFrame(Frame(), document);
    } else if (c.kind != 0 && c.kind != IDR_MODELTYPE) {
      for (const auto& [command, kind] : ViewKinds())
        if (kind == c.kind) Command(command);
    }
    Pump();
    for (CChildFrame* frame : App().GetFrames(document))
      if (frame->GetView() && (c.kind == 0 || frame->GetView()->GetViewKind() == c.kind))
        return frame;
    return nullptr;
  }

  // A model opened for the walk: simulated, and with one change to undo.
  void PrepareModel() {
    auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    if (doc == nullptr) return;
    Command(ID_EXECUTE_SIMULATION);
    CUpdateBatch batch(*doc);
    doc->Junctions().SetJunctionCellText("Y Coord", 4, "77");
  }

  // The window of the case while it is open.
  bool WindowOpen() {
    for (CDocumentBase* document : App().GetDocuments())
      for (CChildFrame* frame : App().GetFrames(*document))
        if (frame == window_ && !frame->IsBeingDeleted()) return true;
    return false;
  }
  ui::CKTRGridWindow* Grid() {
    if (!WindowOpen() || window_->GetView() == nullptr) return nullptr;
    return dynamic_cast<ui::CKTRGridWindow*>(window_->GetView()->GetViewWindow());
  }

  // ---- the state ---------------------------------------------------------------------------------

  Trace TakeTrace(int id) {
    Trace trace;
    trace.dialogs = shownDialogs.size();
    trace.fileDialogs = files_.openAsked + files_.saveAsked + files_.pickAsked;
    CMainFrame* main = App().GetMainFrame();
    trace.mainFrameClosing = main == nullptr || main->IsBeingDeleted();
    for (wxWindow* window : wxTopLevelWindows)
      if (window->IsShown() && !window->IsBeingDeleted()) trace.topWindows.insert(window);
    for (CDocumentBase* document : App().GetDocuments()) {
      for (CChildFrame* frame : App().GetFrames(*document)) trace.frames.insert(frame);
      AppendDocumentState(*document, trace.documentStates);
      // A save of a document that has no changes writes its file all the same.
      std::error_code error;
      const auto written = std::filesystem::last_write_time(document->GetPathName(), error);
      trace.documentStates.push_back(error ? -1 : written.time_since_epoch().count());
    }
    trace.documents = App().GetDocuments().size();
    if (trace.mainFrameClosing) return trace;
    trace.activeFrame = main->GetActiveChild();
    for (unsigned bar : {unsigned(IDR_MAINFRAME), unsigned(IDR_FILTERBAR),
                         unsigned(CMainFrame::kBranchResultsFilterBar)})
      trace.bars.push_back(main->IsBarShown(bar));
    trace.statusBar = main->GetStatusBar() && main->GetStatusBar()->IsShown();
    trace.clipboard = ClipboardText();
    if (ui::CKTRGridWindow* grid = Grid()) {
      int row = 0, col = 0;
      grid->GetCurrentCell(row, col);
      trace.grid = {grid->View().GetZoom(), grid->GetNumberRows(), row, col};
      if (auto* table = dynamic_cast<CKTRGridView*>(&grid->View()))
        trace.grid.push_back(table->GetFrozenCols());
      for (const wxGridBlockCoords& block : grid->GetSelectedBlocks())
        for (int edge :
             {block.GetTopRow(), block.GetLeftCol(), block.GetBottomRow(), block.GetRightCol()})
          trace.grid.push_back(edge);
    }
    wxFrame& menuFrame = MenuFrame();
    if (wxMenuBar* bar = menuFrame.GetMenuBar()) {
      menuFrame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
      if (wxMenuItem* item = bar->FindItem(id); item && item->IsCheckable())
        trace.checked = item->IsChecked() ? 1 : 0;
    }
    return trace;
  }

  // The windows the choice opened close again, the window of the case comes back to the front,
  // and the bars it hid show again.
  void Settle(const Trace& before) {
    CMainFrame* main = App().GetMainFrame();
    if (main == nullptr || main->IsBeingDeleted()) return;
    std::vector<wxWindow*> opened;
    for (wxWindow* window : wxTopLevelWindows)
      if (window != main && window->IsShown() && !before.topWindows.count(window))
        opened.push_back(window);
    for (wxWindow* window : opened) window->Close(true);
    Pump();
    for (CDocumentBase* document : App().GetDocuments())
      for (CChildFrame* frame : App().GetFrames(*document))
        if (!before.frames.count(frame)) frame->Close(true);
    Pump();
    if (WindowOpen()) window_->Activate();
    if (!main->IsBarShown(IDR_MAINFRAME)) Command(ID_VIEW_TOOLBAR);
    if (main->GetStatusBar() && !main->GetStatusBar()->IsShown()) Command(ID_VIEW_STATUS_BAR);
    Pump();
  }

  // Gets the program ready for the item: a value on the clipboard (Copy replaces it, Paste
  // reads it into a cell that takes it), results that are current (the contaminants' rates
  // take values only then).
  void Prepare(int id) {
    if (Is(id, ID_EDIT_COPY)) SetClipboardText("nothing copied yet");
    // Delete Branches deletes the selected branches: the schematic's first branch is selected
    // (with nothing selected the command does nothing).
    if (Is(id, ID_DELETE_BRANCHES) && WindowOpen() && window_->GetView() != nullptr) {
      if (auto* schematic = dynamic_cast<ui::CSchematicWindow*>(window_->GetView())) {
        bool first = true;
        schematic->GetSchematicView().Branches().ForEach([&](BranchRecord& record) {
          record.view.selected = first;
          first = false;
        });
      }
    }
    if (!Is(id, ID_EDIT_PASTE)) return;
    const WindowCase& c = GetParam();
    ui::CKTRGridWindow* grid = Grid();
    auto* view = grid ? dynamic_cast<CKTRGridView*>(&grid->View()) : nullptr;
    if (view == nullptr || c.pasteColumn == nullptr) return;
    if (view->GetDoc().IsModifiedSinceSimulation()) {
      Command(ID_EXECUTE_SIMULATION);
      Settle(TakeTrace(0));
    }
    grid->ClearSelection();
    grid->SetCurrentCell(1, view->FindColumnByName(c.pasteColumn));
    SetClipboardText(c.pasteText);
  }

  // What the choice of one item must show.
  void CheckEffect(const MenuEntry& entry, const Trace& before, const Trace& after) {
    const auto view = ViewKinds().find(entry.id);
    if (view != ViewKinds().end()) {
      // A view comes to the front: opened, or brought forward when it is open.
      auto* active = dynamic_cast<CChildFrame*>(App().GetMainFrame()->GetActiveChild());
      ASSERT_NE(active, nullptr);
      ASSERT_NE(active->GetView(), nullptr);
      EXPECT_EQ(active->GetView()->GetViewKind(), view->second);
      return;
    }
    if (IsRecentFile(entry.id) && after.documents == before.documents &&
        after.dialogs == before.dialogs) {
      // The file is open already: its document's first window comes to the front.
      CDocumentBase* document = App().GetDocuments().front();
      EXPECT_EQ(App().GetMainFrame()->GetActiveChild(), App().GetFrames(*document).front());
      return;
    }
    if (entry.checkable && AsksFirst(entry.id)) {
      EXPECT_GT(after.dialogs, before.dialogs) << "\"" << entry.label << "\" asked nothing";
      EXPECT_EQ(after.checked, before.checked)
          << "the mark of \"" << entry.label << "\" changed though its dialog was cancelled";
      return;
    }
    if (entry.checkable) {
      EXPECT_EQ(after.checked, IsOneOfAGroup(entry.id) ? 1 : 1 - before.checked)
          << "the mark of \"" << entry.label << "\" does not follow the choice";
      CheckButtonMatchesItem(entry);
      return;
    }
    EXPECT_FALSE(before == after) << "\"" << entry.label << "\" changed nothing a user can see";
  }

  // A check item with a button on the main tool bar: the button shows the item's mark.
  void CheckButtonMatchesItem(const MenuEntry& entry) {
    CMainFrame* main = App().GetMainFrame();
    auto* bar = dynamic_cast<wxAuiToolBar*>(main->GetBar(IDR_MAINFRAME));
    if (bar == nullptr || bar->FindTool(entry.id) == nullptr) return;
    wxIdleEvent idle;
    bar->ProcessWindowEvent(idle);
    wxFrame& menuFrame = MenuFrame();
    menuFrame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = menuFrame.GetMenuBar()->FindItem(entry.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(bar->GetToolToggled(entry.id), item->IsChecked())
        << "the button of \"" << entry.label << "\" shows another state than its item";
  }

  // The keys of the item in the window on the screen, as its frame's key table gives them.
  std::vector<wxAcceleratorEntry> KeysOf(const MenuEntry& entry) {
    const unsigned table =
        window_ != nullptr ? window_->GetTemplate().GetResourceId() : unsigned(IDR_MAINFRAME);
    std::vector<wxAcceleratorEntry> keys;
    for (const GalvResAccelerator& key : LoadResAccelerators(table)) {
      wxAcceleratorEntry parsed;
      if (WxId(key.command) == entry.id && parsed.FromString(wxString::FromUTF8(key.keys)))
        keys.push_back(parsed);
    }
    return keys;
  }

  // Presses each key of an item that is off, as a user does, with the focus in the window of
  // the case: nothing may change.
  void PressKeysOfAnItemThatIsOff(const MenuEntry& entry) {
    for (const wxAcceleratorEntry& key : KeysOf(entry)) {
      const std::string name = key.ToString().utf8_string();
      // The keys reach the window of the case once it is active and its view has the focus.
      if (window_ != nullptr) {
        window_->Activate();
        if (window_->GetView() != nullptr) {
          EXPECT_TRUE(FocusOn(*window_->GetView()->GetViewWindow())) << name;
        }
      } else {
        CMainFrame& main = Frame();
        if (!main.IsActive()) main.Raise();
        EXPECT_TRUE(PumpUntil([&] { return main.IsActive(); })) << name;
      }
      Pump();
      const Trace before = TakeTrace(entry.id);
      int modifiers = wxMOD_NONE;
      if (key.GetFlags() & wxACCEL_CTRL) modifiers |= wxMOD_CONTROL;
      if (key.GetFlags() & wxACCEL_SHIFT) modifiers |= wxMOD_SHIFT;
      if (key.GetFlags() & wxACCEL_ALT) modifiers |= wxMOD_ALT;
      wxUIActionSimulator().Char(key.GetKeyCode(), modifiers);
      // The key is in the program's hands once the X server answered the simulator; what it
      // caused is done when the windows have settled.
      galv::test::Settle();
      EXPECT_TRUE(before == TakeTrace(entry.id))
          << name << " did something though \"" << entry.label << "\" is off";
      Settle(before);
      ++keysPressed_;
    }
  }

  // Chooses the items that end the session: Close Window, then Close, then Exit, each on the
  // window of the case (opened again when an earlier one closed it).
  void EndTheSession(const std::vector<MenuEntry>& ends) {
    for (const MenuEntry& entry : ends) {
      SCOPED_TRACE(entry.label);
      if (!App().GetMainFrame()) return;
      const WindowCase& c = GetParam();
      if (c.kind != IDR_MAINFRAME) {
        window_ = OpenWindow(c);
        ASSERT_NE(window_, nullptr);
        // A document that has nothing to save closes without a question.
        Command(ID_FILE_SAVE);
        Pump();
      }
      ASSERT_TRUE(CanChoose(entry.id)) << entry.label << " is off";
      const Trace before = TakeTrace(entry.id);
      Command(entry.id);
      Pump();
      const Trace after = TakeTrace(entry.id);
      if (Is(entry.id, ID_WINDOW_CLOSE))
        EXPECT_FALSE(after.frames.count(window_)) << "the window stayed";
      else if (Is(entry.id, ID_FILE_CLOSE))
        EXPECT_EQ(after.documents, before.documents - 1);
      else
        EXPECT_TRUE(after.mainFrameClosing);
      EXPECT_EQ(after.dialogs, before.dialogs) << "a question without a reason";
    }
  }

  CChildFrame* window_ = nullptr;
  int keysPressed_ = 0;
};

TEST_P(MenuWalkTest, EveryItemThatIsOnIsHandledAndTheCommandsNotBuiltAreOff) {
  const WindowCase& c = GetParam();
  Start();
  // The generic print dialogs of wxWidgets, not the toolkit's: the test answers them like any
  // other dialog.
  wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
  // The application's printer, made at the start with the toolkit's settings, made anew with
  // theirs: every print starts from it, and the toolkit's settings would bring up its own dialog.
  App().GetPrintData() = wxPrintData();
  if (c.kind != IDR_MAINFRAME) {
    window_ = OpenWindow(c);
    ASSERT_NE(window_, nullptr);
    if (c.kind != 0) PrepareModel();
    window_->Activate();
    Pump();
  }
  {
    // The 3-D view's picture comes from OpenGL (the toolkit's picture of it is blank).
    CShellView* view = window_ != nullptr ? window_->GetView() : nullptr;
    auto* visual =
        view != nullptr ? dynamic_cast<ui::CVisualWindow*>(view->GetViewWindow()) : nullptr;
    const wxImage picture = visual != nullptr ? visual->ReadPicture() : wxImage();
    if (c.kind == IDR_VISUAL) {
      ASSERT_NE(visual, nullptr);
      EXPECT_TRUE(picture.IsOk()) << "the 3-D view drew no picture";
    }
    SaveSnapshot(&Frame(), std::string("menu-walk-") + c.name, {visual, &picture});
  }
  CloseUnscriptedDialogs();

  wxFrame& menuFrame = MenuFrame();
  ASSERT_NE(menuFrame.GetMenuBar(), nullptr);
  const std::vector<MenuEntry> entries = Entries(*menuFrame.GetMenuBar());
  std::vector<MenuEntry> ends;
  std::vector<std::string> off;
  int chosen = 0;
  for (const MenuEntry& entry : entries) {
    SCOPED_TRACE(entry.label);
    if (EndsTheSession(entry.id)) {
      ends.push_back(entry);
      continue;
    }
    // The toolkit's own colour chooser runs a loop of its own that no test can answer.
    if (Is(entry.id, ID_BACKGROUND_COLORS) && c.kind == IDR_VISUAL) continue;
    // So does its font chooser, which is not among the program's windows either (the
    // schematic's dialog test catches it as it opens).
    if (Is(entry.id, ID_LABEL_FONT) && c.kind == IDR_SCHEMATIC) continue;
    if (window_ != nullptr) window_->Activate();
    Pump();
    const bool on = CanChoose(entry.id);
    if (IsNotBuilt(entry.id)) {
      EXPECT_FALSE(on) << "\"" << entry.label << "\" is on though it is not built";
      continue;
    }
    if (!on) {
      off.push_back(entry.label);
      // Mended fault: a key ran its command though the command was off (Ctrl+Z undid the model
      // from the read-only Branch Results, whose Undo is greyed; Ctrl+H opened Replace there).
      PressKeysOfAnItemThatIsOff(entry);
      continue;
    }
    Prepare(entry.id);
    const Trace before = TakeTrace(entry.id);
    Command(entry.id);
    Pump();
    if (DoesNothingThere(entry.id, c.kind))
      EXPECT_TRUE(before == TakeTrace(entry.id)) << "\"" << entry.label << "\" changed something";
    else
      CheckEffect(entry, before, TakeTrace(entry.id));
    Settle(before);
    ++chosen;
  }
  std::ostringstream left;
  for (const std::string& label : off) left << " \"" << label << "\"";
  std::cout << c.name << ": " << chosen << " items chosen; off in this state:" << left.str() << "; "
            << keysPressed_ << " of their keys pressed\n";
  EXPECT_GT(chosen, 3);
  std::sort(ends.begin(), ends.end(), [](const MenuEntry& a, const MenuEntry& b) {
    const auto rank = [](int id) {
      return Is(id, ID_WINDOW_CLOSE) ? 0 : Is(id, ID_FILE_CLOSE) ? 1 : 2;
    };
    return rank(a.id) < rank(b.id);
  });
  EndTheSession(ends);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfWindow, MenuWalkTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- every item with a value being typed -------------------------------------------------------

// The commands that act on what is being typed: they find it not stored, and Undo takes it back.
// Only the fan-curve file, which keeps no undo steps, has one (its window's case has no kind);
// in the model's windows Undo and Redo find the value stored, as every command does, and act on
// the undo stack.
bool ActsOnTheTyping(const WindowCase& c, int id) { return c.kind == 0 && Is(id, ID_EDIT_UNDO); }

// Sees a command as the window of the case receives it, before any handler of the window (the
// handler bound last is asked first), and asks then whether the value typed is stored. Bound as
// a handler of its own, it leaves the window with it.
class CommandProbe : public wxEvtHandler {
 public:
  CommandProbe(int id, std::function<bool()> stored) : id_(id), stored_(std::move(stored)) {}
  void OnMenu(wxCommandEvent& event) {
    if (event.GetId() == id_ && !storedWhenRun) storedWhenRun = stored_();
    event.Skip();
  }
  // Unset while the command has not reached the window.
  std::optional<bool> storedWhenRun;

 private:
  int id_;
  std::function<bool()> stored_;
};

class TypedValueWalkTest : public MenuWalkTest {
 protected:
  void SetUp() override {
    MenuWalkTest::SetUp();
    ASSERT_TRUE(GetParam().kind == IDR_MODELTYPE || GetParam().kind == IDR_BRANCHINPUT ||
                GetParam().kind == 0);
  }

  // The case's window opened on a model prepared for the walk, printing through the generic
  // dialogs the test answers, and the questions asked meanwhile answered as a user does.
  void OpenForTheWalk() {
    Start();
    wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
    App().GetPrintData() = wxPrintData();
    window_ = OpenWindow(GetParam());
    ASSERT_NE(window_, nullptr);
    if (GetParam().kind != 0) PrepareModel();
    CloseUnscriptedDialogs();
  }

  // Types a new value where the case types, the focus left in it, as a user does.
  void TypeValue() {
    ++count_;
    if (GetParam().kind == IDR_MODELTYPE) {
      typed_ = "T" + std::to_string(count_);
      auto* form = dynamic_cast<ui::CModelViewWindow*>(window_->GetView());
      ASSERT_NE(form, nullptr);
      auto* title = dynamic_cast<wxTextCtrl*>(form->FindWindow(WxId(model_view_ids::kTitle)));
      ASSERT_NE(title, nullptr);
      ASSERT_TRUE(FocusOn(*title)) << "the title did not get the keyboard";
      title->SelectAll();
      wxUIActionSimulator().Text(typed_.c_str());
      ASSERT_TRUE(PumpUntil([&] { return title->GetValue().utf8_string() == typed_; }))
          << title->GetValue();
      return;
    }
    // A curve's comment, or a resistance that reads back as typed; a value refused: a curve's
    // setting longer than a setting may be, or a resistance that is no number.
    const bool curves = GetParam().kind == 0;
    if (refuse_)
      typed_ = curves ? "twenty-five characters!!!" : "abc";
    else
      typed_ = curves ? "C" + std::to_string(count_) : "1." + std::to_string(count_) + "1";
    ui::CKTRGridWindow* grid = Grid();
    ASSERT_NE(grid, nullptr);
    auto& view = dynamic_cast<CKTRGridView&>(grid->View());
    ASSERT_GT(view.GetRowCount(), 0);
    record_ = view.m_rowRecordIDs[0];
    // Escape on what the command before left being typed (an item that is off).
    if (grid->IsEditing()) grid->CancelEdit();
    ASSERT_TRUE(FocusOn(*grid)) << "the table did not get the keyboard";
    grid->SetCurrentCell(
        1, view.FindColumnByName(curves ? (refuse_ ? "Fan Setting" : "Comments") : "Resistance"));
    Pump();
    wxUIActionSimulator().Text(typed_.c_str());
    ASSERT_TRUE(PumpUntil([&] { return grid->IsEditing() && grid->GetEditText() == typed_; }))
        << grid->GetEditText();
  }
  // The query of the value where the case types.
  std::string ValueQuery() const {
    switch (GetParam().kind) {
      case IDR_MODELTYPE: return "SELECT Title FROM ModelInfo";
      case IDR_BRANCHINPUT:
        return "SELECT Resistance FROM BranchData WHERE BranchID = " + std::to_string(record_);
      default:
        return "SELECT Comments FROM FanCurveData WHERE FanCurveID = " + std::to_string(record_);
    }
  }
  // Whether the document holds the value typed.
  bool Stored() {
    CDocumentBase* document = App().GetDocuments().empty() ? nullptr : App().GetDocuments()[0];
    CDaoDatabase* db = nullptr;
    if (auto* model = dynamic_cast<CGalvwinDoc*>(document)) db = model->GetDatabase();
    if (auto* curves = dynamic_cast<CFanfileDoc*>(document)) db = curves->GetDatabase();
    return db != nullptr && QueryText(*db, ValueQuery()) == typed_;
  }
  // Whether the window still shows the value as typed (in its field, in the cell's editor).
  bool StillTyped() {
    if (GetParam().kind == IDR_MODELTYPE) {
      auto* form = dynamic_cast<ui::CModelViewWindow*>(window_->GetView());
      auto* title = dynamic_cast<wxTextCtrl*>(form->FindWindow(WxId(model_view_ids::kTitle)));
      return title->GetValue().utf8_string() == typed_;
    }
    return Grid()->IsEditing() && Grid()->GetEditText() == typed_;
  }
  // Chooses the item as a user does, with the probe on the window of the case; whether the
  // value was stored when the command reached the window (unset: it never did).
  std::optional<bool> ChooseProbed(const MenuEntry& entry) {
    CommandProbe probe(entry.id, [this] { return Stored(); });
    window_->GetView()->GetViewWindow()->Bind(wxEVT_MENU, &CommandProbe::OnMenu, &probe);
    std::string refusal;
    EXPECT_TRUE(ChooseAsUser(entry.id, refusal)) << refusal;
    Pump();
    return probe.storedWhenRun;
  }

  std::string typed_;
  std::int32_t record_ = 0;
  int count_ = 0;
  bool refuse_ = false;  // TypeValue types a value the window refuses
};

TEST_P(TypedValueWalkTest, EveryItemFindsTheValueBeingTypedStoredUnlessItActsOnTheTyping) {
  const WindowCase& c = GetParam();
  OpenForTheWalk();
  if (HasFatalFailure()) return;
  const std::vector<MenuEntry> entries = Entries(*MenuFrame().GetMenuBar());
  std::vector<MenuEntry> ends;
  std::vector<std::string> off;
  int chosen = 0;
  for (const MenuEntry& entry : entries) {
    SCOPED_TRACE(entry.label);
    if (EndsTheSession(entry.id)) {
      ends.push_back(entry);
      continue;
    }
    ASSERT_TRUE(WindowOpen());
    window_->Activate();
    TypeValue();
    if (!CanChoose(entry.id)) {
      off.push_back(entry.label);
      continue;
    }
    const Trace before = TakeTrace(entry.id);
    const std::optional<bool> stored = ChooseProbed(entry);
    ASSERT_TRUE(stored.has_value()) << "\"" << entry.label << "\" never reached the window";
    if (ActsOnTheTyping(c, entry.id)) {
      EXPECT_FALSE(*stored) << "\"" << entry.label << "\" stored the value it acts on";
      EXPECT_FALSE(StillTyped()) << "\"" << entry.label << "\" left the typing";
      EXPECT_FALSE(Stored());
    } else {
      EXPECT_TRUE(*stored) << "\"" << entry.label << "\" ran without the value being typed";
    }
    Settle(before);
    ++chosen;
  }
  std::ostringstream left;
  for (const std::string& label : off) left << " \"" << label << "\"";
  std::cout << c.name << ": " << chosen
            << " items chosen with a value being typed; off:" << left.str() << "\n";
  EXPECT_GT(chosen, 10);
  // In the fan-curve file's list Redo waits while a value is being typed.
  if (c.kind == 0) {
    EXPECT_NE(std::find(off.begin(), off.end(), "Redo"), off.end());
  }

  // Close Window, Close and Exit: the value is stored, and the question, answered Yes, saves it.
  std::sort(ends.begin(), ends.end(), [](const MenuEntry& a, const MenuEntry& b) {
    const auto rank = [](int id) {
      return Is(id, ID_WINDOW_CLOSE) ? 0 : Is(id, ID_FILE_CLOSE) ? 1 : 2;
    };
    return rank(a.id) < rank(b.id);
  });
  for (const MenuEntry& entry : ends) {
    SCOPED_TRACE(entry.label);
    window_ = OpenWindow(c);
    ASSERT_NE(window_, nullptr);
    CDocumentBase* document = window_->GetDocument();
    ASSERT_NE(document, nullptr);
    const std::filesystem::path file = document->GetPathName();
    TypeValue();
    const bool asks = !Is(entry.id, ID_WINDOW_CLOSE) || App().GetFrames(*document).size() == 1;
    if (asks) AnswerNextDialog(wxID_YES);
    const std::size_t dialogs = shownDialogs.size();
    const std::optional<bool> stored = ChooseProbed(entry);
    ASSERT_TRUE(stored.has_value()) << "\"" << entry.label << "\" never reached the window";
    EXPECT_TRUE(*stored) << "\"" << entry.label << "\" ran without the value being typed";
    if (asks) {
      EXPECT_EQ(shownDialogs.size(), dialogs + 1) << "no question";
      EXPECT_EQ(QueryFileText(file, ValueQuery()), typed_);
    }
  }
  EXPECT_EQ(App().GetMainFrame(), nullptr);
}

// The windows a user types values into: the form (its title), Branch Input (row 1's resistance),
// the fan-curve file (row 1's comments).
INSTANTIATE_TEST_SUITE_P(EachWindowTypedInto, TypedValueWalkTest,
                         testing::Values(kWindows[1], kWindows[2], kWindows[13]),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- every item with a value refused -----------------------------------------------------------

class RefusedValueWalkTest : public TypedValueWalkTest {
 protected:
  void SetUp() override {
    TypedValueWalkTest::SetUp();
    refuse_ = true;
  }
};

// A value the table refuses stops every item, whichever way it is chosen, but the one that acts on
// the typing: the refusal shows once, the command never reaches the window, and the value stays
// typed to be mended. The commands the tables run themselves (Print, Find, Columns, Copy, Paste,
// Add, Find Branch, Add Branches from Template ...) are stopped where every command is, before
// they reach the window.
TEST_P(RefusedValueWalkTest, EveryItemStopsAtTheValueRefusedUnlessItActsOnTheTyping) {
  const WindowCase& c = GetParam();
  // The refusal is answered as a user answers it.
  OpenForTheWalk();
  if (HasFatalFailure()) return;
  std::string refusal;
  std::vector<std::string> off;
  int chosen = 0;
  for (const MenuEntry& entry : Entries(*MenuFrame().GetMenuBar())) {
    SCOPED_TRACE(entry.label);
    ASSERT_TRUE(WindowOpen()) << "a value refused did not keep the window";
    window_->Activate();
    TypeValue();
    if (!CanChoose(entry.id)) {
      off.push_back(entry.label);
      continue;
    }
    const Trace before = TakeTrace(entry.id);
    const std::optional<bool> stored = ChooseProbed(entry);
    if (ActsOnTheTyping(c, entry.id)) {
      EXPECT_TRUE(stored.has_value()) << "\"" << entry.label << "\" never reached the window";
      EXPECT_FALSE(StillTyped()) << "\"" << entry.label << "\" left the typing";
      EXPECT_EQ(shownDialogs.size(), before.dialogs);
    } else {
      EXPECT_FALSE(stored.has_value()) << "\"" << entry.label << "\" ran on a value refused";
      EXPECT_TRUE(StillTyped()) << "\"" << entry.label << "\" left the value refused";
      ASSERT_EQ(shownDialogs.size(), before.dialogs + 1) << "\"" << entry.label << "\"";
      if (refusal.empty()) refusal = shownDialogs.back().message;
      EXPECT_EQ(shownDialogs.back().message, refusal);
      EXPECT_EQ(App().GetDocuments().size(), before.documents);
    }
    Settle(before);
    ++chosen;
  }
  std::ostringstream left;
  for (const std::string& label : off) left << " \"" << label << "\"";
  std::cout << c.name << ": " << chosen << " items chosen with a value refused (\"" << refusal
            << "\"); off:" << left.str() << "\n";
  EXPECT_GT(chosen, 10);
}

INSTANTIATE_TEST_SUITE_P(EachTableTypedInto, RefusedValueWalkTest,
                         testing::Values(kWindows[2], kWindows[13]),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
