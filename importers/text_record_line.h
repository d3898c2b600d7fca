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
  // is added as "0" and the record marked faulty: no column can store it.
  std::int32_t PassInt(TextFieldList& fields, std::string_view name, std::int32_t minimum,
                       std::int32_t maximum, std::int32_t preset = 0);
  double PassDouble(TextFieldList& fields, std::string_view name, double minimum, double maximum,
                    double preset = 0.0);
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

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
  bool faulty_ = false;
};

// The text of a field or line of the file, converted to UTF-8.
std::string TextModelText(std::string_view bytes);

}  // namespace galv
