#include "importers/text_display_block.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "importers/text_model_sections.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::size_t kLineBuffer = 150;
constexpr std::size_t kFirstLineBuffer = 254;
constexpr std::size_t kPassedOverBuffer = 250;
constexpr std::string_view kListSeparator = " -- ";

// The colour-table index of each colour code of the earlier program.
constexpr std::array<int, 7> kColourIndexOfCode = {0, 7, 6, 3, 14, 11, 9};

// The parameter whose colours each colour row of the block holds (positions in
// kTextColourRangeParameters): Quantity first, then Pressure Drop, then the rest in order.
constexpr std::array<int, 7> kParameterOfColourRow = {1, 0, 2, 3, 4, 5, 6};

class DisplayBlockReader {
 public:
  DisplayBlockReader(TextModelLines& lines, int version, TextDisplaySettings& display,
                     TextImportSummary& summary)
      : lines_(lines), version_(version), display_(display), summary_(summary) {}

  // Reads the block up to its last stored item (the lines after it are passed over, and
  // nothing follows them). Answers false where the file ended before.
  bool ReadStoredItems();

 private:
  // One buffered read; false (noted) at the end of the file.
  bool Read(std::size_t buffer, std::string_view& text);
  bool ReadWhole(std::string_view& text);
  bool PassOver(int lines, std::size_t buffer = kLineBuffer);
  // Reads a line and stores the number at its start.
  bool ReadItem(const char* name);
  void Store(const char* name, int value) { display_.items.emplace_back(name, value); }
  bool ReadList(std::vector<TextListEntry>& list);
  bool ReadColourRanges();

  TextModelLines& lines_;
  int version_;
  TextDisplaySettings& display_;
  TextImportSummary& summary_;
};

// The number that starts at character `column` (from 1) of the text; 0 when the text is shorter.
int NumberAt(std::string_view text, std::size_t column) {
  return column <= text.size() ? Atoi(text.substr(column - 1)) : 0;
}

int WithinOr(int value, int minimum, int maximum, int otherwise) {
  return value < minimum || value > maximum ? otherwise : value;
}

bool DisplayBlockReader::Read(std::size_t buffer, std::string_view& text) {
  if (lines_.ReadBuffered(buffer, text)) return true;
  summary_.Add(TextSection::kDisplay, TextNote::kEndOfFile, lines_.LineNumber() + 1);
  return false;
}

bool DisplayBlockReader::ReadWhole(std::string_view& text) {
  if (lines_.ReadLine(text)) return true;
  summary_.Add(TextSection::kDisplay, TextNote::kEndOfFile, lines_.LineNumber() + 1);
  return false;
}

bool DisplayBlockReader::PassOver(int lines, std::size_t buffer) {
  std::string_view text;
  for (int i = 0; i < lines; ++i)
    if (!Read(buffer, text)) return false;
  return true;
}

bool DisplayBlockReader::ReadItem(const char* name) {
  std::string_view text;
  if (!Read(kLineBuffer, text)) return false;
  Store(name, Atoi(text));
  return true;
}

// Lines "value -- description": the value is the number at the start of the line, the
// description the text after the first separator (empty without one). Lines beyond the list's
// limit are read past and left out (noted).
bool DisplayBlockReader::ReadList(std::vector<TextListEntry>& list) {
  std::string_view text;
  if (!ReadWhole(text)) return false;
  const long count = Atol(text);
  for (long i = 0; i < count; ++i) {
    if (!ReadWhole(text)) return false;
    if (list.size() >= static_cast<std::size_t>(kTextModelMaxListEntries)) {
      summary_.Add(TextSection::kDisplay, TextNote::kBeyondLimit, lines_.LineNumber(),
                   kTextModelMaxListEntries);
      continue;
    }
    TextListEntry entry;
    entry.value = Atof(text);
    if (!std::isfinite(entry.value)) {
      summary_.Add(TextSection::kDisplay, TextNote::kFaulty, lines_.LineNumber());
      entry.value = 0.0;
    }
    const std::size_t separator = text.find(kListSeparator);
    if (separator != std::string_view::npos)
      entry.description = ColumnText(text.substr(separator + kListSeparator.size()),
                                     TextSection::kDisplay, lines_.LineNumber(), summary_);
    list.push_back(std::move(entry));
  }
  return true;
}

// Five maxima per parameter, one a line; then one row of six colour codes per parameter, and
// from 1003 a row for the branch codes.
bool DisplayBlockReader::ReadColourRanges() {
  std::string_view text;
  for (TextColourRanges& ranges : display_.colourRanges) {
    for (std::optional<double>& maximum : ranges.maxima) {
      if (!Read(kLineBuffer, text)) return false;
      const double value = Atof(text);
      if (std::isfinite(value))
        maximum = value;
      else
        summary_.Add(TextSection::kDisplay, TextNote::kFaulty, lines_.LineNumber());
    }
  }
  const int rows = version_ >= 1003 ? 8 : 7;
  for (int row = 0; row < rows; ++row) {
    if (!Read(kLineBuffer, text)) return false;
    for (std::size_t entry = 0; entry < 6; ++entry) {
      const int index = TextColourIndex(NumberAt(text, 1 + 2 * entry));
      if (index < 0) continue;  // the range keeps its colour
      if (row < 7) {
        display_.colourRanges[kParameterOfColourRow[row]].colours[entry] = index;
      } else if (entry < display_.branchCodeColours.size()) {
        display_.branchCodeColours[entry] = index;
      }
    }
  }
  return true;
}

bool DisplayBlockReader::ReadStoredItems() {
  std::string_view text;
  if (!Read(kFirstLineBuffer, text)) return false;
  Store("EnableAutoLength", NumberAt(text, 6));
  if (!PassOver(8)) return false;
  for (int group = 0; group < 4; ++group) {
    if (!Read(kLineBuffer, text)) return false;
    if (!PassOver(Atoi(text))) return false;
  }
  const int extraLines = version_ >= 1010 ? 3 : version_ >= 1004 ? 2 : 0;
  if (!PassOver(extraLines, kPassedOverBuffer)) return false;
  if (!PassOver(1)) return false;
  // The earlier program's letter heights for print and screen, kept where the schematic reads
  // its own.
  if (!Read(kLineBuffer, text)) return false;
  Store("LetterHeightPrint", WithinOr(Atoi(text), 4, 14, 6));
  if (!Read(kLineBuffer, text)) return false;
  Store("LetterHeightScreen", WithinOr(Atoi(text), 4, 12, 6));
  if (!ReadItem("CurrentParam") || !ReadItem("ShowIRBranches")) return false;
  if (!Read(kLineBuffer, text)) return false;
  Store("ShowJNums", NumberAt(text, 1));
  Store("ShowRelPress", NumberAt(text, 3));
  if (!Read(kLineBuffer, text)) return false;
  Store("JRangeMax", WithinOr(Atoi(text), 2, 9999, 9999));
  if (!Read(kLineBuffer, text)) return false;
  Store("JRangeMin", WithinOr(Atoi(text), 1, 9998, 1));
  if (!Read(kLineBuffer, text)) return false;
  Store("IgnoreJRange", NumberAt(text, 1));
  Store("TitlePosition", WithinOr(NumberAt(text, 3), 0, 6, 0));
  Store("LegendPosition", WithinOr(NumberAt(text, 5), 0, 6, 0));
  if (!PassOver(1) || !ReadItem("ShowSymbols")) return false;
  if (version_ >= 1015 && !ReadItem("DisplayLabels")) return false;
  if (!ReadList(display_.resistancesPerLength) || !ReadList(display_.kFactors)) return false;
  if (!ReadItem("ColorMode")) return false;
  if (!ReadColourRanges()) return false;
  // The junction and relative-pressure colours know black, blue, green and red only.
  if (!Read(kLineBuffer, text)) return false;
  const auto junctionColour = [](int code) {
    return code >= 0 && code <= 3 ? TextColourIndex(code) : 0;
  };
  Store("JunctionColorCode", junctionColour(NumberAt(text, 1)));
  Store("RelPressureColorCode", junctionColour(NumberAt(text, 3)));
  return true;
}

}  // namespace

int TextColourIndex(int code) {
  return code >= 0 && code < static_cast<int>(kColourIndexOfCode.size()) ? kColourIndexOfCode[code]
                                                                         : -1;
}

void ReadTextDisplayBlock(TextModelLines& lines, int version, TextDisplaySettings& display,
                          TextImportSummary& summary) {
  DisplayBlockReader(lines, version, display, summary).ReadStoredItems();
}

}  // namespace galv
