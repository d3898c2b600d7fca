#pragma once
// One record line of a legacy text model: fields separated by commas, without quoting and
// without blanks removed. A field is the exact run of characters up to the next comma or the end
// of the line; the comma is passed over; a field missing at the end of the line reads as empty.
// Numbers are read as the C library reads them (leading blanks skipped, as far as the number
// goes, 0 when there is none).
//
// Every reader that answers false marks the record faulty, and so does a line whose length lies
// outside the window given for its record; a faulty record is stored all the same.
// Cases: tests/importers/text_record_line_test.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "importers/text_model.h"

namespace galv {

// The most characters a text column of the model holds.
inline constexpr std::size_t kTextColumnLength = 255;

// What the column a number field feeds can store: a double (any finite number), a 32-bit whole
// number, a byte (0 to 255) or a text of at most 255 characters. A field whose text the column
// could not store is passed as a number it can: the field's preset (a text column: the number
// the field gave, or the preset), and the record counts as one with a value replaced.
enum class FieldColumn { kNumber, kLong, kByte, kText };

class TextRecordLine {
 public:
  explicit TextRecordLine(std::string_view line) : line_(line) {}

  // Marks the record faulty when the line has fewer than minLength or more than maxLength
  // characters.
  void CheckLength(std::size_t minLength, std::size_t maxLength);

  // ---- the field readers of the format -------------------------------------------------------
  // The next field's text; always true.
  bool ReadCsvField(std::string_view& text);
  // True and value := the number when it lies within [minimum, maximum]; otherwise false and
  // value unchanged.
  bool ReadCsvInt(std::string_view& text, std::int32_t& value, std::int32_t minimum,
                  std::int32_t maximum);
  bool ReadCsvDouble(std::string_view& text, double& value, double minimum, double maximum);
  // True when the field has at most maxLength characters; otherwise false and the text cut to
  // its first maxLength characters.
  bool ReadCsvString(std::string_view& text, std::size_t maxLength);

  // ---- reading into a record's field list ------------------------------------------------------
  // Reads a number field and adds its text under name; answers the number, or preset when the
  // field is unreadable or outside its range. A text whose number is not finite ("nan", "1e999")
  // is added as "0" and the record marked faulty: no column can store it. A text the field's
  // column cannot store is added as said under FieldColumn.
  std::int32_t PassInt(TextFieldList& fields, std::string_view name, std::int32_t minimum,
                       std::int32_t maximum, std::int32_t preset = 0,
                       FieldColumn column = FieldColumn::kLong);
  double PassDouble(TextFieldList& fields, std::string_view name, double minimum, double maximum,
                    double preset = 0.0, FieldColumn column = FieldColumn::kNumber);
  // Reads a text field (cut to maxLength) and adds it, converted to UTF-8, under name.
  void PassString(TextFieldList& fields, std::string_view name, std::size_t maxLength);

  // ---- fields the import uses itself or passes over --------------------------------------------
  std::int32_t UseInt(std::int32_t minimum, std::int32_t maximum, std::int32_t preset = 0);
  double UseDouble(double minimum, double maximum, double preset = 0.0);
  // The text (cut to maxLength) converted to UTF-8.
  std::string UseString(std::size_t maxLength);
  // The number a field holds, read only for its range.
  void SkipInt(std::int32_t minimum, std::int32_t maximum) { UseInt(minimum, maximum); }
  void SkipDouble(double minimum, double maximum) { UseDouble(minimum, maximum); }

  // The text a number field passes: the field's own, or "0" (and the record faulty) for a number
  // no column can store.
  std::string NumberText(std::string_view text);

  bool IsFaulty() const { return faulty_; }
  void MarkFaulty() { faulty_ = true; }
  // Whether a field was passed as a number its column can store in place of its text.
  bool HasReplacedValue() const { return replaced_; }

 private:
  // The text to pass for a field whose text reads as `value` (the preset when out of range): the
  // text itself where the column can store it.
  std::string StorableText(std::string_view text, FieldColumn column, std::string_view number);

  std::string_view line_;
  std::size_t pos_ = 0;
  bool faulty_ = false;
  bool replaced_ = false;
};

// The text of a field or line of the file, converted to UTF-8.
std::string TextModelText(std::string_view bytes);

}  // namespace galv
