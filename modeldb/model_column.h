#pragma once
// One column of a model table as its recordset class declares it: the database name, the kind
// of its bound member, the member itself, and what the shared recordset operations need to know
// about it (key, display order, choice list, grid name, unit rule and limits, the default an
// upgrade gives it, which generic roads leave it alone). The recordset base derives field
// exchange, field lists, undo application, cell values and texts, unit conversion and upgrade
// defaults from these declarations.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modeldb/cell_value.h"
#include "modeldb/choice_list.h"
#include "modeldb/unit_rule.h"
#include "platform/dao/dao_field_exchange.h"
#include "platform/dao/sql_value.h"

namespace galv {

// The engine type of the column, as the member is exchanged.
enum class ColumnKind { kLong, kShort, kByte, kDouble, kText, kMemo, kBool };

enum ColumnFlag : unsigned {
  kColumnKey = 1u << 0,          // the AutoNumber key: never written by lists, cells or undo
  kColumnRow = 1u << 1,          // the display order [Row], renumbered by RenumberRows
  kColumnReadOnly = 1u << 2,     // shown read-only in the grid; cell edits leave it alone
  kColumnNotLogged = 1u << 3,    // a cell edit stores it without an undo entry
  kColumnNoFieldList = 1u << 4,  // left out of field lists (in and out)
  kColumnNoUndo = 1u << 5,       // an undo element naming it is not applied to it
  kColumnReportsOld = 1u << 6,   // a cell edit hands its old value text back to the caller
};

// What a table declares about a column besides its name and member.
struct ColumnOptions {
  unsigned flags = 0;  // ColumnFlag bits
  // A choice column: the stored number is the position of its text in this list (owned by the
  // recordset, which outlives the column table).
  const ChoiceList* choices = nullptr;
  UnitRule units;
  UnitLimit limit;
  // The schema upgrade steps (bit set) that add the column, and the value existing rows get.
  unsigned upgradeBits = 0;
  SqlValue upgradeValue;
};

class ModelColumn {
 public:
  ModelColumn(std::string name, ColumnKind kind, FieldMember member, void* address);

  // The declaration, refined right after CModelRecordset::Column():
  //   Column("Length", m_dLength).Units(UnitRule::Factor(0.3048, 1, 1))
  //       .Limit(UnitLimit::UpTo(1e9));
  ModelColumn& Flags(unsigned flags);
  ModelColumn& Choices(const ChoiceList& choices);
  // The name the grid shows the column under, where it differs ("Branch ID" for [BranchID]).
  ModelColumn& Grid(std::string gridName);
  ModelColumn& Units(const UnitRule& rule);
  ModelColumn& Limit(const UnitLimit& limit);
  ModelColumn& Upgrade(unsigned bits, SqlValue value);

  const std::string& Name() const { return name_; }
  // The grid's name of the column (the database name unless declared otherwise).
  const std::string& GridName() const { return gridName_; }
  ColumnKind Kind() const { return kind_; }
  bool Has(unsigned flag) const { return (options_.flags & flag) != 0; }
  const ColumnOptions& Options() const { return options_; }
  const ChoiceList* Choices() const { return options_.choices; }
  bool IsText() const { return kind_ == ColumnKind::kText || kind_ == ColumnKind::kMemo; }
  bool IsDouble() const { return kind_ == ColumnKind::kDouble; }
  bool IsWhole() const { return !IsText() && !IsDouble(); }

  // Binds the member in a field exchange.
  void Exchange(CDaoFieldExchange* pFX) const;
  // The bound member.
  void* Address() const { return binding_.address; }

  // The bound value. Whole numbers widen to 64 bits, Yes/No reads 0 or 1.
  SqlValue Value() const;
  std::int64_t WholeValue() const;
  double DoubleValue() const;
  std::string TextValue() const;
  // Sets the member (converted to its kind: a Byte keeps its low eight bits); answers whether
  // the member changed.
  bool SetValue(const SqlValue& value);

  // Text forms of the bound value (see field_text.h).
  std::string FieldText() const;
  std::string LogText() const;
  // The grid's text: the list entry for a choice column (empty for a value outside the list).
  std::string CellText() const;

  // Reads a value text as field lists and undo elements carry it: atol for Long columns, atoi
  // for Integer, Byte and Yes/No columns, atof for Double columns, the text itself for Text
  // columns. Answers whether the member changed. Raises 3349 (the member unchanged) for a whole
  // number beyond the column's range (32 bits, 16 bits, 0-255) and for an infinite or NaN
  // number.
  bool SetFromFieldText(std::string_view text);
  // Reads a text typed into a grid cell: a choice column takes the text's position in its list
  // (255 when the text is in none), any other column reads as SetFromFieldText.
  bool SetFromCellText(std::string_view text);
  // The numbers SetFromFieldText takes without 3349: the range of a whole-number column's kind,
  // any finite number for a Double column; none for a text or Yes/No column.
  std::optional<CellNumberLimit> NumberLimit() const;

 private:
  std::string name_;
  std::string gridName_;
  ColumnKind kind_;
  FieldBinding binding_;
  ColumnOptions options_;
};

}  // namespace galv
