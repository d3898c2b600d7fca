/*
 * Prepares names and texts for SQL and compares names with only ASCII letters folded. The
 * functions keep no state and are independent: quoting neither strips brackets nor checks
 * validity.
 */
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text between two quote characters, each quote inside doubled.
std::string Quoted(std::string_view text, char quote) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += quote;
  for (char c : text) {
    // Doubling keeps an inner quote from ending the literal: it's becomes 'it''s'.
    if (c == quote) quoted += quote;
    quoted += c;
  }
  quoted += quote;
  return quoted;
}

}  // namespace

std::string StripBrackets(std::string_view name) {
  while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
  while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
  // Blanks outside the brackets are already gone, those inside stay: " [ A] " gives " A". The size
  // test keeps a lone bracket whole.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
    name = name.substr(1, name.size() - 2);
  return std::string(name);
}

bool IsValidObjectName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == ' ') return false;
  for (char c : name) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']') return false;
  }
  return true;
}

std::string QuoteIdentifier(std::string_view name) { return Quoted(name, '"'); }

std::string QuoteTextLiteral(std::string_view text) { return Quoted(text, '\''); }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Two names have equal keys exactly when SameName holds for them.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = LowerAscii(c);
  return key;
}

}  // namespace galv
