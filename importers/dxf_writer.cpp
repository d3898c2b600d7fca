/*
 * Builds a drawing in memory as pairs of lines, a group code and then its value, all appended to
 * one string. WriteHeader leaves the ENTITIES section open, the entity methods add to it, and
 * WriteEnd closes it, so they must be called in that order before the bytes are taken. Nothing
 * checks the order.
 */
#include "importers/dxf_writer.h"

#include <charconv>

#include "importers/dxf_text_codec.h"

namespace galv {

namespace {

constexpr std::string_view kEol = "\r\n";
// The drawing limits of the header.
constexpr double kLowerLimit = -1000000000.0;
constexpr double kUpperLimit = 1000000000.0;

}  // namespace

void DxfWriter::Line(std::string_view text) {
  out_ += text;
  out_ += kEol;
}

// "%.*f" without regard to the process locale (and without its cost).
void DxfWriter::Fixed(double value, int places) {
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
  // to_chars adds no terminating zero, so the text is taken up to the end it returns.
  if (ec == std::errc()) {
    out_.append(buffer, end);
  } else {
    out_ += "0";  // beyond 1e60: no coordinate the model keeps
  }
  out_ += kEol;
}

// A value of 3.14159 under code " 10" gives the lines " 10" and "3.14".
void DxfWriter::Coordinate(std::string_view code, double value) {
  Line(code);
  Fixed(value, 2);
}

void DxfWriter::WriteHeader(const std::vector<std::string>& layers) {
  for (std::string_view line : {"  0", "SECTION", "  2", "HEADER", "  9", "$LIMMIN"}) Line(line);
  Coordinate(" 10", kLowerLimit);
  Coordinate(" 20", kLowerLimit);
  Line("  9");
  Line("$LIMMAX");
  Coordinate(" 10", kUpperLimit);
  Coordinate(" 20", kUpperLimit);
  // The table's entry count is always 12, whatever the entries that follow.
  for (std::string_view line : {"  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES", "  0", "TABLE",
                                "  2", "LAYER", " 70", "    12"})
    Line(line);
  for (const std::string& name : layers) {
    Line("  0");
    Line("LAYER");
    Line("  2");
    Line(name);
    for (std::string_view line : {" 70", "     0", " 62", "     7", "  6", "CONTINUOUS"})
      Line(line);
  }
  for (std::string_view line :
       {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"})
    Line(line);
}

// Code 0 starts a new entity and the groups after it belong to that entity until the next code 0,
// so this comes before any other group.
void DxfWriter::Begin(std::string_view type, std::string_view layer) {
  Line("  0");
  Line(type);
  Line("  8");
  Line(layer);
}

void DxfWriter::Point(const DxfXyz& point, bool second) {
  Coordinate(second ? " 11" : " 10", point.x);
  Coordinate(second ? " 21" : " 20", point.y);
  Coordinate(second ? " 31" : " 30", point.z);
}

void DxfWriter::WriteLine(std::string_view layer, const DxfXyz& from, const DxfXyz& to) {
  Begin("LINE", layer);
  Point(from, false);
  Point(to, true);
}

void DxfWriter::WriteCircle(std::string_view layer, const DxfXyz& centre, double radius) {
  Begin("CIRCLE", layer);
  Point(centre, false);
  Line(" 40");
  Fixed(radius, 3);
}

void DxfWriter::WriteText(const DxfTextEntity& text) {
  Begin("TEXT", text.layer);
  Point(text.at, false);
  Line(" 40");
  Fixed(text.height, 3);
  if (text.hasAngle) {
    Line(" 50");
    Fixed(text.angle, 3);
  }
  if (text.backwards) {
    Line(" 71");
    Line("2");
  }
  Line(text.letterGroup ? "  1" : " 1");
  // Marks where the value begins, so the blanking below leaves the line ends already written
  // alone. A CR LF inside the text becomes two blanks, which keeps the code and value lines in
  // step.
  const std::size_t start = out_.size();
  out_ += EncodeDxfText(text.text);
  for (std::size_t i = start; i < out_.size(); ++i)
    if (out_[i] == '\r' || out_[i] == '\n') out_[i] = ' ';
  out_ += kEol;
}

void DxfWriter::WriteEnd() {
  for (std::string_view line : {"  0", "ENDSEC", "  0", "EOF"}) Line(line);
}

}  // namespace galv
