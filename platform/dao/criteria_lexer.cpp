/*
 * Cuts a text into words in one pass from left to right, with a single index that each branch
 * leaves just past the word it took. The first character picks the branch, so the order of the
 * tests matters only for a dot, which starts a number when a digit follows and is refused
 * otherwise. Whether the words make sense in sequence is not checked here.
 */
#include "platform/dao/criteria_lexer.h"

#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// Every byte from 0x80 up counts as a letter, so UTF-8 names need no brackets; the cast is needed
// because char may be signed.
bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<CriteriaWord> SplitCriteria(std::string_view text) {
  // The branches rely on this never returning: after a failed bounds check the next line would
  // read past the end.
  auto fail = [&]() { ThrowDaoError(dao_error::kSyntaxError, text); };
  std::vector<CriteriaWord> words;
  size_t i = 0;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    CriteriaWord word;
    if (i >= text.size()) {
      words.push_back(word);
      return words;
    }
    const char c = text[i];
    if (c == '[') {
      size_t close = text.find(']', i + 1);
      // Refuses an unclosed bracket and the empty name "[]".
      if (close == std::string_view::npos || close == i + 1) fail();
      word.token = CriteriaToken::kName;
      word.text = std::string(text.substr(i + 1, close - i - 1));
      word.bracketed = true;
      i = close + 1;
    } else if (c == '\'') {
      word.token = CriteriaToken::kText;
      ++i;
      while (true) {
        if (i >= text.size()) fail();
        if (text[i] == '\'') {
          // A doubled quote is one quote of the value: 'Fan''s' yields Fan's.
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            word.text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        word.text += text[i++];
      }
    } else if (IsDigit(c) || (c == '.' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
      size_t start = i;
      while (i < text.size() && IsDigit(text[i])) ++i;
      if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
      }
      // Refuses "12ab", "1e5" and "1.2.3", while "12." and ".5" pass.
      if (i < text.size() && (IsNameChar(text[i]) || text[i] == '.')) fail();
      word.token = CriteriaToken::kNumber;
      word.text = std::string(text.substr(start, i - start));
    } else if (IsNameStart(c)) {
      size_t start = i;
      while (i < text.size() && IsNameChar(text[i])) ++i;
      word.text = std::string(text.substr(start, i - start));
      // Only bare words become keywords; [And] remains a name.
      if (SameName(word.text, "AND"))
        word.token = CriteriaToken::kAnd;
      else if (SameName(word.text, "OR"))
        word.token = CriteriaToken::kOr;
      else if (SameName(word.text, "NOT"))
        word.token = CriteriaToken::kNot;
      else
        word.token = CriteriaToken::kName;
    } else if (c == '=' || c == '<' || c == '>') {
      word.token = CriteriaToken::kOperator;
      word.text = std::string(1, c);
      ++i;
      if (i < text.size() &&
          ((c == '<' && (text[i] == '>' || text[i] == '=')) || (c == '>' && text[i] == '='))) {
        word.text += text[i];
        ++i;
      }
    } else if (c == '(') {
      word.token = CriteriaToken::kOpen;
      ++i;
    } else if (c == ')') {
      word.token = CriteriaToken::kClose;
      ++i;
    } else if (c == ',') {
      word.token = CriteriaToken::kComma;
      ++i;
    } else if (c == '-') {
      // The sign stays a word of its own, so "-5" gives kMinus, then kNumber "5".
      word.token = CriteriaToken::kMinus;
      ++i;
    } else {
      fail();
    }
    words.push_back(std::move(word));
  }
}

}  // namespace galv
