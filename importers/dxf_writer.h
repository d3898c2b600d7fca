#pragma once
// The ASCII DXF writer of the export: HEADER with the drawing's limits, TABLES with the LAYER
// table, ENTITIES with LINE, CIRCLE and TEXT entities, and the end of the file, line by line in
// the layout that the export has always written (group codes right-aligned in three columns),
// every line ended by CR LF and every number written in the C locale's form: coordinates with
// two decimals, heights and angles with three, whole numbers as they are.
//
// The header names no version and no code page: readers take such a drawing as one of the plain
// layout (AC1009) in Windows-1252. Its texts are written in that code page, with \U+XXXX escapes
// for the characters beyond it (dxf_text_codec.h).
// Cases: tests/importers/dxf_export_test.cpp.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace galv {

struct DxfXyz {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

struct DxfTextEntity {
  std::string_view layer;
  DxfXyz at;
  double height = 0.0;
  bool hasAngle = true;  // " 50" with the angle; junction numbers and labels have none
  double angle = 0.0;
  bool backwards = false;    // " 71" with 2: drawn backwards
  bool letterGroup = false;  // the text's group line reads "  1" (letters) instead of " 1"
  std::string_view text;
};

class DxfWriter {
 public:
  // HEADER ($LIMMIN, $LIMMAX), the LAYER table with one entry per name given, in that order (a
  // name given twice is declared twice; the table's count is 12 whatever the entries), and the
  // opening of ENTITIES.
  void WriteHeader(const std::vector<std::string>& layers);
  void WriteLine(std::string_view layer, const DxfXyz& from, const DxfXyz& to);
  void WriteCircle(std::string_view layer, const DxfXyz& centre, double radius);
  // A line break in the text becomes a blank: a value is one line. The text (UTF-8) is written
  // in the drawing's code page.
  void WriteText(const DxfTextEntity& text);
  // Closes ENTITIES and ends the file.
  void WriteEnd();

  // Room for that many bytes ahead, so that a large drawing is not copied as it grows.
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  const std::string& Bytes() const { return out_; }
  // The bytes, handed over (the writer is empty afterwards).
  std::string Take() { return std::move(out_); }

 private:
  void Line(std::string_view text);
  // An entity's type and layer; a point's three coordinates (the first point's codes 10, 20, 30,
  // the second's 11, 21, 31).
  void Begin(std::string_view type, std::string_view layer);
  void Point(const DxfXyz& point, bool second);
  void Coordinate(std::string_view code, double value);
  void Fixed(double value, int places);

  std::string out_;
};

}  // namespace galv
