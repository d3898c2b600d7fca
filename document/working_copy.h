#pragma once
// The working-copy road that every document of the program takes: a document never edits the
// user's file. Opening copies the file into a private temporary folder and opens the copy
// exclusively; every change goes to the copy; saving closes it, writes it compacted into a new
// file beside the target that replaces the target only once it is complete, and opens the copy
// again. The model document and the fan-curve file document share these steps; each keeps its
// own messages. Tests: tests/document/doc_save_test.cpp, tests/fancurves/fanfile_doc_test.cpp.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace galv {

class CDaoDatabase;
class CDocumentBase;
class WorkingFolder;

// The messages of one kind of document: the working copy could not be made ("%1": the
// system's reason), a save failed ("%1": the target, "%2": the engine's description), and the
// question before a modified document closes ("%1": its title).
struct WorkingCopyMessages {
  unsigned workingCopyFailed;
  unsigned saveFailed;
  unsigned saveChangesQuestion;
};

// Makes a new working copy named `name` in `folder` (created anew): a copy of `source`
// (copySource; the copy is the owner's to read and write whatever the rights of the source), or
// only the name, for a database to be created there. On failure shows messages.workingCopyFailed
// with the reason, removes the folder and answers an empty path.
std::filesystem::path MakeWorkingCopy(WorkingFolder& folder, std::string_view name,
                                      const std::filesystem::path& source, bool copySource,
                                      const WorkingCopyMessages& messages);

// Creates (create) or opens, exclusively and read/write, the database at path. On failure shows
// the engine's description with the exclamation icon and answers null.
std::unique_ptr<CDaoDatabase> OpenWorkingDatabase(const std::filesystem::path& path, bool create);

// Saves a working copy into target, in these steps:
//   1. the views are told the database closes (HINT_DATABASE_CLOSING);
//   2. closeDatabase() closes it and drops every recordset;
//   3. the closed working copy is compacted into a temporary file beside the target, which then
//      replaces the target (a failure leaves the target as it was);
//   4. reopenDatabase() opens the working copy again (also after a failed step 3);
//   5. a failed step 3 is shown (messages.saveFailed);
//   6. the modified flag is cleared only when steps 3 and 4 succeeded;
//   7. the views are told to fetch their recordsets again (HINT_DATABASE_REOPENED).
// Answers whether the target now holds the working copy and the copy is open again.
bool SaveWorkingCopy(CDocumentBase& doc, const std::filesystem::path& workingCopy,
                     const std::filesystem::path& target, const WorkingCopyMessages& messages,
                     const std::function<void()>& closeDatabase,
                     const std::function<bool()>& reopenDatabase);

// Save and Save As: saves to target, asking for a path first when target is empty (the main
// frame's save prompt; a cancelled prompt saves nothing). The path becomes the document's after
// a successful save. Answers whether the document was saved.
bool SaveDocumentTo(CDocumentBase& doc, std::filesystem::path target,
                    const std::function<bool(const std::filesystem::path&)>& save);

// The Save command (saveAs false: to the document's path, asking for one when it has none) and
// the Save As command (always asking, starting from the document's path); both then send the
// views a plain redraw (HINT_CHANGES without a batch). Answers whether the document was saved.
bool RunSaveCommand(CDocumentBase& doc, bool saveAs,
                    const std::function<bool(const std::filesystem::path&)>& save);

// Whether a document may close: true when it is not modified; otherwise asks
// messages.saveChangesQuestion (Yes saves, No discards, Cancel keeps it open) and answers false
// when the user cancelled or the save failed.
bool AskToSaveModified(CDocumentBase& doc, const WorkingCopyMessages& messages,
                       const std::function<bool()>& save);

}  // namespace galv
