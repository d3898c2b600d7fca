// The application object: the open documents, their frames, and the commands every document
// answers.
#include <algorithm>

#include <wx/filehistory.h>
#include <wx/fileconf.h>

#include "app/app_strings.h"
#include "windowkit/child_frame.h"
#include "windowkit/file_dialogs.h"
#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "app/settings_file.h"
#include "windowkit/shell_view.h"
#include "windowkit/view_command.h"
#include "windowkit/view_kind.h"
#include "windowkit/wx_ids.h"
#include "platform/dao/fault_reports.h"
#include "platform/text/format_string.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"

namespace galv {

namespace {
// Field n (0-based) of a document string: fields are separated by line feeds.
std::string DocumentStringField(unsigned id, int n) {
  const std::string text = LoadResString(id);
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  return text.substr(start, text.find('\n', start) - start);
}
constexpr int kFilterNameField = 3;
constexpr int kExtensionField = 4;
}  // namespace

// While a document saves or closes, the save dialog offers files of its kind, and the document
// may save into its own file.
class CGalvwinApp::SavingScope {
 public:
  SavingScope(CGalvwinApp& app, const CDocumentBase& document)
      : app_(app), before_(app.savingTemplate_), beforeDocument_(app.savingDocument_) {
    if (const CDocTemplate* docTemplate = app.GetDocumentTemplate(document))
      app.savingTemplate_ = docTemplate->GetResourceId();
    app.savingDocument_ = &document;
  }
  ~SavingScope() {
    app_.savingTemplate_ = before_;
    app_.savingDocument_ = beforeDocument_;
  }

 private:
  CGalvwinApp& app_;
  unsigned before_;
  const CDocumentBase* beforeDocument_;
};

CDocumentBase* CGalvwinApp::OpenDocumentFile(const std::filesystem::path& file,
                                             const std::string& extension) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(file, ec);
  // One document per file: a second working copy of one model would let two saves overwrite
  // each other.
  if (CDocumentBase* open = documents_.FindByPath(path)) {
    ActivateDocument(*open);
    return open;
  }
  const unsigned templateId =
      extension == "fdb" || extension == "fan" ? IDR_FANFILETYPE : IDR_MODELTYPE;
  IDocumentKind* kind = templates_.GetDocumentKind(templateId);
  const CDocTemplate* docTemplate = templates_.Find(templateId);
  if (!kind || !docTemplate) {
    Host().MessageBox(FormatString1(LoadResString(IDS_DOCUMENT_NOT_AVAILABLE), path.string()),
                      MB_OK | MB_ICONEXCLAMATION, IDS_DOCUMENT_NOT_AVAILABLE);
    return nullptr;
  }
  std::unique_ptr<CDocumentBase> document = kind->CreateDocument();
  if (!kind->OpenDocument(*document, path)) return nullptr;
  // A file opened as a new document (a legacy archive) is untitled until it is saved.
  if (document->GetPathName().empty()) NameUntitled(*document);
  CDocumentBase& added = documents_.Add(std::move(document), *docTemplate, *kind);
  AddToRecentFileList(path);
  return ShowInItsFirstWindow(added, *docTemplate);
}

CDocumentBase* CGalvwinApp::NewDocument(unsigned templateId) {
  IDocumentKind* kind = templates_.GetDocumentKind(templateId);
  const CDocTemplate* docTemplate = templates_.Find(templateId);
  if (!kind || !docTemplate) return nullptr;
  std::unique_ptr<CDocumentBase> document = kind->CreateDocument();
  if (!kind->NewDocument(*document)) return nullptr;
  NameUntitled(*document);
  CDocumentBase& added = documents_.Add(std::move(document), *docTemplate, *kind);
  return ShowInItsFirstWindow(added, *docTemplate);
}

CDocumentBase* CGalvwinApp::ShowInItsFirstWindow(CDocumentBase& document,
                                                 const CDocTemplate& docTemplate) {
  if (!mainFrame_ || docTemplate.CreateFrame(*mainFrame_, document) != nullptr) return &document;
  // The window was given up (its view could not read the model): the document closes with it.
  CloseDocument(document, false);
  return nullptr;
}

void CGalvwinApp::NameUntitled(CDocumentBase& document) {
  // "Untitled", then "Untitled2", "Untitled3" ...
  const int number = documents_.NextUntitledNumber();
  document.SetTitle(LoadResString(IDS_UNTITLED) + (number > 1 ? std::to_string(number) : ""));
}

const CDocTemplate* CGalvwinApp::GetDocumentTemplate(const CDocumentBase& document) const {
  const COpenDocuments::Entry* entry = documents_.Find(document);
  return entry ? entry->docTemplate : nullptr;
}

std::vector<CChildFrame*> CGalvwinApp::GetFrames(const CDocumentBase& document) const {
  std::vector<CChildFrame*> frames;
  for (CViewBase* view : document.GetViews()) {
    CShellView* shellView = CShellView::Of(view);
    CChildFrame* frame = shellView ? shellView->GetFrame() : nullptr;
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
      frames.push_back(frame);
  }
  return frames;
}

void CGalvwinApp::ActivateDocument(CDocumentBase& document) {
  const auto frames = GetFrames(document);
  if (!frames.empty()) frames.front()->Activate();
}

bool CGalvwinApp::StoreTypedEdits(CDocumentBase& document) {
  return galv::StoreTypedEdits(document, nullptr);
}

bool CGalvwinApp::CloseDocument(CDocumentBase& document, bool ask) {
  const COpenDocuments::Entry* entry = documents_.Find(document);
  if (!entry) return true;
  SavingScope saving(*this, document);
  if (ask && !entry->kind->SaveModified(document)) return false;
  entry->kind->CloseDocument(document);
  // Every frame leaves the document before the first goes: the window system brings the next
  // frame to the front as one goes, and a frame still on the document would give the main frame
  // the bars of a model no longer open.
  const std::vector<CChildFrame*> frames = GetFrames(document);
  for (CChildFrame* frame : frames) frame->DetachDocument();
  for (CChildFrame* frame : frames) frame->Destroy();
  documents_.Remove(document);
  return true;
}

bool CGalvwinApp::CloseFrame(CChildFrame& frame, bool canVeto) {
  CDocumentBase* document = frame.GetDocument();
  if (document && GetFrames(*document).size() <= 1) return CloseDocument(*document, canVeto);
  // A window that holds what was typed into it and the model could not store stays open: the
  // model's other windows know nothing of it, and closing would drop it without a word.
  CShellView* view = frame.GetView();
  if (canVeto && document && view && view->GetDocumentView().HoldsUnstoredEdits()) {
    ReportDatabaseFault(FormatString2(LoadResString(IDS_WINDOW_NOT_CLOSED_UNSTORED),
                                      frame.GetTemplate().GetName(), document->GetTitle()),
                        IDS_WINDOW_NOT_CLOSED_UNSTORED);
    return false;
  }
  frame.DetachDocument();
  frame.Destroy();
  return true;
}

void CGalvwinApp::OnFrameActivating(CChildFrame& frame) {
  if (auto* main = dynamic_cast<CMainFrame*>(frame.GetMDIParent())) main->FollowStatusOwner(frame);
}

void CGalvwinApp::OnCommandRunning() {
  if (CMainFrame* main = GetMainFrame()) main->ShowIdleText();
}

void CGalvwinApp::OnFrameActivated(CChildFrame& frame) {
  if (auto* main = dynamic_cast<CMainFrame*>(frame.GetMDIParent())) main->UpdateFrameTitle();
}

bool CGalvwinApp::SaveAllModified() {
  for (CDocumentBase* document : documents_.All()) {
    const COpenDocuments::Entry* entry = documents_.Find(*document);
    SavingScope saving(*this, *document);
    // What the user typed and no view has stored yet is part of what the question offers.
    if (!StoreTypedEdits(*document) || !entry->kind->SaveModified(*document)) return false;
  }
  return true;
}

void CGalvwinApp::CloseAllDocuments() {
  for (CDocumentBase* document : documents_.All()) CloseDocument(*document, false);
}

bool CGalvwinApp::ProcessDocumentEvent(CDocumentBase& document, wxEvent& event) {
  const COpenDocuments::Entry* entry = documents_.Find(document);
  if (!entry) return false;
  const int id = event.GetId();
  const bool fileCommand =
      id == WxId(ID_FILE_SAVE) || id == WxId(ID_FILE_SAVE_AS) || id == WxId(ID_FILE_CLOSE);
  if (event.GetEventType() == wxEVT_UPDATE_UI) {
    auto& update = static_cast<wxUpdateUIEvent&>(event);
    if (fileCommand) {
      update.Enable(true);
      return true;
    }
    return entry->kind->OnUpdateCommand(document, update);
  }
  if (event.GetEventType() != wxEVT_MENU) return false;
  SavingScope saving(*this, document);
  switch (id) {
    case WxId(ID_FILE_SAVE):
      if (entry->kind->Save(document)) AddToRecentFileList(document.GetPathName());
      return true;
    case WxId(ID_FILE_SAVE_AS):
      if (entry->kind->SaveAs(document)) AddToRecentFileList(document.GetPathName());
      return true;
    case WxId(ID_FILE_CLOSE): CloseDocument(document, true); return true;
    // A conversion and a fire run tell in words of their own what a fault left undone.
    case WxId(ID_UNIT_CONVERSION):
    case WxId(ID_SORVA_RUN): return entry->kind->OnCommand(document, id);
    default: {
      // Every other command of the document says which command was not done.
      bool handled = true;
      CMainFrame* main = GetMainFrame();
      wxWindow* chosenIn = main != nullptr && main->GetActiveChild() != nullptr
                               ? static_cast<wxWindow*>(main->GetActiveChild())
                               : main;
      if (chosenIn == nullptr) return entry->kind->OnCommand(document, id);
      RunDocumentCommand(document, static_cast<wxCommandEvent&>(event), *chosenIn,
                         [&] { handled = entry->kind->OnCommand(document, id); });
      return handled;
    }
  }
}

// ---- Recently used files ---------------------------------------------------------------------

void CGalvwinApp::AddToRecentFileList(const std::filesystem::path& path) {
  if (path.empty() || !recentFiles_) return;
  const wxString file = wxString::FromUTF8(path.string());
  // The toolkit's list adds the file to the desktop's list of recently used files too, which
  // rewrites that whole list (shared by every program of the user) and has every program that
  // shows it read it again: a file the open dialog added there already goes on the menus alone.
  if (!knownToTheDesktop_.empty() && path == knownToTheDesktop_)
    recentFiles_->wxFileHistoryBase::AddFileToHistory(file);
  else
    recentFiles_->AddFileToHistory(file);
  // Kept at once, so that a program that ends abnormally still remembers the file.
  config_->SetPath("/Recent File List");
  recentFiles_->Save(*config_);
  config_->SetPath("/");
  config_->Flush();
}

void CGalvwinApp::UseRecentFileMenus(const std::vector<wxMenu*>& menus) {
  if (!recentFiles_) return;
  for (wxMenu* menu : menus) {
    recentFiles_->UseMenu(menu);
    recentFiles_->AddFilesToMenu(menu);
  }
}

void CGalvwinApp::ForgetRecentFileMenus(const std::vector<wxMenu*>& menus) {
  if (!recentFiles_) return;
  for (wxMenu* menu : menus) recentFiles_->RemoveMenu(menu);
}

// ---- File dialogs --------------------------------------------------------------------------------

bool CGalvwinApp::PromptForOpenFile(std::filesystem::path& path, std::string& extension) {
  std::filesystem::path chosen;
  if (!fileDialogs_ || !fileDialogs_->AskOpenPath(chosen)) return false;
  path = chosen;
  extension = chosen.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  return true;
}

bool CGalvwinApp::PromptForSaveFile(std::filesystem::path& path) {
  const unsigned strings = savingTemplate_ == IDR_FANFILETYPE ? IDS_FAN_FILE_DOCUMENT_STRINGS
                                                              : IDS_MODEL_DOCUMENT_STRINGS;
  std::filesystem::path chosen = path;
  for (;;) {
    if (!fileDialogs_ ||
        !fileDialogs_->AskSavePath(chosen, DocumentStringField(strings, kFilterNameField),
                                   DocumentStringField(strings, kExtensionField)))
      return false;
    // The file of another open window is refused, and the dialog asks again: saved over, the
    // two windows would hold one file, and the later save of either would overwrite the other's
    // without a word. The document's own file is its Save.
    const CDocumentBase* holder = documents_.FindByPath(chosen, savingDocument_);
    if (holder == nullptr) {
      path = chosen;
      return true;
    }
    Host().MessageBox(FormatString2(LoadResString(IDS_FILE_OPEN_IN_OTHER_WINDOW), chosen.string(),
                                    holder->GetTitle()),
                      MB_OK | MB_ICONEXCLAMATION, IDS_FILE_OPEN_IN_OTHER_WINDOW);
  }
}

bool CGalvwinApp::PromptForFile(const FilePrompt& prompt, std::filesystem::path& path) {
  return fileDialogs_ && fileDialogs_->AskFilePath(prompt, path);
}

}  // namespace galv

namespace galv {

IViewBars* CGalvwinApp::ViewBars() { return mainFrame_; }

}  // namespace galv
