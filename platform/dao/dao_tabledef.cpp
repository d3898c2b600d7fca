/*
 * Turns field descriptions into CREATE TABLE and ALTER TABLE statements and reports the columns of
 * a table. The state decides where columns live: a new table gathers them in pending_, an existing
 * one reads them from schema_, which is loaded again after each change. Both ways of creating a
 * column take their SQL from ColumnDefinition, so type and default rules are the same for each.
 */
#include "platform/dao/dao_tabledef.h"

#include "platform/dao/column_types.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"

namespace galv {

// A null pointer is accepted here and reported only by the first call that needs the database.
CDaoTableDef::CDaoTableDef(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// Checked on each use, since the database can be closed while this object lives on.
void CDaoTableDef::RequireDatabase() const {
  if (m_pDatabase == nullptr || !m_pDatabase->IsOpen()) ThrowDaoError(dao_error::kObjectClosed);
}

// The name is checked before Close, so a rejected one leaves the previous definition untouched.
// Whether the table already exists is checked only in Append.
void CDaoTableDef::Create(std::string_view name, long, std::string_view, std::string_view) {
  RequireDatabase();
  std::string plain = StripBrackets(name);
  if (!IsValidObjectName(plain)) ThrowDaoError(dao_error::kInvalidName, plain);
  Close();
  name_ = plain;
  state_ = State::kNew;
}

void CDaoTableDef::Open(std::string_view name) {
  RequireDatabase();
  // Looked up before Close, so a failed Open keeps the definition held so far.
  std::optional<TableSchema> schema = m_pDatabase->FindTableSchema(name);
  if (!schema) ThrowDaoError(dao_error::kItemNotFound);
  Close();
  schema_ = std::move(*schema);
  name_ = schema_.name;
  state_ = State::kExisting;
}

// Discards a description that was not appended; the database is not touched.
void CDaoTableDef::Close() {
  state_ = State::kClosed;
  name_.clear();
  pending_.clear();
  schema_ = TableSchema();
}

std::string CDaoTableDef::GetName() const { return name_; }

// Keeps schema_ in step with the database, so that the duplicate check in CreateField sees a
// column added a moment ago.
void CDaoTableDef::ReloadSchema() {
  schema_ = LoadTableSchema(m_pDatabase->Connection(), name_);
  name_ = schema_.name;
}

std::string CDaoTableDef::ColumnDefinition(const CDaoFieldInfo& info) const {
  std::string definition = QuoteIdentifier(info.m_strName);
  // Returns early: size, Required and default of an AutoNumber field are not used. SQLite accepts
  // AUTOINCREMENT only on an INTEGER PRIMARY KEY, hence the single permitted type.
  if (info.m_lAttributes & dbAutoIncrField) {
    if (info.m_nType != dbLong) ThrowDaoError(dao_error::kInvalidFieldType);
    // SQLite's row id under the column's name; AUTOINCREMENT keeps numbers of deleted rows from
    // being given again.
    definition += " INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL";
    return definition;
  }
  definition += ' ';
  definition += DeclaredSqlType(info.m_nType, info.m_lSize);
  if (info.m_bRequired) definition += " NOT NULL";
  std::string literal = DefaultSqlLiteral(info.m_nType, info.m_strDefaultValue, info.m_strName);
  // An empty literal means no DEFAULT clause. A required field whose literal is 0 ends in NOT NULL
  // DEFAULT (0).
  if (!literal.empty()) definition += " DEFAULT (" + literal + ")";
  return definition;
}

void CDaoTableDef::CreateField(const CDaoFieldInfo& info) {
  RequireDatabase();
  if (state_ == State::kClosed) ThrowDaoError(dao_error::kObjectClosed);
  // Works on a copy, so brackets are stripped from the name without changing the caller's info.
  CDaoFieldInfo field = info;
  field.m_strName = StripBrackets(info.m_strName);
  if (!IsValidObjectName(field.m_strName)) ThrowDaoError(dao_error::kInvalidName, field.m_strName);
  std::string definition = ColumnDefinition(field);  // validates type and default first
  if (state_ == State::kNew) {
    for (const CDaoFieldInfo& other : pending_) {
      if (SameName(other.m_strName, field.m_strName))
        ThrowDaoError(dao_error::kFieldDefinedTwice, field.m_strName);
      // The AutoNumber column is the primary key, and a table can have only one.
      if ((other.m_lAttributes & dbAutoIncrField) && (field.m_lAttributes & dbAutoIncrField))
        ThrowDaoErrorText(dao_error::kInvalidOperation,
                          "A table can have only one AutoNumber field.");
    }
    pending_.push_back(std::move(field));
    return;
  }
  if (schema_.FindColumn(field.m_strName) >= 0)
    ThrowDaoError(dao_error::kFieldDefinedTwice, field.m_strName);
  // SQLite's ADD COLUMN cannot add a primary key column.
  if (field.m_lAttributes & dbAutoIncrField)
    ThrowDaoErrorText(dao_error::kInvalidOperation,
                      "An AutoNumber field cannot be added to a table that already exists.");
  // Existing rows would have no value for the new column, and SQLite refuses NOT NULL without a
  // default here.
  if (field.m_bRequired && field.m_strDefaultValue.empty())
    ThrowDaoErrorText(dao_error::kInvalidOperation,
                      "The Required field '" + field.m_strName +
                          "' needs a default value to be added to a table that already exists.");
  m_pDatabase->Execute("ALTER TABLE " + QuoteIdentifier(name_) + " ADD COLUMN " + definition);
  ReloadSchema();
}

// Required and default value keep whatever a fresh CDaoFieldInfo holds.
void CDaoTableDef::CreateField(std::string_view name, short type, long size, long attributes) {
  CDaoFieldInfo info;
  info.m_strName = std::string(name);
  info.m_nType = type;
  info.m_lSize = size;
  info.m_lAttributes = attributes;
  CreateField(info);
}

void CDaoTableDef::Append() {
  RequireDatabase();
  if (state_ != State::kNew) ThrowDaoError(dao_error::kInvalidOperation);
  if (pending_.empty())
    ThrowDaoErrorText(dao_error::kInvalidOperation,
                      "The table '" + name_ + "' has no fields; a table needs at least one.");
  if (m_pDatabase->TableExists(name_)) ThrowDaoError(dao_error::kTableExists, name_);
  std::string sql = "CREATE TABLE " + QuoteIdentifier(name_) + " (";
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += ColumnDefinition(pending_[i]);
  }
  sql += ')';
  // pending_ is cleared only after this succeeds, so a failed statement leaves the description
  // ready for another Append.
  m_pDatabase->Execute(sql);
  pending_.clear();
  state_ = State::kExisting;
  ReloadSchema();
}

// Gives 0 when closed, because Close empties the schema.
short CDaoTableDef::GetFieldCount() const {
  if (state_ == State::kNew) return static_cast<short>(pending_.size());
  return static_cast<short>(schema_.columns.size());
}

void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long) const {
  if (state_ == State::kNew) {
    if (index < 0 || index >= static_cast<int>(pending_.size()))
      ThrowDaoError(dao_error::kItemNotFound);
    info = pending_[static_cast<size_t>(index)];
    // The position is the zero-based place in the description, set on the caller's copy only.
    info.m_nOrdinalPosition = static_cast<short>(index);
    return;
  }
  if (state_ == State::kClosed) ThrowDaoError(dao_error::kObjectClosed);
  if (index < 0 || index >= static_cast<int>(schema_.columns.size()))
    ThrowDaoError(dao_error::kItemNotFound);
  FillFieldInfo(schema_.columns[static_cast<size_t>(index)], index, info);
}

void CDaoTableDef::GetFieldInfo(std::string_view name, CDaoFieldInfo& info,
                                unsigned long options) const {
  std::string plain = StripBrackets(name);
  if (state_ == State::kNew) {
    for (size_t i = 0; i < pending_.size(); ++i)
      if (SameName(pending_[i].m_strName, plain))
        return GetFieldInfo(static_cast<int>(i), info, options);
    ThrowDaoError(dao_error::kItemNotFound);
  }
  // Tested before the lookup; otherwise the empty schema would report a missing item instead of a
  // closed object.
  if (state_ == State::kClosed) ThrowDaoError(dao_error::kObjectClosed);
  int index = schema_.FindColumn(plain);
  if (index < 0) ThrowDaoError(dao_error::kItemNotFound);
  GetFieldInfo(index, info, options);
}

}  // namespace galv
