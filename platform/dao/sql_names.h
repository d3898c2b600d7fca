#pragma once
// Names of tables and columns as the program writes them ("[Calculated Resistance]") and as they
// enter SQL text: always double-quoted, never spliced raw.
#include <string>
#include <string_view>

namespace galv {

// The name without surrounding blanks and without one pair of enclosing brackets.
std::string StripBrackets(std::string_view name);

// A name the engine accepts for a table or column: 1 to 64 characters, no leading blank, no
// control character and none of . ! ` [ ]
bool IsValidObjectName(std::string_view name);

// The name as an SQL identifier: in double quotes, inner double quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// The text as an SQL string literal: in single quotes, inner single quotes doubled.
std::string QuoteTextLiteral(std::string_view text);

// Case-insensitive comparison of names (ASCII letters), as the engine compares them.
bool SameName(std::string_view a, std::string_view b);

// The name folded to lower case (ASCII letters), a key for maps of names.
std::string NameKey(std::string_view name);

}  // namespace galv
