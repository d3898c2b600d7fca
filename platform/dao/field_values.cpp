/*
 * Moves values between a record's members and the database, each member being described by a
 * FieldBinding: a type tag and an untyped address. ReadMember and WriteMember pass through an
 * SqlValue and convert between kinds, while BindMember and LoadMember work directly on a
 * statement's parameter or result column. CheckMemberFits tests a member against the column it
 * belongs to and throws a DAO error when the value does not fit. No state is kept between calls.
 */
#include "platform/dao/field_values.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/dao/table_schema.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The cast is unchecked: T must be the type really stored at the address, so each case below has
// to pair its tag with the right T.
template <typename T>
T& Member(const FieldBinding& field) {
  return *static_cast<T*>(field.address);
}

// Null gives 0, and a fraction is cut toward zero: 2.7 gives 2 and -2.7 gives -2.
int64_t WholeOf(const SqlValue& value) {
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return *whole;
  if (const double* d = std::get_if<double>(&value)) {
    if (!std::isfinite(*d)) return 0;
    // Converting a double outside the int64_t range is undefined behaviour, so large values are
    // clamped first. The bound lies a little under 2^63 (about 9.223e18), so doubles between the
    // two become the maximum as well.
    if (*d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (*d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(*d);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) return Atol(*text);
  return 0;
}

double DoubleOf(const SqlValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const std::string* text = std::get_if<std::string>(&value)) return Atof(*text);
  return 0.0;
}

// Null becomes an empty string, so a text member cannot tell the two apart afterwards.
std::string TextOf(const SqlValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return FormatInt(*whole);
  if (const double* d = std::get_if<double>(&value)) return FormatRoundTrip(*d);
  return std::string();
}

// A stored whole number as the member's type; 3349 when the member cannot hold it.
template <typename T>
T WholeIn(int64_t value) {
  // For unsigned char, 255 passes while 256 and -1 throw.
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    ThrowDaoError(dao_error::kNumericOverflow);
  return static_cast<T>(value);
}

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the byte starts none.
size_t SequenceLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; continuation
  // bytes (0x80 to 0xBF) start nothing either.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // Must come before the bytes after the lead are read: a sequence cut off by the end of the text
  // counts as malformed.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

// Integers and booleans of every width come out as int64_t, which BindMember relies on.
SqlValue ReadMember(const FieldBinding& field) {
  switch (field.member) {
    case FieldMember::kInt32: return int64_t{Member<int32_t>(field)};
    case FieldMember::kLong: return int64_t{Member<long>(field)};
    case FieldMember::kShort: return int64_t{Member<short>(field)};
    case FieldMember::kByte: return int64_t{Member<unsigned char>(field)};
    case FieldMember::kDouble: return Member<double>(field);
    case FieldMember::kText:
    case FieldMember::kMemo: return Member<std::string>(field);
    case FieldMember::kBool: return int64_t{Member<bool>(field) ? 1 : 0};
    case FieldMember::kBoolInt: return int64_t{Member<int>(field) != 0 ? 1 : 0};
  }
  return std::monostate{};
}

void WriteMember(const FieldBinding& field, const SqlValue& value) {
  switch (field.member) {
    case FieldMember::kInt32: Member<int32_t>(field) = static_cast<int32_t>(WholeOf(value)); break;
    case FieldMember::kLong: Member<long>(field) = static_cast<long>(WholeOf(value)); break;
    case FieldMember::kShort: Member<short>(field) = static_cast<short>(WholeOf(value)); break;
    case FieldMember::kByte:
      // Keeps the low eight bits, so 300 is stored as 44; LoadMember throws for the same number.
      Member<unsigned char>(field) = static_cast<unsigned char>(WholeOf(value) & 0xff);
      break;
    case FieldMember::kDouble: Member<double>(field) = DoubleOf(value); break;
    case FieldMember::kText:
    case FieldMember::kMemo: Member<std::string>(field) = TextOf(value); break;
    case FieldMember::kBool:
      // A double is tested as it is, since WholeOf would cut 0.5 to 0 and make it false.
      Member<bool>(field) =
          std::holds_alternative<double>(value) ? DoubleOf(value) != 0.0 : WholeOf(value) != 0;
      break;
    case FieldMember::kBoolInt:
      Member<int>(field) =
          (std::holds_alternative<double>(value) ? DoubleOf(value) != 0.0 : WholeOf(value) != 0)
              ? 1
              : 0;
      break;
  }
}

void BindMember(const FieldBinding& field, SqliteStatement& statement, int index) {
  switch (field.member) {
    case FieldMember::kDouble: statement.Bind(index, Member<double>(field)); return;
    case FieldMember::kText:
    case FieldMember::kMemo:
      statement.Bind(index, std::string_view(Member<std::string>(field)));
      return;
    // The integer and boolean tags; std::get throws if ReadMember ever answers another kind for a
    // tag that lands here.
    default: statement.Bind(index, std::get<int64_t>(ReadMember(field))); return;
  }
}

void LoadMember(const FieldBinding& field, const SqliteStatement& row, int column) {
  switch (field.member) {
    case FieldMember::kInt32:
      Member<int32_t>(field) = WholeIn<int32_t>(row.ColumnInt64(column));
      break;
    case FieldMember::kLong:
      Member<long>(field) = static_cast<long>(row.ColumnInt64(column));
      break;
    case FieldMember::kShort: Member<short>(field) = WholeIn<short>(row.ColumnInt64(column)); break;
    case FieldMember::kByte:
      Member<unsigned char>(field) = WholeIn<unsigned char>(row.ColumnInt64(column));
      break;
    case FieldMember::kDouble: Member<double>(field) = row.ColumnDouble(column); break;
    case FieldMember::kText:
    case FieldMember::kMemo: Member<std::string>(field) = row.ColumnText(column); break;
    // Read as a double so that a fraction such as 0.5 counts as true, as in WriteMember.
    case FieldMember::kBool: Member<bool>(field) = row.ColumnDouble(column) != 0.0; break;
    case FieldMember::kBoolInt: Member<int>(field) = row.ColumnDouble(column) != 0.0 ? 1 : 0; break;
  }
}

// Kinds must match first: the integer 1 and the double 1.0 differ, while two nulls are the same.
bool SameValue(const SqlValue& a, const SqlValue& b) {
  if (a.index() != b.index()) return false;
  if (const double* x = std::get_if<double>(&a)) {
    double y = std::get<double>(b);
    // Stricter than == on zeros (0.0 and -0.0 differ) and looser on NaN (two NaNs are the same).
    return *x == y ? std::signbit(*x) == std::signbit(y) : (std::isnan(*x) && std::isnan(y));
  }
  return a == b;
}

// Counts code points, with each malformed byte as one: C3 A9 counts 1, C3 41 counts 2. Stepping at
// least one byte ends the loop on any input.
size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const size_t length = SequenceLength(text, i);
    i += length == 0 ? 1 : length;
  }
  return count;
}

void CheckMemberFits(const FieldBinding& field, const TableColumn& column) {
  if (field.member == FieldMember::kText || field.member == FieldMember::kMemo) {
    // The size limits characters, not bytes: a column of size 3 takes three two-byte letters.
    if (column.daoType == dbText &&
        Utf8Length(Member<std::string>(field)) > static_cast<size_t>(column.size))
      ThrowDaoError(dao_error::kFieldTooSmall);
    return;
  }
  if (field.member == FieldMember::kDouble) {
    if (!std::isfinite(Member<double>(field))) ThrowDaoError(dao_error::kNumericOverflow);
    return;
  }
  // A long may be 64 bits wide where a dbLong column holds 32: 2147483647 passes, 2147483648
  // throws. The remaining integer and boolean members pass unchecked.
  if (field.member == FieldMember::kLong && column.daoType == dbLong) {
    long value = Member<long>(field);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
      ThrowDaoError(dao_error::kNumericOverflow);
  }
}

}  // namespace galv
