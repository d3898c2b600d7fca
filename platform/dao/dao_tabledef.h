#pragma once
// A table definition: either a new table being described (Create, CreateField ..., Append, which
// creates it in one statement) or an existing table opened by name, to which CreateField adds a
// column at once (existing rows get the column's default).
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/dao_field_info.h"
#include "platform/dao/table_schema.h"

namespace galv {

class CDaoDatabase;

class CDaoTableDef {
 public:
  explicit CDaoTableDef(CDaoDatabase* pDatabase);
  virtual ~CDaoTableDef() = default;
  CDaoTableDef(const CDaoTableDef&) = delete;
  CDaoTableDef& operator=(const CDaoTableDef&) = delete;

  // Starts the description of a new table; nothing is written until Append. Raises 3125 for a
  // name the engine does not accept. Attributes, source table and connect text have no effect.
  void Create(std::string_view name, long attributes = 0, std::string_view srcTable = {},
              std::string_view connect = {});
  // Opens the existing table of that name; raises 3265 when there is none.
  void Open(std::string_view name);
  // Creates the described table (3010 when a table of that name exists); the definition then
  // stands for the existing table.
  void Append();
  void Close();
  bool IsOpen() const { return state_ != State::kClosed; }
  std::string GetName() const;

  // Adds a column: to the description of a new table, or at once to an opened table. Raises
  // 3191 for a name used twice, 3259 for an unsupported type, 3001 for an unsuitable default,
  // and an engine error for a Required column added to an existing table without a default.
  void CreateField(const CDaoFieldInfo& info);
  void CreateField(std::string_view name, short type, long size, long attributes = 0);

  short GetFieldCount() const;
  // Raises 3265 when there is no such column.
  void GetFieldInfo(int index, CDaoFieldInfo& info,
                    unsigned long options = AFX_DAO_PRIMARY_INFO) const;
  void GetFieldInfo(std::string_view name, CDaoFieldInfo& info,
                    unsigned long options = AFX_DAO_PRIMARY_INFO) const;

  CDaoDatabase* m_pDatabase;

 private:
  enum class State { kClosed, kNew, kExisting };

  void RequireDatabase() const;
  void ReloadSchema();
  std::string ColumnDefinition(const CDaoFieldInfo& info) const;

  State state_ = State::kClosed;
  std::string name_;
  std::vector<CDaoFieldInfo> pending_;  // columns of a new table, in order
  TableSchema schema_;                  // columns of an existing table
};

}  // namespace galv
