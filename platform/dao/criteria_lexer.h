#pragma once
// The words of a criterion or sort text: names (bare, or in brackets with blanks), numbers,
// quoted texts ('' stands for one quote), comparison operators, parentheses, commas and the
// keywords AND, OR, NOT (any case).
#include <string>
#include <string_view>
#include <vector>

namespace galv {

enum class CriteriaToken {
  kName,
  kNumber,
  kText,
  kOperator,
  kOpen,
  kClose,
  kComma,
  kMinus,
  kAnd,
  kOr,
  kNot,
  kEnd
};

struct CriteriaWord {
  CriteriaToken token = CriteriaToken::kEnd;
  std::string text;  // the name without brackets, the number's digits, the text's value, or
                     // the operator ("=", "<>", "<", ">", "<=", ">=")
  bool bracketed = false;
};

// The words of the text, ending with kEnd. Raises 3075 (naming the whole text) on a character
// that starts no word, an unterminated text or bracket, or a number run into a letter.
std::vector<CriteriaWord> SplitCriteria(std::string_view text);

}  // namespace galv
