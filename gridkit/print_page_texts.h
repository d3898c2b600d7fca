#pragma once
// The texts printed above and below every page of a table: a header of two lines and a footer
// of one, each line with a left, centre and right cell, and the tokens they may hold:
//   $A          the application's name
//   $D{format}  the print date and time in the strftime format between the braces
//   $P          the page number
//   $N          the number of pages
// A "$" before anything else prints as it stands.
//
// Cases: tests/tableviews/print_settings_test.cpp.
#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace galv {

// What the tokens stand for on one page.
struct PrintTokenValues {
  std::string applicationName;
  std::tm printTime{};
  int page = 1;
  int pageCount = 1;
};

// The text with every token replaced.
std::string ExpandPrintTokens(std::string_view text, const PrintTokenValues& values);

// A time in a strftime format, the same on every desktop (the "C" locale's names).
std::string FormatPrintTime(const std::string& format, const std::tm& time);
// A file's last change as "%c" in the "C" locale; empty when it cannot be read.
std::string FileTimeText(const std::filesystem::path& path);

// The left text of a line of a page's header or footer as it prints beside the right text: as it
// stands where both fit the line's width with a gap between them, else shortened from its start
// with an ellipsis ("…/models/hongshagang.gmd": a file's path keeps its last folders and its
// name, whole folders where they fit, else the end of the name), so that it ends a gap before
// the right text begins (a narrow page printed a file's path and its time over each other).
// width gives a text's width as it prints, in the units of lineWidth and gap.
std::string FitBeforeRight(const std::string& left, const std::string& right, double lineWidth,
                           double gap, const std::function<double(const std::string&)>& width);

class PrintPageTexts {
 public:
  static constexpr int kHeaderLines = 2;
  static constexpr int kFooterLines = 1;
  static constexpr int kCells = 3;  // 1 left, 2 centre, 3 right

  // line and cell from 1; positions outside the header or footer are ignored.
  void SetHeader(int line, int cell, std::string text);
  void SetFooter(int line, int cell, std::string text);
  const std::string& Header(int line, int cell) const;
  const std::string& Footer(int line, int cell) const;

 private:
  using Line = std::array<std::string, kCells>;
  std::array<Line, kHeaderLines> header_;
  std::array<Line, kFooterLines> footer_;
};

}  // namespace galv
