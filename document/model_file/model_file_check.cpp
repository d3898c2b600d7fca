/*
 * Decides whether a model file can be worked on, answering the first fault found as a message id
 * with its detail, or an empty refusal. CheckModelFile opens the closed file itself and turns the
 * engine's exceptions into refusals; CheckCurrentSchema works on the caller's open database after
 * the upgrade and lets them through. The first looks for tables alone, since an older file may
 * still lack columns that the upgrade adds; the second looks for columns too.
 */
#include "document/model_file/model_file_check.h"

#include <array>
#include <cstring>
#include <fstream>

#include "document/model_file/model_file_strings.h"
#include "document/schema/fire_tables.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "document/schema/sequence_list_table.h"
#include "platform/dao/dao.h"
#include "platform/dao/range_check.h"

namespace galv {

namespace {

constexpr char kDatabaseHeader[] = "SQLite format 3";  // and its terminating zero: 16 bytes
constexpr std::string_view kModelInfoTable = "ModelInfo";
constexpr std::string_view kTemplateTable = "BranchTemplateData";

std::string Bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

// The first column of the table (as created, then as later versions extended it) that the
// database lacks, as [Table].[Column]; empty when it has them all.
std::string MissingColumn(CDaoDatabase& db, const TableDefinition& table) {
  CDaoTableDef def(&db);
  def.Open(table.name);
  auto missing = [&](const ColumnDefinition& column) {
    CDaoFieldInfo info;
    // GetFieldInfo tells of an absent column by raising, so the exception is the answer here and
    // does not leave the lambda.
    try {
      def.GetFieldInfo(column.name, info, AFX_DAO_PRIMARY_INFO);
      return false;
    } catch (const CDaoException&) {
      return true;
    }
  };
  for (const ColumnDefinition& column : table.columns)
    if (missing(column)) return Bracketed(table.name) + "." + Bracketed(column.name);
  for (const ColumnDefinition& column : LaterColumnsOf(table.name))
    if (missing(column)) return Bracketed(table.name) + "." + Bracketed(column.name);
  return std::string();
}

}  // namespace

bool HasDatabaseHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, sizeof kDatabaseHeader> header{};
  // A file shorter than 16 bytes, or one that cannot be opened, fails this read and counts as no
  // database.
  if (!in.read(header.data(), header.size())) return false;
  return std::memcmp(header.data(), kDatabaseHeader, header.size()) == 0;
}

ModelFileRefusal CheckModelFile(const std::filesystem::path& file) {
  CDaoDatabase db;
  try {
    db.Open(file, false, true);
    // The structure comes first, because the table and number checks below read the file and rely
    // on it.
    const std::string damage = db.CheckIntegrity();
    if (!damage.empty()) return {IDS_MODEL_FILE_DAMAGED, damage};
    if (!db.TableExists(kModelInfoTable)) return {IDS_NOT_A_MODEL_FILE, {}};
    for (const TableDefinition& table : ModelTableDefinitions()) {
      // An older file may lack this table; CheckCurrentSchema, run after the upgrade, does require
      // it.
      if (table.name == kTemplateTable) continue;
      if (!db.TableExists(table.name)) return {IDS_MODEL_TABLE_MISSING, Bracketed(table.name)};
    }
    // A whole number its column cannot hold would stop every read of its row.
    const std::string beyond = FindNumberBeyondItsColumn(db);
    if (!beyond.empty())
      return {IDS_MODEL_FILE_DAMAGED,
              beyond + ": " + DaoErrorDescription(dao_error::kNumericOverflow)};
  } catch (const CDaoException& e) {
    return {IDS_MODEL_FILE_DAMAGED, e.GetErrorMessage()};
  }
  return {};
}

ModelFileRefusal CheckCurrentSchema(CDaoDatabase& db) {
  auto check = [&](const TableDefinition& table) -> ModelFileRefusal {
    if (!db.TableExists(table.name)) return {IDS_MODEL_TABLE_MISSING, Bracketed(table.name)};
    // The table must be known to exist by now: MissingColumn opens it, and opening an absent one
    // raises instead of giving a refusal.
    std::string column = MissingColumn(db, table);
    if (!column.empty()) return {IDS_MODEL_COLUMN_MISSING, std::move(column)};
    return {};
  };
  for (const TableDefinition& table : ModelTableDefinitions())
    if (ModelFileRefusal refusal = check(table)) return refusal;
  if (ModelFileRefusal refusal = check(SequenceListTableDefinition())) return refusal;
  for (const TableDefinition& table : FireTableDefinitions())
    if (ModelFileRefusal refusal = check(table)) return refusal;
  return {};
}

}  // namespace galv
