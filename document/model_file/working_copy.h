#pragma once
// The working-copy road that every document of the program takes: a document never edits the
// user's file. Opening copies the file (as SQLite reads it, its write-ahead log included) into a
// private temporary folder and opens the copy exclusively; every change goes to the copy; saving
// writes the open database compacted into a new file beside the target that replaces the target
// only once it is complete, while the connection stays open. The model document and the fan-curve file document share these steps; each keeps its
// own messages. Tests: tests/document/doc_save_test.cpp, tests/fancurves/fanfile_doc_test.cpp.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dao/compaction.h"

namespace galv {

class CDaoDatabase;
class CDocumentBase;
class WorkingFolder;

// The messages of one kind of document: the working copy could not be made ("%1": the
// system's reason), a save failed ("%1": the target, "%2": the engine's description; what became
// of the target follows), and the question before a modified document closes ("%1": its title).
struct WorkingCopyMessages {
  unsigned workingCopyFailed;
  unsigned saveFailed;
  unsigned saveChangesQuestion;
};

// The largest database file (a model or a fan-curve file) the program opens: the desktop
// engine's own limit on a database file, which no model comes near.
inline constexpr std::uintmax_t kMaxDatabaseFileBytes = std::uintmax_t{2} << 30;

// The access test of a database file the user chose, before anything reads it: a regular file
// (links followed; platform/fs/regular_file.h) of at most kMaxDatabaseFileBytes that opens for
// reading and writing. A refusal is shown (IDS_FILE_OPEN_FAILED, a line break and the reason)
// and answers false.
bool CheckDatabaseFileAccess(const std::filesystem::path& path);

// Makes a new working copy named `name` in `folder` (created anew): a copy of `source` taken
// through SQLite (copySource: CopyDatabaseFile; the copy is the owner's to read and write
// whatever the rights of the source), or only the name, for a database to be created there. On failure shows messages.workingCopyFailed
// with the reason, removes the folder and answers an empty path.
std::filesystem::path MakeWorkingCopy(WorkingFolder& folder, std::string_view name,
                                      const std::filesystem::path& source, bool copySource,
                                      const WorkingCopyMessages& messages);

// The engine's description of a failure of the working copy `copy`, naming the user's file
// `shownAs` wherever it names the copy: the user knows the file chosen, never its copy.
std::string NamingTheUsersFile(std::string description, const std::filesystem::path& copy,
                               const std::filesystem::path& shownAs);

// Creates (create) or opens, exclusively and read/write, the database at path. On failure shows
// the engine's description with the exclamation icon and answers null. A working copy's failure
// names shownAs (the user's file) where the description names the copy: the user knows the file
// chosen, never its copy.
std::unique_ptr<CDaoDatabase> OpenWorkingDatabase(const std::filesystem::path& path, bool create,
                                                  const std::filesystem::path& shownAs = {});

// Saves the document's open database into target, in these steps:
//   1. the views are told the database closes (HINT_DATABASE_CLOSING);
//   2. dropRecordsets() drops every recordset (they come back on first use);
//   3. the database is compacted from its open connection into a temporary file beside the
//      target (as `copy` says: a model's file holds none of the working copy's indexes), which
//      then replaces the target (compaction.h: a failure leaves the target as it was, a
//      read-only target is refused, a link is written through);
//   4. the modified flag is cleared when step 3 succeeded;
//   5. the views are told to fetch their recordsets again (HINT_DATABASE_REOPENED); a working
//      copy that answers no read meanwhile is not reported there (a view that could not fetch
//      shows no rows until it can);
//   6. a failed step 3 is reported (messages.saveFailed, with the engine's description and the
//      system's reason, then IDS_SAVE_FILE_LEFT, or IDS_SAVE_FILE_NOT_MADE for a target that was
//      not there, and on the way to closing IDS_SAVE_NOT_CLOSED) through the reporter of the
//      database's faults, once for the action (platform/dao/fault_reports.h).
// Nothing between steps 1 and 5 runs the event loop: no paint, idle update or command reads a
// recordset that step 2 dropped.
// The connection stays open throughout: whatever happens to the save, or to the working copy's
// file (a cleaner of the temporary folder may remove it, a write of it may have failed and left
// it unreadable through the connection), the document stays open with its edits. Answers
// whether the target now holds the model.
bool SaveWorkingCopy(CDocumentBase& doc, CDaoDatabase& database,
                     const std::filesystem::path& target, const WorkingCopyMessages& messages,
                     const std::function<void()>& dropRecordsets,
                     CompactCopy copy = CompactCopy::kAsIs);

// Save and Save As: saves to target, asking for a path first when target is empty or its folder
// no longer exists (the main frame's save prompt; a cancelled prompt saves nothing). The path
// becomes the document's after a successful save. Answers whether the document was saved.
bool SaveDocumentTo(CDocumentBase& doc, std::filesystem::path target,
                    const std::function<bool(const std::filesystem::path&)>& save);

// The Save command (saveAs false: to the document's path, asking for one when it has none) and
// the Save As command (always asking, starting from the document's path); both then send the
// views a plain redraw (HINT_CHANGES without a batch), in which a working copy that answers no
// read is not reported. A save that leaves the document modified (a view holds what the user
// typed and the document could not store) says that the file lacks it (IDS_SAVED_WITHOUT_UNSTORED).
// Answers whether the document was saved.
bool RunSaveCommand(CDocumentBase& doc, bool saveAs,
                    const std::function<bool(const std::filesystem::path&)>& save);

// Whether a document may close: true when it is not modified; otherwise asks
// messages.saveChangesQuestion (Yes saves, No discards, Cancel keeps it open) and answers false
// when the user cancelled or the save failed, or when a view still holds what the user typed and
// the document could not store (IDS_NOT_CLOSED_UNSTORED says so: the rest was saved).
bool AskToSaveModified(CDocumentBase& doc, const WorkingCopyMessages& messages,
                       const std::function<bool()>& save);

}  // namespace galv
