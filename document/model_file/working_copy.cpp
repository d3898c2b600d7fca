#include "document/model_file/working_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/main_frame_services.h"
#include "platform/fs/working_folder.h"
#include "platform/dao/dao.h"
#include "platform/dao/database_copy.h"
#include "platform/dao/fault_reports.h"
#include "platform/docview/document.h"
#include "platform/fs/regular_file.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The system's description of a file error, cut to what the message shows.
constexpr std::size_t kFileErrorLength = 255;

void ShowWithInsert(unsigned stringId, const std::string& insert) {
  Host().MessageBox(FormatString1(LoadResString(stringId), insert), MB_OK, stringId);
}

// The title of the document a save runs for on its way to closing (Close or Exit answered Yes),
// while it runs; empty otherwise.
std::string& ClosingTitle() {
  static std::string title;
  return title;
}

// What a failed save says after the engine's reason: the target as it was (or none made), and,
// on the way to closing, that the document stays open.
std::string AfterSaveFailure(bool targetWasThere) {
  std::string words = LoadResString(targetWasThere ? IDS_SAVE_FILE_LEFT : IDS_SAVE_FILE_NOT_MADE);
  if (!ClosingTitle().empty())
    words += " " + FormatString1(LoadResString(IDS_SAVE_NOT_CLOSED), ClosingTitle());
  return words;
}

void ShowOpenFailed(const std::string& reason) {
  Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + reason, MB_OK,
                    IDS_FILE_OPEN_FAILED);
}

}  // namespace

bool CheckDatabaseFileAccess(const std::filesystem::path& path) {
  std::string reason;
  if (CheckRegularFile(path, kMaxDatabaseFileBytes, reason) != FileRefusal::kNone) {
    ShowOpenFailed(reason);
    return false;
  }
  // Opened for reading and writing, and closed again at once.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  reason = std::strerror(errno);
  if (reason.size() > kFileErrorLength) reason.resize(kFileErrorLength);
  ShowOpenFailed(reason);
  return false;
}

std::filesystem::path MakeWorkingCopy(WorkingFolder& folder, std::string_view name,
                                      const std::filesystem::path& source, bool copySource,
                                      const WorkingCopyMessages& messages) {
  std::string reason;
  if (!folder.Create(reason)) {
    ShowWithInsert(messages.workingCopyFailed, reason);
    return {};
  }
  const std::filesystem::path copy = folder.Path() / std::string(name);
  if (copySource) {
    // Through SQLite: rows still in the file's write-ahead log come along.
    std::string error;
    if (CopyDatabaseFile(source, copy, error)) {
      // The copy is the program's scratch file, whatever the rights of the user's file.
      std::error_code ec;
      std::filesystem::permissions(
          copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
          std::filesystem::perm_options::replace, ec);
      if (ec) error = copy.string() + ": " + ec.message();
    }
    if (!error.empty()) {
      folder.Remove();
      ShowWithInsert(messages.workingCopyFailed, error + ".");
      return {};
    }
  }
  return copy;
}

std::string NamingTheUsersFile(std::string description, const std::filesystem::path& copy,
                               const std::filesystem::path& shownAs) {
  if (shownAs.empty()) return description;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(copy, ec).lexically_normal();
  for (const std::string& name : {absolute.string(), copy.string()})
    for (std::size_t at = description.find(name); !name.empty() && at != std::string::npos;
         at = description.find(name, at + shownAs.string().size()))
      description.replace(at, name.size(), shownAs.string());
  return description;
}

std::unique_ptr<CDaoDatabase> OpenWorkingDatabase(const std::filesystem::path& path, bool create,
                                                  const std::filesystem::path& shownAs) {
  auto database = std::make_unique<CDaoDatabase>();
  try {
    if (create)
      database->Create(path, dbLangGeneral, 0);
    else
      database->Open(path, true, false, "");
  } catch (const CDaoException& e) {
    ReportDatabaseFault(NamingTheUsersFile(e.GetErrorMessage(), path, shownAs));
    return nullptr;
  }
  return database;
}

bool SaveWorkingCopy(CDocumentBase& doc, CDaoDatabase& database,
                     const std::filesystem::path& target, const WorkingCopyMessages& messages,
                     const std::function<void()>& dropRecordsets, CompactCopy copy) {
  CWaitCursor wait;
  // The save is the user's action (or part of the one that asked for it): it says once why it
  // failed, and nothing after it has saved.
  FaultReportAction action;
  doc.UpdateAllViews(nullptr, HINT_DATABASE_CLOSING, nullptr);
  dropRecordsets();
  std::error_code ec;
  const bool targetWasThere = std::filesystem::exists(std::filesystem::symlink_status(target, ec));
  std::string failure;
  try {
    // A new, compacted file beside the target replaces it only once it is complete.
    database.CompactInto(target, copy);
  } catch (const CDaoException& e) {
    failure = e.GetErrorMessage();
  }
  if (failure.empty()) doc.SetModifiedFlag(false);
  {
    // The views fetch what they show again before anything else runs: the message box below
    // runs the event loop, whose paints and idle updates would otherwise read the recordsets the
    // views held before step 2. A working copy that answers no read (a write of it failed
    // earlier and the fault holds) leaves them without rows; each fetches again once it answers
    // (and the next action of the user that meets the fault says so).
    QuietFaultReports refetch;
    doc.UpdateAllViews(nullptr, HINT_DATABASE_REOPENED, nullptr);
  }
  if (!failure.empty())
    ReportDatabaseFault(
        FormatString2(LoadResString(messages.saveFailed), target.string(), failure) + "\n\n" +
            AfterSaveFailure(targetWasThere),
        messages.saveFailed);
  return failure.empty();
}

bool SaveDocumentTo(CDocumentBase& doc, std::filesystem::path target,
                    const std::function<bool(const std::filesystem::path&)>& save) {
  std::error_code ec;
  if (!target.empty() && !std::filesystem::is_directory(target.parent_path(), ec)) {
    // The file's folder is gone (another program removed it): saving there can only fail, so
    // the user chooses a place as Save As has it, starting from the nearest folder still there.
    std::filesystem::path folder = target.parent_path();
    while (folder.has_relative_path() && !std::filesystem::is_directory(folder, ec))
      folder = folder.parent_path();
    target = folder / target.filename();
    if (!MainFrame().PromptForSaveFile(target)) return false;
  }
  if (target.empty() && !MainFrame().PromptForSaveFile(target)) return false;
  if (target.empty() || !save(target)) return false;
  doc.SetPathName(target);
  return true;
}

bool RunSaveCommand(CDocumentBase& doc, bool saveAs,
                    const std::function<bool(const std::filesystem::path&)>& save) {
  std::filesystem::path target = doc.GetPathName();
  const bool saved =
      (!saveAs || MainFrame().PromptForSaveFile(target)) && SaveDocumentTo(doc, target, save);
  {
    // As the views fetching their tables again after the save: a working copy that answers no
    // read leaves them as they are, and the save's own word is the action's.
    QuietFaultReports redraw;
    doc.UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  }
  // What a view holds and could not store is not in the file: the save says so, after the
  // notice of what was not stored on its way. (A setting a view stored as it drew itself again
  // marks the model modified, but is no typing left behind.)
  if (saved && doc.ViewsHoldUnstoredEdits())
    ReportDatabaseFault(FormatString1(LoadResString(IDS_SAVED_WITHOUT_UNSTORED), doc.GetTitle()),
                        IDS_SAVED_WITHOUT_UNSTORED);
  return saved;
}

bool AskToSaveModified(CDocumentBase& doc, const WorkingCopyMessages& messages,
                       const std::function<bool()>& save) {
  if (!doc.IsModified()) return true;
  const std::string name =
      doc.GetTitle().empty() ? doc.GetPathName().filename().string() : doc.GetTitle();
  const unsigned id = messages.saveChangesQuestion;
  const int answer = Host().MessageBox(FormatString1(LoadResString(id), name),
                                       MB_YESNOCANCEL | MB_ICONQUESTION, id);
  if (answer == IDCANCEL) return false;
  if (answer == IDNO) return true;
  {
    // A save that fails says that the document stays open.
    const std::string before = std::exchange(ClosingTitle(), name);
    const bool saved = save();
    ClosingTitle() = before;
    if (!saved) return false;
  }
  // What a view holds and could not store is not in the file: the document stays open with it.
  if (!doc.ViewsHoldUnstoredEdits()) return true;
  ReportDatabaseFault(FormatString1(LoadResString(IDS_NOT_CLOSED_UNSTORED), name),
                      IDS_NOT_CLOSED_UNSTORED);
  return false;
}

}  // namespace galv
