/*
 * Describes grid columns: caption, precision and the check of entered text, with limits that
 * depend on the unit system. The text given to Validate works both ways: a rejected entry is
 * replaced by the message to show, and an accepted number may be rewritten with the column's
 * decimals. The map finds a column by name and passes the call on, with a neutral answer for a
 * name it does not hold.
 */
#include "gridkit/col_info.h"

#include "platform/text/format_string.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace {

// A bound as the range message shows it: "%f", then without trailing zeros and point.
std::string BoundText(double bound) {
  // Six decimals guarantee a point, which stops the trimming: 100.000000 becomes 100, not 1, and
  // 0.500000 becomes 0.5.
  std::string text = FormatFixed(bound, 6);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The number of characters of a UTF-8 text (bytes that do not continue a character).
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes in UTF-8 have the top bits 10, so é, two bytes long, counts once.
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

// For limits, every value other than 1 means imperial; captions and precision instead treat values
// other than 0 and 1 as having no unit system.
bool IsMetric(int units) { return units == 1; }

}  // namespace

bool CKTRColInfo::Validate(std::string&, int) const { return true; }

int CKTRColInfo::GetPrecision(int) const { return -1; }

// The unit label goes on a second line; without one the caption stands alone.
std::string CKTRColInfo::GetCaption(int units) const {
  const std::string* label = units == 1   ? &m_strMetricUnits
                             : units == 0 ? &m_strImperialUnits
                                          : nullptr;
  if (label == nullptr || label->empty()) return m_strCaption;
  return m_strCaption + "\n" + *label;
}

bool CKTRColInfoDouble::Validate(std::string& text, int units) const {
  if (!IsNumberString(text, true)) {
    text = LoadResString(IDS_VALUE_NOT_A_NUMBER);
    return false;
  }
  const bool metric = IsMetric(units);
  const double minimum = metric ? m_dMinMetric : m_dMinImperial;
  const double maximum = metric ? m_dMaxMetric : m_dMaxImperial;
  const int decimals = metric ? m_nDecimalsMetric : m_nDecimalsImperial;
  // Equal bounds mean no range, and the text is then kept as typed, without reformatting.
  if (minimum == maximum) return true;
  const double value = Atof(text);
  if (value < minimum || value > maximum) {
    text = FormatString2(LoadResString(IDS_VALUE_OUT_OF_RANGE), BoundText(minimum),
                         BoundText(maximum));
    return false;
  }
  // Formatted only after the range check, which uses the value as entered: with two decimals
  // 3.14159 becomes 3.14. Negative decimals leave the text alone.
  if (decimals >= 0) text = FormatFixed(value, decimals);
  return true;
}

int CKTRColInfoDouble::GetPrecision(int units) const {
  if (units == 1) return m_nDecimalsMetric;
  if (units == 0) return m_nDecimalsImperial;
  return -1;
}

// Follows the same steps as for doubles, but an accepted text is never rewritten.
bool CKTRColInfoLong::Validate(std::string& text, int units) const {
  if (!IsIntegerString(text, true)) {
    text = LoadResString(IDS_VALUE_NOT_AN_INTEGER);
    return false;
  }
  const bool metric = IsMetric(units);
  const std::int32_t minimum = metric ? m_nMinMetric : m_nMinImperial;
  const std::int32_t maximum = metric ? m_nMaxMetric : m_nMaxImperial;
  if (minimum == maximum) return true;
  const std::int32_t value = Atoi(text);
  if (value < minimum || value > maximum) {
    text = FormatString2(LoadResString(IDS_INTEGER_OUT_OF_RANGE), FormatInt(minimum),
                         FormatInt(maximum));
    return false;
  }
  return true;
}

// The limit counts characters, not bytes, and -1 means none.
bool CKTRColInfoString::Validate(std::string& text, int) const {
  if (m_nMaxLength == -1 || CharacterCount(text) <= static_cast<std::size_t>(m_nMaxLength))
    return true;
  text = FormatString1(LoadResString(IDS_TEXT_TOO_LONG), FormatInt(m_nMaxLength));
  return false;
}

// The map owns the info. Setting a name again destroys the earlier one, so pointers obtained from
// Lookup for that name must not be kept.
bool CKTRColInfoMap::SetAt(std::string name, std::unique_ptr<CKTRColInfo> info) {
  map_.insert_or_assign(std::move(name), std::move(info));
  return true;
}

const CKTRColInfo* CKTRColInfoMap::Lookup(std::string_view name) const {
  auto found = map_.find(name);
  return found == map_.end() ? nullptr : found->second.get();
}

std::string CKTRColInfoMap::GetCaption(std::string_view name, int units) const {
  const CKTRColInfo* info = Lookup(name);
  return info ? info->GetCaption(units) : std::string();
}

int CKTRColInfoMap::GetPrecision(std::string_view name, int units) const {
  const CKTRColInfo* info = Lookup(name);
  return info ? info->GetPrecision(units) : -1;
}

// A column without an entry accepts any text unchanged.
bool CKTRColInfoMap::Validate(std::string_view name, std::string& text, int units) const {
  const CKTRColInfo* info = Lookup(name);
  return info ? info->Validate(text, units) : true;
}

}  // namespace galv
