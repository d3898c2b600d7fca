/*
 * Makes mine models of a requested size and hands out copies, so that a benchmark can edit or save
 * its model without changing the one the next benchmark copies. A size is generated on its first
 * request and kept in a scratch folder until the process ends. Errors travel as text, an empty
 * string meaning success. The rerun model and OpenLargestModel both start from such a copy and
 * open it through the document.
 */
#include "bench/largest_model.h"

#include <map>
#include <system_error>
#include <utility>

#include "bench/mine_model.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"

namespace galv {

namespace {

// The models made in this process, one file per size, and why a size could not be made.
struct MadeModel {
  // Empty until the first attempt at this size, which is how MadeOfSize tells a new entry.
  std::filesystem::path file;
  std::string why;
};

const MadeModel& MadeOfSize(int branchCount, int junctionCount) {
  static ScratchFolder folder;
  static std::map<std::pair<int, int>, MadeModel> made;
  // A new key gets an empty entry; the reference stays valid as other sizes are added, since map
  // nodes do not move.
  MadeModel& model = made[{branchCount, junctionCount}];
  if (model.file.empty()) {
    const std::string name =
        "mine-" + std::to_string(branchCount) + "-" + std::to_string(junctionCount) + ".gmd";
    // Set before the writing, so a failed size is not tried again: later calls return the same
    // why.
    model.file = folder.File(name.c_str());
    model.why = WriteMineModel(model.file, MineCountsFor(branchCount, junctionCount));
  }
  return model;
}

}  // namespace

std::string CreateLargestModel(const std::filesystem::path& path) {
  return CreateModelOfSize(path, kLargestBranchCount, kLargestJunctionCount);
}

std::string CreateModelOfSize(const std::filesystem::path& path, int branchCount,
                              int junctionCount) {
  const MadeModel& model = MadeOfSize(branchCount, junctionCount);
  if (!model.why.empty()) return "the mine was not made: " + model.why;
  std::error_code ec;
  std::filesystem::copy_file(model.file, path, std::filesystem::copy_options::overwrite_existing,
                             ec);
  return ec ? "the model was not copied: " + ec.message() : std::string();
}

bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path) {
  return doc.OnOpenDocument(path);
}

std::string CreateLargestRerunModel(const std::filesystem::path& path) {
  if (std::string why = CreateLargestModel(path); !why.empty()) return why;
  CGalvwinDoc doc;
  if (!OpenThroughTheDocument(doc, path)) return "the largest model did not open";
  CDaoDatabase& db = *doc.GetDatabase();
  db.BeginTrans();
  // A stored 0.2 becomes 0.21, while the inputs still give 0.2.
  db.Execute(
      "UPDATE BranchData SET [Calculated Resistance] = round([Calculated Resistance] * 1.05, 5)");
  db.CommitTrans();
  return doc.OnSaveDocument(path) ? std::string() : "the model was not saved";
}

OpenLargestModel::OpenLargestModel()
    : OpenLargestModel(kLargestBranchCount, kLargestJunctionCount) {}

OpenLargestModel::OpenLargestModel(int branchCount, int junctionCount)
    : folder_(std::make_unique<ScratchFolder>()), doc_(std::make_unique<CGalvwinDoc>()) {
  // The open is tried only after a successful copy, so why_ keeps the first failure.
  why_ = CreateModelOfSize(folder_->File("largest.gmd"), branchCount, junctionCount);
  if (why_.empty() && !OpenThroughTheDocument(*doc_, folder_->File("largest.gmd")))
    why_ = "the model did not open";
}

// The document closes before its folder goes.
OpenLargestModel::~OpenLargestModel() { doc_.reset(); }

}  // namespace galv
