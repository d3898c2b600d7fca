/*
 * Prepares the texts around a printed page: it formats times, replaces tokens with one page's
 * values and shortens a left text that would run into the right one. A "$D" token and a file's
 * time both end in FormatPrintTime, so they share its locale and length limit. PrintPageTexts
 * stores its cells as given, tokens unexpanded.
 */
#include "gridkit/print_page_texts.h"

#include <chrono>
#include <clocale>
#include <system_error>

#include "platform/text/c_locale.h"
#include "platform/text/number_text.h"

namespace galv {

std::string FormatPrintTime(const std::string& format, const std::tm& time) {
  if (format.empty()) return std::string();
  CLocaleScope cLocale;
  char buffer[256];
  // strftime returns 0 when the result and its terminator do not fit the buffer, so a time that is
  // too long comes back empty.
  const std::size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &time);
  return std::string(buffer, n);
}

std::string FileTimeText(const std::filesystem::path& path) {
  // With an error code a missing file gives an empty text instead of an exception.
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return std::string();
  const std::time_t time =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::string();
  return FormatPrintTime("%c", local);
}

namespace {

// Header and Footer return references, so a position out of range needs a string that outlives the
// call.
const std::string kEmpty;

// The mark of a text shortened from its start.
constexpr const char* kEllipsis = "\u2026";

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string FitBeforeRight(const std::string& left, const std::string& right, double lineWidth,
                           double gap, const std::function<double(const std::string&)>& width) {
  if (left.empty() || right.empty()) return left;
  const double room = lineWidth - gap - width(right);
  if (width(left) <= room) return left;
  // 1. Whole folders left out from the start, as many as it takes.
  for (std::size_t at = left.find('/', 1); at != std::string::npos; at = left.find('/', at + 1)) {
    // The slash stays: "/a/b/c.gmd" is tried as "…/b/c.gmd", then "…/c.gmd". The search starts at
    // 1 because cutting at a leading slash would drop nothing.
    std::string shortened = kEllipsis + left.substr(at);
    if (width(shortened) <= room) return shortened;
  }
  // 2. Letters of the name left out from its start.
  for (std::size_t at = 1; at < left.size(); ++at) {
    // A cut here would split a multi-byte character and leave invalid UTF-8.
    if (IsUtf8Continuation(left[at])) continue;
    std::string shortened = kEllipsis + left.substr(at);
    if (width(shortened) <= room) return shortened;
  }
  // The last resort, returned even where the room is narrower than the ellipsis.
  return kEllipsis;
}

std::string ExpandPrintTokens(std::string_view text, const PrintTokenValues& values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c != '$' || next == '\0') {
      out += c;
      continue;
    }
    switch (next) {
      case 'A':
        out += values.applicationName;
        ++i;
        break;
      case 'P':
        out += FormatInt(values.page);
        ++i;
        break;
      case 'N':
        out += FormatInt(values.pageCount);
        ++i;
        break;
      case 'D': {
        std::string format = "%x";  // no braces: the date alone
        std::size_t skip = 1;
        if (i + 2 < text.size() && text[i + 2] == '{') {
          const std::size_t close = text.find('}', i + 3);
          if (close != std::string_view::npos) {
            format = std::string(text.substr(i + 3, close - (i + 3)));
            // For "$D{%H}" at i = 0 the brace closes at 5: the format is the two characters from
            // 3, and i lands on the brace, which the loop then steps past. Without a closing brace
            // skip stays 1 and the "{" prints as text.
            skip = close - i;
          }
        }
        out += FormatPrintTime(format, values.printTime);
        i += skip;
        break;
      }
      // Only the "$" is written and the next character is examined afresh, so "$$P" on page 4
      // gives "$4".
      default: out += c; break;
    }
  }
  return out;
}

void PrintPageTexts::SetHeader(int line, int cell, std::string text) {
  if (line < 1 || line > kHeaderLines || cell < 1 || cell > kCells) return;
  header_[line - 1][cell - 1] = std::move(text);
}

void PrintPageTexts::SetFooter(int line, int cell, std::string text) {
  if (line < 1 || line > kFooterLines || cell < 1 || cell > kCells) return;
  footer_[line - 1][cell - 1] = std::move(text);
}

const std::string& PrintPageTexts::Header(int line, int cell) const {
  if (line < 1 || line > kHeaderLines || cell < 1 || cell > kCells) return kEmpty;
  return header_[line - 1][cell - 1];
}

const std::string& PrintPageTexts::Footer(int line, int cell) const {
  if (line < 1 || line > kFooterLines || cell < 1 || cell > kCells) return kEmpty;
  return footer_[line - 1][cell - 1];
}

}  // namespace galv
