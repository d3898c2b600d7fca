#include "importers/text_model_sections.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::string_view kCommentEndMarker = "[end comment1]";

// The text of a header line that a number column reads: a number no column can store becomes
// "0", and so does one beyond 32 bits for a whole-number column.
std::string HeaderNumberText(std::string_view line, TextImportSummary& summary, long lineNumber,
                             bool wholeNumber = false) {
  if (!std::isfinite(Atof(line))) {
    summary.Add(TextSection::kHeader, TextNote::kFaulty, lineNumber);
    return "0";
  }
  const long long whole = Atoll(line);
  if (wholeNumber && (whole < std::numeric_limits<std::int32_t>::min() ||
                      whole > std::numeric_limits<std::int32_t>::max())) {
    summary.Add(TextSection::kHeader, TextNote::kValueReplaced, lineNumber);
    return "0";
  }
  return TextModelText(line);
}

}  // namespace

std::string ColumnText(std::string_view line, TextSection section, long lineNumber,
                       TextImportSummary& summary) {
  if (line.size() > kTextColumnLength) {
    summary.Add(section, TextNote::kTextCut, lineNumber);
    line = line.substr(0, kTextColumnLength);
  }
  return TextModelText(line);
}

bool TextModelSections::NextLine(TextSection section, std::string_view& line) {
  if (lines_.ReadLine(line)) return true;
  summary_.Add(section, TextNote::kEndOfFile, lines_.LineNumber() + 1);
  return false;
}

bool TextModelSections::ReadCount(TextSection section, long& count) {
  std::string_view line;
  if (!NextLine(section, line)) return false;
  count = Atol(line);
  return true;
}

void TextModelSections::NoteRecord(TextSection section, const TextRecordLine& record, long line) {
  if (record.HasReplacedValue())
    summary_.Add(section, TextNote::kValueReplaced, line);
  else if (record.IsFaulty())
    summary_.Add(section, TextNote::kFaulty, line);
}

// The model information: title, comments, reference junction, units, fan efficiency, cost of
// power and (from 1005) air density, one line each but for the comments.
bool TextModelSections::ReadHeader() {
  TextModelHeader& header = model_.header;
  std::string_view line;
  if (!lines_.ReadLine(line)) return false;
  header.fields.Add("Title", ColumnText(line, TextSection::kHeader, lines_.LineNumber(), summary_));

  // Up to 1007 exactly three lines joined by CR LF; from 1008 the first line and every line up
  // to the end marker joined by LF, then two lines passed over.
  std::string comments;
  if (Version() >= 1008) {
    if (!lines_.ReadLine(line)) return false;
    comments = line;
    for (;;) {
      // A comment block whose end marker never comes ends with the file.
      if (!lines_.ReadLine(line)) {
        header.fields.Add("Comments", TextModelText(comments));
        return false;
      }
      if (line == kCommentEndMarker) break;
      comments += '\n';
      comments += line;
    }
    for (int i = 0; i < 2; ++i)
      if (!lines_.ReadLine(line)) return false;
  } else {
    for (int i = 0; i < 3; ++i) {
      if (!lines_.ReadLine(line)) {
        if (i > 0) header.fields.Add("Comments", TextModelText(comments));
        return false;
      }
      if (i > 0) comments += "\r\n";
      comments += line;
    }
  }
  header.fields.Add("Comments", TextModelText(comments));

  if (!lines_.ReadLine(line)) return false;
  header.fields.Add("Reference Junction",
                    HeaderNumberText(line, summary_, lines_.LineNumber(), true));
  // 1 metric, 0 imperial; any other number is taken as metric, as the air density default
  // below takes it.
  if (!lines_.ReadLine(line)) return false;
  const std::int32_t units = Atol(line);
  header.units = units != 0 ? 1 : 0;
  if (units == 0 || units == 1) {
    header.fields.Add("Units", HeaderNumberText(line, summary_, lines_.LineNumber()));
  } else {
    summary_.Add(TextSection::kHeader, TextNote::kFaulty, lines_.LineNumber());
    header.fields.Add("Units", "1");
  }
  if (!lines_.ReadLine(line)) return false;
  header.fields.Add("Avg Fan Efficiency", HeaderNumberText(line, summary_, lines_.LineNumber()));
  if (!lines_.ReadLine(line)) return false;
  const double cost = Atof(line) / 100.0;
  header.fields.Add("Cost of Power", std::isfinite(cost)
                                         ? StringPrintf("%f", cost)
                                         : HeaderNumberText(line, summary_, lines_.LineNumber()));
  if (Version() >= 1005) {
    if (!lines_.ReadLine(line)) return false;
    header.fields.Add("Avg Air Density", HeaderNumberText(line, summary_, lines_.LineNumber()));
  } else {
    header.fields.Add("Avg Air Density", header.units != 0 ? "1.2" : "0.075");
  }
  return true;
}

}  // namespace galv
