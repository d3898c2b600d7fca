#include "bench/largest_model.h"

#include <string>

#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"

namespace galv {

// Junctions on a grid, every branch between two of them; each junction counts the branch ends
// at it, as the model keeps them.
void CreateLargestModel(const std::filesystem::path& path) {
  CreateGridModel(path, kLargestBranchCount, kLargestJunctionCount);
}

void CreateGridModel(const std::filesystem::path& path, int branchCount, int junctionCount) {
  const std::string branches = std::to_string(branchCount);
  const std::string junctions = std::to_string(junctionCount);
  CGalvwinDoc doc;
  if (!doc.OnNewDocument()) return;
  CDaoDatabase& db = *doc.GetDatabase();
  db.BeginTrans();
  db.Execute("UPDATE ModelInfo SET Title = 'Largest model'");
  db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + junctions +
      ") INSERT INTO JunctionData ([Junction Number], [X Coord], [Y Coord], [Z Coord], GroupID,"
      " [Junction Flag], Temperature, Row)"
      " SELECT i, (i % 100) * 25.0, (i / 100) * 25.0, -100.0 - (i % 7) * 0.5, 1, 7, 21.5, i"
      " FROM n");
  db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             branches +
             ") INSERT INTO BranchData (Row, [From], [To], Type, KFactor, Length, Area, Perimeter,"
             " [Calculated Resistance], Description, GroupID, Width, Height, [Note 1], Quantity)"
             " SELECT i, 1 + (i % " +
             junctions + "), 1 + ((i * 7) % " + junctions +
             "), 2, 0.0095, 25.0 + (i % 40), 12.5, 14.2, 0.0123 * (1 + i % 17), 'Branch ' || i, 1,"
             " 4.5, 3.2, 'Surveyed', 10.0 + (i % 50) * 0.37 FROM n");
  db.Execute(
      "UPDATE JunctionData SET [Branches Attached] = (SELECT count(*) FROM BranchData WHERE"
      " [From] = JunctionData.[Junction Number]) + (SELECT count(*) FROM BranchData WHERE"
      " [To] = JunctionData.[Junction Number])");
  db.CommitTrans();
  doc.OnSaveDocument(path);
}

bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path) {
  return doc.OnOpenDocument(path);
}

bool CreateLargestRerunModel(const std::filesystem::path& path) {
  CreateLargestModel(path);
  CGalvwinDoc doc;
  if (!OpenThroughTheDocument(doc, path)) return false;
  CDaoDatabase& db = *doc.GetDatabase();
  db.BeginTrans();
  for (int i = 1; i <= kRerunFixedQuantities; ++i) {
    const std::string branch = std::to_string(i * kRerunFixedQuantitySpacing);
    db.Execute("UPDATE BranchData SET Flag = 2 WHERE BranchID = " + branch);
    db.Execute(
        "INSERT INTO FixedQData (BranchID, Row, [From], [To], [Fixed Quantity]) SELECT "
        "BranchID, " +
        std::to_string(i) + ", [From], [To], 20.0 FROM BranchData WHERE BranchID = " + branch);
  }
  db.CommitTrans();
  return doc.OnSaveDocument(path);
}

OpenLargestModel::OpenLargestModel()
    : OpenLargestModel(kLargestBranchCount, kLargestJunctionCount) {}

OpenLargestModel::OpenLargestModel(int branchCount, int junctionCount)
    : folder_(std::make_unique<ScratchFolder>()), doc_(std::make_unique<CGalvwinDoc>()) {
  CreateGridModel(folder_->File("largest.gmd"), branchCount, junctionCount);
  ok_ = OpenThroughTheDocument(*doc_, folder_->File("largest.gmd"));
}

// The document closes before its folder goes.
OpenLargestModel::~OpenLargestModel() { doc_.reset(); }

}  // namespace galv
