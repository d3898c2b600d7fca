#include "bench/largest_model.h"

#include <string>

#include "document/galvwin_doc.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"

namespace galv {

namespace {

// The later columns of a table, added as the schema upgrade adds them to every model.
void AddLaterColumns(CDaoDatabase& db, const char* table) {
  CDaoTableDef def(&db);
  def.Open(table);
  for (const ColumnDefinition& column : LaterColumnsOf(table))
    def.CreateField(FieldInfoOf(column));
}

}  // namespace

// Junctions on a grid, every branch between two of them.
void CreateLargestModel(const std::filesystem::path& path) {
  const std::string branches = std::to_string(kLargestBranchCount);
  const std::string junctions = std::to_string(kLargestJunctionCount);
  CDaoDatabase db;
  db.Create(path);
  CreateModelTables(db);
  AddLaterColumns(db, "BranchData");
  AddLaterColumns(db, "JunctionData");
  db.BeginTrans();
  db.Execute("INSERT INTO ModelInfo (Title) VALUES ('Largest model')");
  db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + junctions +
      ") INSERT INTO JunctionData ([Junction Number], [X Coord], [Y Coord], [Z Coord], GroupID,"
      " [Branches Attached], [Junction Flag], Temperature, Row)"
      " SELECT i, (i % 100) * 25.0, (i / 100) * 25.0, -100.0 - (i % 7) * 0.5, 1, 3, 7, 21.5, i"
      " FROM n");
  db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + branches +
      ") INSERT INTO BranchData (Row, [From], [To], Type, KFactor, Length, Area, Perimeter,"
      " [Calculated Resistance], Description, GroupID, Width, Height, [Note 1], Quantity)"
      " SELECT i, 1 + (i % " + junctions + "), 1 + ((i * 7) % " + junctions +
      "), 2, 0.0095, 25.0 + (i % 40), 12.5, 14.2, 0.0123 * (1 + i % 17), 'Branch ' || i, 1,"
      " 4.5, 3.2, 'Surveyed', 10.0 + (i % 50) * 0.37 FROM n");
  db.CommitTrans();
  db.Close();
}

bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path) {
  return doc.CreateWorkingCopy(path, true) && doc.OpenDatabase(doc.GetWorkingCopyPath(), false) &&
         doc.GetModelInfoSet() != nullptr;
}

}  // namespace galv
