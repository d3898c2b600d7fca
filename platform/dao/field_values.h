#pragma once
// Moving values between bound members, SQLite columns and saved copies of the buffer.
#include <vector>

#include "platform/dao/dao_field_exchange.h"
#include "platform/dao/sql_value.h"

namespace galv {

class SqliteStatement;
struct TableColumn;

// The member's value as it would be stored: whole numbers for the integer kinds (a Byte member
// 0-255, a Yes/No member 0 or 1), a double, or a text.
SqlValue ReadMember(const FieldBinding& field);

// Sets the member from a value: numbers are converted to the member's kind (a Byte keeps the low
// eight bits, a Yes/No member is true for nonzero), NULL gives 0 or an empty text.
void WriteMember(const FieldBinding& field, const SqlValue& value);

// Binds the member's value, as ReadMember gives it, to parameter `index` of the statement.
void BindMember(const FieldBinding& field, SqliteStatement& statement, int index);

// Sets the member from column `column` of the statement's current row. Raises 3349 for a whole
// number its member cannot hold (a Long beyond 32 bits, an Integer beyond 16, a Byte outside
// 0-255): a damaged or foreign file, whose value would otherwise wrap silently.
void LoadMember(const FieldBinding& field, const SqliteStatement& row, int column);

// Whether two saved values are the same (doubles compared exactly, NaN equal to NaN).
bool SameValue(const SqlValue& a, const SqlValue& b);

// Raises 3163 when the member holds a text longer than its Text column holds (Memo columns have
// no limit), 3349 when a `long` member does not fit a 32-bit column or a Double member holds an
// infinity or NaN (the engine stores neither; SQLite would turn NaN into NULL).
void CheckMemberFits(const FieldBinding& field, const TableColumn& column);

// Number of characters of a UTF-8 text. A byte that is not part of a well-formed sequence
// counts as a character of its own, so that no text escapes a length limit by being malformed.
size_t Utf8Length(const std::string& text);

}  // namespace galv
