/*
 * Composes the style of a grid cell from optional properties and answers what text the cell takes
 * and shows. Styles are layered with ChangeStyle, where an unset property leaves the earlier one
 * standing, and ApplyCellValue writes a recordset's cell into such a style. AcceptsText tests a
 * typed text against the choice list, while HoldsNumber tests a text that passed the checks
 * against the column's number limit. DisplayText formats for showing only and leaves the stored
 * value unchanged.
 */
#include "gridkit/grid_cell_style.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/resources/resource_strings.h"
#include "platform/resources/value_check_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

template <class T>
void Take(std::optional<T>& mine, const std::optional<T>& theirs) {
  if (theirs) mine = theirs;
}

// The whole text is one number (as the recordsets write them: "%.13g", exponents included).
std::optional<double> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  // Requiring the parse to reach the end rejects text such as "12 mm", which stops at the space
  // and is then shown unformatted.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void GridCellStyle::ChangeStyle(const GridCellStyle& other) {
  Take(value, other.value);
  Take(control, other.control);
  Take(readOnly, other.readOnly);
  Take(enabled, other.enabled);
  Take(alignment, other.alignment);
  Take(textColour, other.textColour);
  Take(backgroundColour, other.backgroundColour);
  Take(bold, other.bold);
  Take(decimals, other.decimals);
  Take(columnSpan, other.columnSpan);
  Take(typedChoice, other.typedChoice);
  Take(numberLimit, other.numberLimit);
  // The pointer is shared, not the texts copied. Null means not set, while an empty list still
  // replaces the earlier one.
  if (other.choices) choices = other.choices;
}

bool GridCellStyle::AcceptsText(const std::string& text) const {
  if (Control() != GridControl::kChoiceList || !choices || IsTypedChoice()) return true;
  // The match is exact, so "off" is refused where the list holds "Off"; ChoiceNamed finds the
  // listed spelling.
  return std::find(choices->begin(), choices->end(), text) != choices->end();
}

bool GridCellStyle::HoldsNumber(const std::string& text, std::string& message) const {
  if (!numberLimit) return true;
  // A list entry passes even when it is no number or lies outside the limit.
  if (choices && std::find(choices->begin(), choices->end(), text) != choices->end()) return true;
  if (!numberLimit->whole) {
    if (std::isfinite(Atof(text))) return true;
    message = LoadResString(IDS_VALUE_NOT_A_NUMBER);
    return false;
  }
  const long long value = Atoll(text);
  if (value >= numberLimit->low && value <= numberLimit->high) return true;
  message = FormatString2(LoadResString(IDS_INTEGER_OUT_OF_RANGE), FormatInt(numberLimit->low),
                          FormatInt(numberLimit->high));
  return false;
}

const std::string* ChoiceNamed(const std::vector<std::string>& choices, const std::string& typed) {
  const auto sameLetters = [&](const std::string& choice) {
    // The size test must come first: std::equal reads typed for the whole length of choice and
    // would run past a shorter text.
    return choice.size() == typed.size() &&
           std::equal(choice.begin(), choice.end(), typed.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  const auto found = std::find_if(choices.begin(), choices.end(), sameLetters);
  // The pointer refers into choices, so it is valid only while that vector lives unchanged.
  return found == choices.end() ? nullptr : &*found;
}

std::string GridCellStyle::DisplayText() const {
  if (!value) return std::string();
  if (!decimals || *decimals < 0) return *value;
  const std::optional<double> number = WholeNumber(*value);
  // With 2 decimals "3.14159" shows as "3.14", and "n/a" stays as it is.
  return number ? FormatFixed(*number, *decimals) : *value;
}

void ApplyCellValue(const CellValue& cell, GridCellStyle& style) {
  style.value = cell.text;
  switch (cell.kind) {
    case CellKind::kEdit: break;
    case CellKind::kStatic: style.control = GridControl::kStatic; break;
    case CellKind::kReadOnlyEmpty: style.readOnly = true; break;
  }
  if (cell.dimmed) style.textColour = kGreyText;
  if (cell.numberLimit) style.numberLimit = cell.numberLimit;
  if (cell.choices) {
    style.choices = cell.choices;
    // Only an edit cell becomes a choice list; a static or read-only one keeps its control
    // although it carries the texts.
    if (cell.kind == CellKind::kEdit) style.control = GridControl::kChoiceList;
  }
}

}  // namespace galv
