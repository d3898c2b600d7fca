#include "platform/dao/criteria.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "platform/dao/criteria_lexer.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

struct Operand {
  int column = -1;  // index into the schema, or -1 for a literal
  SqlValue value;
};

// "column = literal" (either way round): the terms an OR chain may join into one IN list.
struct Equality {
  int column = -1;
  bool noCase = false;  // compared as text, ignoring case
};

struct Condition {
  std::string sql;
  std::vector<SqlValue> params;  // the values of its ?s, in the order they appear in sql
  std::optional<int64_t> rowKeyEquals;
  int depth = 0;           // the deepest nesting of parentheses and NOTs in sql
  size_t comparisons = 0;  // outside IN lists (an IN list counts once)
  std::optional<Equality> equality;
};

// How deep the criterion's own parentheses and NOTs may nest: the parser recurses once per
// level, and SQLite's parser has a stack of its own.
constexpr int kMaxNesting = 32;
// How deep the SQL made of it may nest (long AND and OR chains add log2 of their length), below
// the depth at which SQLite's parser gives up.
constexpr int kMaxSqlDepth = 64;
// The engine's code for a criterion grows worse than linearly with its comparisons (a minute for
// 50,000); equalities of one column joined by OR become one IN list, which costs little. Beyond
// these a criterion is refused: comparisons outside IN lists, and values (the engine's limit).
constexpr size_t kMaxComparisons = 10000;
constexpr size_t kMaxValues = 250000;

bool IsTextColumn(const TableSchema& schema, int column) {
  if (column < 0) return false;
  short type = schema.columns[static_cast<size_t>(column)].daoType;
  return type == dbText || type == dbMemo;
}

int RequireColumn(const TableSchema& schema, std::string_view name) {
  int index = schema.FindColumn(name);
  if (index < 0) ThrowDaoError(dao_error::kUnknownField, name);
  return index;
}

// The value of a literal's digits; nothing for a number beyond the range of a double.
std::optional<SqlValue> NumberValue(std::string_view digits, bool negative) {
  if (digits.find('.') == std::string_view::npos) {
    int64_t whole = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size())
      return negative ? SqlValue(-whole) : SqlValue(whole);
  }
  double value = 0.0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for a double is 0; too large is no number at all.
    if (digits.find_first_of("123456789") < digits.find('.')) return std::nullopt;
    value = 0.0;
  }
  return negative ? -value : value;
}

// The whole number a literal stands for, when it stands for one.
std::optional<int64_t> WholeNumber(const SqlValue& value) {
  if (const int64_t* whole = std::get_if<int64_t>(&value)) return *whole;
  if (const double* d = std::get_if<double>(&value)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.0e15)
      return static_cast<int64_t>(*d);
  }
  return std::nullopt;
}

void AppendParams(std::vector<SqlValue>& params, std::vector<SqlValue>& more) {
  params.insert(params.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

// Writes parts[first, last) joined by the operator as a balanced tree of parenthesised pairs, so
// that a chain of n conditions nests log2(n) deep in SQL rather than n deep; answers the depth
// the tree adds. The parameters follow the parts in the order of the text.
int AppendBalanced(std::vector<Condition>& parts, size_t first, size_t last, std::string_view oper,
                   Condition& out) {
  if (last - first == 1) {
    out.sql += parts[first].sql;
    AppendParams(out.params, parts[first].params);
    return parts[first].depth;
  }
  const size_t middle = first + (last - first) / 2;
  out.sql += '(';
  const int left = AppendBalanced(parts, first, middle, oper, out);
  out.sql += oper;
  const int right = AppendBalanced(parts, middle, last, oper, out);
  out.sql += ')';
  return 1 + std::max(left, right);
}

// One condition of a chain: the parts themselves when there is one.
Condition JoinChain(std::vector<Condition>& parts, std::string_view oper) {
  if (parts.size() == 1) return std::move(parts.front());
  Condition joined;
  size_t length = 0, params = 0;
  for (const Condition& part : parts) {
    length += part.sql.size() + oper.size() + 2;
    params += part.params.size();
    joined.comparisons += part.comparisons;
  }
  joined.sql.reserve(length);
  joined.params.reserve(params);
  joined.depth = AppendBalanced(parts, 0, parts.size(), oper, joined);
  return joined;
}

// The terms of an OR chain with the equalities of each column (two or more) joined into one IN
// list in the place of the first: "c = 1 OR d < 2 OR c = 3" as "c IN (1, 3) OR d < 2". Both
// are true, false or unknown alike (a NULL column is unknown either way).
std::vector<Condition> JoinEqualities(std::vector<Condition> terms, const TableSchema& schema) {
  std::map<std::pair<int, bool>, std::vector<size_t>> byColumn;
  for (size_t i = 0; i < terms.size(); ++i)
    if (const std::optional<Equality>& e = terms[i].equality)
      byColumn[{e->column, e->noCase}].push_back(i);
  std::vector<int> listOf(terms.size(), -1);  // the IN list a term goes into, by its first term
  for (const auto& [key, members] : byColumn)
    if (members.size() > 1)
      for (size_t member : members) listOf[member] = static_cast<int>(members.front());
  std::vector<Condition> joined;
  for (size_t i = 0; i < terms.size(); ++i) {
    if (listOf[i] < 0) {
      joined.push_back(std::move(terms[i]));
      continue;
    }
    if (listOf[i] != static_cast<int>(i)) continue;  // in the list of an earlier term
    const Equality& e = *terms[i].equality;
    const std::vector<size_t>& members = byColumn[{e.column, e.noCase}];
    Condition list;
    list.depth = 1;
    list.comparisons = 1;
    list.sql = "(" + QuoteIdentifier(schema.columns[static_cast<size_t>(e.column)].name);
    if (e.noCase) list.sql += " COLLATE NOCASE";
    list.sql += " IN (";
    list.sql.reserve(list.sql.size() + 3 * members.size() + 2);
    for (size_t m = 0; m < members.size(); ++m) {
      list.sql += m == 0 ? "?" : ", ?";
      AppendParams(list.params, terms[members[m]].params);
    }
    list.sql += "))";
    joined.push_back(std::move(list));
  }
  return joined;
}

class CriteriaParser {
 public:
  CriteriaParser(std::string_view text, const TableSchema& schema, CompiledCriteria& out)
      : text_(text), schema_(schema), out_(out), words_(SplitCriteria(text)) {}

  void Parse() {
    Condition condition = Expression();
    if (Peek().token != CriteriaToken::kEnd) Fail();
    if (condition.depth > kMaxSqlDepth) Fail();
    if (condition.comparisons > kMaxComparisons || condition.params.size() > kMaxValues)
      ThrowDaoError(dao_error::kQueryTooComplex);
    out_.sql = std::move(condition.sql);
    out_.params = std::move(condition.params);
    out_.rowKeyEquals = condition.rowKeyEquals;
  }

 private:
  [[noreturn]] void Fail() { ThrowDaoError(dao_error::kSyntaxError, text_); }
  const CriteriaWord& Peek() const { return words_[next_]; }
  const CriteriaWord& Take() {
    const CriteriaWord& word = words_[next_];
    if (word.token != CriteriaToken::kEnd) ++next_;
    return word;
  }

  // Steps one level into a parenthesis or a NOT; refuses a criterion nested too deep.
  void Enter() {
    if (++nesting_ > kMaxNesting) Fail();
  }
  void Leave() { --nesting_; }

  Condition Expression() {
    std::vector<Condition> terms;
    terms.push_back(Term());
    while (Peek().token == CriteriaToken::kOr) {
      Take();
      terms.push_back(Term());
    }
    if (terms.size() > 1) terms = JoinEqualities(std::move(terms), schema_);
    return JoinChain(terms, " OR ");
  }

  Condition Term() {
    std::vector<Condition> factors;
    factors.push_back(Factor());
    while (Peek().token == CriteriaToken::kAnd) {
      Take();
      factors.push_back(Factor());
    }
    return JoinChain(factors, " AND ");
  }

  Condition Factor() {
    if (Peek().token == CriteriaToken::kNot) {
      Take();
      Enter();
      Condition inner = Factor();
      Leave();
      inner.sql.insert(0, "NOT ");
      inner.rowKeyEquals.reset();
      inner.equality.reset();
      ++inner.depth;
      return inner;
    }
    if (Peek().token == CriteriaToken::kOpen) {
      Take();
      Enter();
      Condition inner = Expression();
      Leave();
      if (Take().token != CriteriaToken::kClose) Fail();
      inner.sql.insert(0, "(");
      inner.sql += ')';
      ++inner.depth;
      return inner;
    }
    return Comparison();
  }

  Condition Comparison() {
    Operand left = OperandWord();
    const CriteriaWord& op = Take();
    if (op.token != CriteriaToken::kOperator) Fail();
    std::string oper = op.text;
    Operand right = OperandWord();
    Condition condition;
    condition.depth = 1;
    condition.comparisons = 1;
    condition.sql =
        "(" + OperandSql(left, condition) + " " + oper + " " + OperandSql(right, condition);
    bool text = IsTextColumn(schema_, left.column) || IsTextColumn(schema_, right.column) ||
                std::holds_alternative<std::string>(left.value) ||
                std::holds_alternative<std::string>(right.value);
    if (text) condition.sql += " COLLATE NOCASE";
    condition.sql += ")";
    if (oper == "=" && (left.column < 0) != (right.column < 0))
      condition.equality = Equality{left.column >= 0 ? left.column : right.column, text};
    if (oper == "=" && schema_.rowKeyColumn >= 0) {
      if (left.column == schema_.rowKeyColumn && right.column < 0)
        condition.rowKeyEquals = WholeNumber(right.value);
      else if (right.column == schema_.rowKeyColumn && left.column < 0)
        condition.rowKeyEquals = WholeNumber(left.value);
    }
    return condition;
  }

  Operand OperandWord() {
    const CriteriaWord& word = Take();
    Operand operand;
    switch (word.token) {
      case CriteriaToken::kName: operand.column = RequireColumn(schema_, word.text); break;
      case CriteriaToken::kNumber: operand.value = Number(word.text, false); break;
      case CriteriaToken::kMinus: {
        const CriteriaWord& number = Take();
        if (number.token != CriteriaToken::kNumber) Fail();
        operand.value = Number(number.text, true);
        break;
      }
      case CriteriaToken::kText: operand.value = word.text; break;
      default: Fail();
    }
    return operand;
  }

  SqlValue Number(std::string_view digits, bool negative) {
    std::optional<SqlValue> value = NumberValue(digits, negative);
    if (!value) Fail();
    return std::move(*value);
  }

  std::string OperandSql(const Operand& operand, Condition& condition) {
    if (operand.column >= 0)
      return QuoteIdentifier(schema_.columns[static_cast<size_t>(operand.column)].name);
    condition.params.push_back(operand.value);
    return "?";
  }

  std::string_view text_;
  const TableSchema& schema_;
  CompiledCriteria& out_;
  std::vector<CriteriaWord> words_;
  size_t next_ = 0;
  int nesting_ = 0;
};

}  // namespace

CompiledCriteria CompileCriteria(std::string_view text, const TableSchema& schema) {
  CompiledCriteria compiled;
  CriteriaParser(text, schema, compiled).Parse();
  return compiled;
}

CompiledCriteria CompileEquality(std::string_view column, const SqlValue& value,
                                 const TableSchema& schema) {
  int index = RequireColumn(schema, StripBrackets(column));
  CompiledCriteria compiled;
  compiled.sql = "(" + QuoteIdentifier(schema.columns[static_cast<size_t>(index)].name) + " = ?";
  if (IsTextColumn(schema, index) || std::holds_alternative<std::string>(value))
    compiled.sql += " COLLATE NOCASE";
  compiled.sql += ")";
  compiled.params.push_back(value);
  if (index == schema.rowKeyColumn) compiled.rowKeyEquals = WholeNumber(value);
  return compiled;
}

CompiledCriteria CompileMembership(std::string_view column, std::span<const int64_t> values,
                                   const TableSchema& schema) {
  const int index = RequireColumn(schema, StripBrackets(column));
  CompiledCriteria compiled;
  compiled.sql = "(" + QuoteIdentifier(schema.columns[static_cast<size_t>(index)].name) +
                 " IN (SELECT value FROM json_each(?)))";
  std::string list = "[";
  for (const int64_t value : values) {
    if (list.size() > 1) list += ',';
    list += std::to_string(value);
  }
  list += ']';
  compiled.params.emplace_back(std::move(list));
  return compiled;
}

std::string CompileSort(std::string_view text, const TableSchema& schema) {
  std::vector<CriteriaWord> words = SplitCriteria(text);
  std::string sql;
  size_t i = 0;
  auto fail = [&]() { ThrowDaoError(dao_error::kSyntaxError, text); };
  if (words[0].token == CriteriaToken::kEnd) return sql;
  while (true) {
    if (words[i].token != CriteriaToken::kName) fail();
    int column = RequireColumn(schema, words[i].text);
    ++i;
    if (!sql.empty()) sql += ", ";
    sql += QuoteIdentifier(schema.columns[static_cast<size_t>(column)].name);
    if (IsTextColumn(schema, column)) sql += " COLLATE NOCASE";
    if (words[i].token == CriteriaToken::kName && !words[i].bracketed &&
        (SameName(words[i].text, "ASC") || SameName(words[i].text, "DESC"))) {
      sql += SameName(words[i].text, "DESC") ? " DESC" : " ASC";
      ++i;
    }
    if (words[i].token == CriteriaToken::kEnd) return sql;
    if (words[i].token != CriteriaToken::kComma) fail();
    ++i;
  }
}

}  // namespace galv
