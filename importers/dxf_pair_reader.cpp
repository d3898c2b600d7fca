#include "importers/dxf_pair_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/number_text.h"

namespace galv {

namespace {

// A binary DXF file begins with this sentinel (then CR LF, Ctrl-Z and a zero byte).
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
// The UTF-8 byte-order mark, which some programs write at the start of a text file.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text a number may be read from: blanks removed, then one leading '+' (which from_chars
// does not take).
std::string_view NumberText(std::string_view value) {
  std::string_view text = TrimDxfBlanks(value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::string_view TrimDxfBlanks(std::string_view value) {
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
  return value;
}

std::optional<double> ParseDxfDouble(std::string_view value) {
  const std::string_view text = NumberText(value);
  double number = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ec != std::errc() || ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::int64_t> ParseDxfInteger(std::string_view value) {
  const std::string_view text = NumberText(value);
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

DxfPairReader::DxfPairReader(std::string_view bytes, const DxfLimits& limits)
    : bytes_(bytes), limits_(limits) {
  if (bytes_.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    bytes_.remove_prefix(kUtf8Mark.size());
    utf8Mark_ = true;
  }
  if (bytes_.substr(0, kBinarySentinel.size()) == kBinarySentinel) Refuse(DxfProblem::kBinary, 1);
}

void DxfPairReader::Refuse(DxfProblem problem, std::size_t line, std::string detail) {
  if (!refusal_) refusal_ = DxfRefusal{problem, line, std::move(detail)};
}

bool DxfPairReader::NextLine(std::string_view& line) {
  if (position_ >= bytes_.size()) return false;
  std::size_t end = bytes_.find('\n', position_);
  if (end == std::string_view::npos) end = bytes_.size();
  line = bytes_.substr(position_, end - position_);
  position_ = end + 1;
  ++line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > limits_.maxLineLength) {
    Refuse(DxfProblem::kLineTooLong, line_,
           FormatInt(static_cast<long long>(limits_.maxLineLength)));
    return false;
  }
  return true;
}

bool DxfPairReader::Next(DxfPair& pair) {
  if (refusal_) return false;
  std::string_view codeLine;
  if (!NextLine(codeLine)) return false;
  const std::size_t codeLineNumber = line_;
  const std::optional<std::int64_t> code = ParseDxfInteger(codeLine);
  // A code line is a plain whole number: no '+', nothing a 32-bit code cannot hold.
  if (!code || TrimDxfBlanks(codeLine).front() == '+' || *code < INT32_MIN || *code > INT32_MAX) {
    Refuse(DxfProblem::kBadGroupCode, codeLineNumber, std::string(codeLine));
    return false;
  }
  std::string_view value;
  if (!NextLine(value)) {
    Refuse(DxfProblem::kEndsWithinGroup, codeLineNumber);
    return false;
  }
  pair = DxfPair{static_cast<int>(*code), value, codeLineNumber};
  return true;
}

}  // namespace galv
