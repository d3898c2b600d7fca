/*
 * Splits a record line at its commas and turns each field into a number or a text. Every reader
 * goes through ReadCsvField, which moves pos_ forward, so fields must be asked for in the order
 * the line holds them. The Use methods only answer the value; the Pass methods also add the
 * field's text to the record's list. Failures do not stop the reading: they set faulty_, which is
 * not cleared here.
 */
#include "importers/text_record_line.h"

#include <cmath>
#include <limits>

#include "platform/text/number_text.h"
#include "platform/text/windows1252.h"

namespace galv {

std::string TextModelText(std::string_view bytes) { return Windows1252ToUtf8(bytes); }

void TextRecordLine::CheckLength(std::size_t minLength, std::size_t maxLength) {
  if (line_.size() < minLength || line_.size() > maxLength) faulty_ = true;
}

// For "a,,b" the calls give "a", "" and "b"; from then on pos_ stays at the line's end and further
// calls give empty texts.
bool TextRecordLine::ReadCsvField(std::string_view& text) {
  const std::size_t start = pos_ < line_.size() ? pos_ : line_.size();
  std::size_t comma = line_.find(',', start);
  if (comma == std::string_view::npos) comma = line_.size();
  text = line_.substr(start, comma - start);
  pos_ = comma < line_.size() ? comma + 1 : line_.size();
  return true;
}

// The text is filled even when the number is refused, and value keeps what the caller put in it,
// which is how the presets below work.
bool TextRecordLine::ReadCsvInt(std::string_view& text, std::int32_t& value, std::int32_t minimum,
                                std::int32_t maximum) {
  ReadCsvField(text);
  const std::int32_t number = Atol(text);
  if (number < minimum || number > maximum) {
    faulty_ = true;
    return false;
  }
  value = number;
  return true;
}

bool TextRecordLine::ReadCsvDouble(std::string_view& text, double& value, double minimum,
                                   double maximum) {
  ReadCsvField(text);
  const double number = Atof(text);
  // A number that is not a number lies within no range.
  if (!(number >= minimum && number <= maximum)) {
    faulty_ = true;
    return false;
  }
  value = number;
  return true;
}

bool TextRecordLine::ReadCsvString(std::string_view& text, std::size_t maxLength) {
  ReadCsvField(text);
  if (text.size() <= maxLength) return true;
  text = text.substr(0, maxLength);
  faulty_ = true;
  return false;
}

std::string TextRecordLine::NumberText(std::string_view text) {
  if (std::isfinite(Atof(text))) return TextModelText(text);
  faulty_ = true;
  return "0";
}

std::string TextRecordLine::StorableText(std::string_view text, FieldColumn column,
                                         std::string_view number) {
  // Read in 64 bits so that a number such as 3000000000 is seen to exceed a 32-bit column.
  const long long whole = Atoll(text);
  bool fits = true;
  switch (column) {
    case FieldColumn::kNumber: break;
    case FieldColumn::kLong:
      fits = whole >= std::numeric_limits<std::int32_t>::min() &&
             whole <= std::numeric_limits<std::int32_t>::max();
      break;
    case FieldColumn::kByte: fits = whole >= 0 && whole <= 255; break;
    case FieldColumn::kText: fits = text.size() <= kTextColumnLength; break;
  }
  // Fitting the column is not enough: "1e999" reads as the whole number 1 here, and NumberText
  // then turns it into "0".
  if (fits) return NumberText(text);
  faulty_ = true;
  replaced_ = true;
  return std::string(number);
}

// The range decides the answer, the column decides the text. With maximum 10 and preset 0, "12"
// answers 0 and marks the record faulty, yet "12" is still added to a long column.
std::int32_t TextRecordLine::PassInt(TextFieldList& fields, std::string_view name,
                                     std::int32_t minimum, std::int32_t maximum,
                                     std::int32_t preset, FieldColumn column) {
  std::string_view text;
  std::int32_t value = preset;
  ReadCsvInt(text, value, minimum, maximum);
  fields.Add(name,
             StorableText(text, column, FormatInt(column == FieldColumn::kText ? value : preset)));
  return value;
}

double TextRecordLine::PassDouble(TextFieldList& fields, std::string_view name, double minimum,
                                  double maximum, double preset, FieldColumn column) {
  std::string_view text;
  double value = preset;
  ReadCsvDouble(text, value, minimum, maximum);
  fields.Add(name, StorableText(text, column,
                                FormatDouble16(column == FieldColumn::kText ? value : preset)));
  return value;
}

void TextRecordLine::PassString(TextFieldList& fields, std::string_view name,
                                std::size_t maxLength) {
  fields.Add(name, UseString(maxLength));
}

std::int32_t TextRecordLine::UseInt(std::int32_t minimum, std::int32_t maximum,
                                    std::int32_t preset) {
  std::string_view text;
  std::int32_t value = preset;
  ReadCsvInt(text, value, minimum, maximum);
  return value;
}

double TextRecordLine::UseDouble(double minimum, double maximum, double preset) {
  std::string_view text;
  double value = preset;
  ReadCsvDouble(text, value, minimum, maximum);
  return value;
}

// The cut counts bytes of the file's encoding, before the conversion, so the UTF-8 result can be
// longer than maxLength.
std::string TextRecordLine::UseString(std::size_t maxLength) {
  std::string_view text;
  ReadCsvString(text, maxLength);
  return TextModelText(text);
}

}  // namespace galv
