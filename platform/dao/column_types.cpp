/*
 * Translates a column's type and default value between the engine's terms and the SQL text kept by
 * SQLite, in both directions. On the way out the default text is trimmed, checked against the
 * column's type and written as a literal; on the way back the literal loses its parentheses and
 * quotes and becomes a value or a default text again. No state is shared, but the two directions
 * must agree: a type name that DeclaredSqlType writes and ColumnTypeFromDeclared does not list
 * would fall through to the affinity rules and could come back as another type.
 */
#include "platform/dao/column_types.h"

#include <charconv>
#include <cmath>

#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Folds ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 letters, pass
// unchanged.
std::string Upper(std::string_view text) {
  std::string up(text);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return up;
}

// The result is a view into the caller's text, so it must not outlive that text. Line breaks are
// not trimmed.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A plain decimal number: optional sign, digits with at most one point (either side may be
// empty but not both), optional exponent.
bool IsNumericLiteral(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // The digits on both sides of the point are counted together, so "5." and ".5" pass while "."
  // and "-" do not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    // An exponent letter needs digits after it: "1e5" and "1e-5" pass, "1e" and "1e+" do not.
    if (expDigits == 0) return false;
  }
  return i == text.size();
}

// The value of a text that IsNumericLiteral accepts: a whole number when it has neither point
// nor exponent and fits, else a double.
SqlValue NumericValue(std::string_view text) {
  // std::from_chars takes a leading minus but no plus, so "+5" would otherwise not be read at all.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.find_first_of(".eE") == std::string_view::npos) {
    int64_t whole = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), whole);
    // A whole number too large for 64 bits, such as 99999999999999999999, fails here and is read
    // as a double below.
    if (r.ec == std::errc() && r.ptr == text.data() + text.size()) return whole;
  }
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string SqlNumber(const SqlValue& value) {
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return FormatInt(*whole);
  // The value must be a whole number or a double; std::get throws for any other kind.
  double d = std::get<double>(value);
  std::string text = FormatRoundTrip(d);
  // A double keeps a point so that SQLite reads the literal as a real number.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

// Yes/No default texts: 1 for true, 0 for false, -1 when the text is neither.
int YesNoValue(std::string_view text) {
  std::string up = Upper(text);
  // As a text "-1" means true; it is unrelated to the -1 returned below for a text that is
  // neither.
  if (up == "YES" || up == "TRUE" || up == "ON" || up == "-1" || up == "1") return 1;
  if (up == "NO" || up == "FALSE" || up == "OFF" || up == "0") return 0;
  return -1;
}

[[noreturn]] void RefuseDefault(std::string_view defaultText, std::string_view columnName) {
  std::string text = "The default value '";
  text += defaultText;
  text += "' does not suit the type of the field '";
  text += columnName;
  text += "'.";
  ThrowDaoErrorText(dao_error::kInvalidArgument, text);
}

// The text without its enclosing quotes (single or double) when it has them, inner doubled
// quotes undone; otherwise the text as it stands.
std::string UnquotedText(std::string_view text) {
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
      text.back() == text.front()) {
    char quote = text.front();
    std::string inner;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
      inner += text[i];
      // Skips the second quote of a doubled pair, so 'it''s' gives it's. The bound i + 2 keeps the
      // enclosing quote at the end from being taken for half of a pair.
      if (text[i] == quote && i + 2 < text.size() && text[i + 1] == quote) ++i;
    }
    return inner;
  }
  return std::string(text);
}

// The stored DEFAULT text without enclosing parentheses and blanks.
std::string_view StoredLiteral(std::string_view sqlText) {
  sqlText = Trim(sqlText);
  // Blanks are trimmed again after each pair is removed, so "( (5) )" comes down to "5".
  while (sqlText.size() >= 2 && sqlText.front() == '(' && sqlText.back() == ')')
    sqlText = Trim(sqlText.substr(1, sqlText.size() - 2));
  return sqlText;
}

}  // namespace

std::string DeclaredSqlType(short daoType, long textSize) {
  switch (daoType) {
    case dbBoolean: return "YESNO";
    case dbByte: return "BYTE";
    case dbInteger: return "SHORT";
    case dbLong: return "LONG";
    case dbDouble: return "DOUBLE";
    case dbMemo: return "LONGTEXT";
    case dbText:
      if (textSize < 0 || textSize > kMaxTextSize) ThrowDaoError(dao_error::kInvalidArgument);
      // A size of 0 asks for the largest Text column, as it does in FieldSizeOfType.
      return "TEXT(" + FormatInt(textSize == 0 ? kMaxTextSize : textSize) + ")";
    default: ThrowDaoError(dao_error::kInvalidFieldType);
  }
}

ColumnType ColumnTypeFromDeclared(std::string_view declared) {
  std::string up = Upper(Trim(declared));
  if (up == "LONG" || up == "INTEGER" || up == "COUNTER") return {dbLong, 4};
  if (up == "SHORT") return {dbInteger, 2};
  if (up == "BYTE") return {dbByte, 1};
  if (up == "YESNO") return {dbBoolean, 1};
  if (up == "DOUBLE") return {dbDouble, 8};
  if (up == "LONGTEXT") return {dbMemo, 0};
  if (up.rfind("TEXT", 0) == 0) {
    long size = kMaxTextSize;
    size_t open = up.find('(');
    if (open != std::string::npos) {
      long n = 0;
      auto r = std::from_chars(up.data() + open + 1, up.data() + up.size(), n);
      // "TEXT(50)" gives 50; a size that is missing, unreadable, zero or too large leaves
      // kMaxTextSize.
      if (r.ec == std::errc() && n > 0 && n <= kMaxTextSize) size = n;
    }
    return {dbText, size};
  }
  // SQLite's affinity rules, for columns made elsewhere.
  if (up.find("INT") != std::string::npos) return {dbLong, 4};
  // INT has to be looked for before these, as SQLite does: a name holding both INT and CHAR counts
  // as a whole number. "VARCHAR(40)" becomes a Memo, its length not kept.
  if (up.find("CHAR") != std::string::npos || up.find("CLOB") != std::string::npos ||
      up.find("TEXT") != std::string::npos)
    return {dbMemo, 0};
  if (up.find("REAL") != std::string::npos || up.find("FLOA") != std::string::npos ||
      up.find("DOUB") != std::string::npos)
    return {dbDouble, 8};
  // Whatever matched nothing above, such as "DECIMAL(10,2)" or a column declared without a type,
  // is reported as a Double.
  return {dbDouble, 8};
}

long FieldSizeOfType(short daoType, long textSize) {
  switch (daoType) {
    case dbBoolean:
    case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong: return 4;
    case dbDouble: return 8;
    case dbText: return textSize == 0 ? kMaxTextSize : textSize;
    default: return 0;
  }
}

std::string DefaultSqlLiteral(short daoType, std::string_view defaultText,
                              std::string_view columnName) {
  std::string_view text = Trim(defaultText);
  if (text.empty()) return std::string();
  switch (daoType) {
    case dbText:
    case dbMemo: {
      std::string value = UnquotedText(text);
      // SQLite stops reading a statement at a zero character, so one inside the literal would cut
      // the SQL short.
      for (char c : value)
        if (c == '\0') RefuseDefault(defaultText, columnName);
      return QuoteTextLiteral(value);
    }
    case dbBoolean: {
      int yesNo = YesNoValue(text);
      if (yesNo < 0) RefuseDefault(defaultText, columnName);
      return yesNo ? "1" : "0";
    }
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbDouble: {
      if (!IsNumericLiteral(text)) RefuseDefault(defaultText, columnName);
      SqlValue value = NumericValue(text);
      if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d))
        RefuseDefault(defaultText, columnName);
      if (daoType == dbDouble) {
        // Made a double so that SqlNumber writes a real literal: "5" for a Double column becomes
        // 5.0, while a Long column keeps 5.
        if (const int64_t* whole = std::get_if<int64_t>(&value))
          value = static_cast<double>(*whole);
      }
      return SqlNumber(value);
    }
    default: ThrowDaoError(dao_error::kInvalidFieldType);
  }
}

SqlValue ParseStoredDefault(std::string_view sqlText) {
  std::string_view literal = StoredLiteral(sqlText);
  if (literal.empty()) return std::monostate{};
  // Only single quotes mark a text here, since double quotes enclose a name in SQL. Tested before
  // the numbers, so '12' stays a text.
  if (literal.front() == '\'') return UnquotedText(literal);
  if (IsNumericLiteral(literal)) return NumericValue(literal);
  std::string up = Upper(literal);
  if (up == "TRUE") return int64_t{1};
  if (up == "FALSE") return int64_t{0};
  // NULL and expressions such as CURRENT_TIMESTAMP end here, with no value to give.
  return std::monostate{};
}

std::string DefaultTextOfStored(short daoType, std::string_view sqlText) {
  SqlValue value = ParseStoredDefault(sqlText);
  // A default that is no plain literal is still reported, as its SQL text without the outer
  // parentheses.
  if (std::holds_alternative<std::monostate>(value)) return std::string(StoredLiteral(sqlText));
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (daoType == dbBoolean) {
    // Any number but zero counts as yes, so a stored 1 and a stored -1 both read "Yes".
    bool yes = std::holds_alternative<int64_t>(value) ? std::get<int64_t>(value) != 0
                                                      : std::get<double>(value) != 0.0;
    return yes ? "Yes" : "No";
  }
  // Numbers are reported as they were written, not formatted anew: a stored 5.0 stays "5.0".
  return std::string(StoredLiteral(sqlText));
}

}  // namespace galv
