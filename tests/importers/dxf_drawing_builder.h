#pragma once
// Writes small ASCII DXF drawings for the tests, group by group, as CAD programs write them: a
// HEADER with the version, optionally a BLOCKS section, the ENTITIES, and EOF. Group codes are
// right-aligned in three columns unless asked otherwise; line ends are LF or CR LF. (Header
// only: the benchmarks use it too.)
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/number_text.h"

namespace galv::test {

struct DxfXy3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

class DxfDrawingBuilder {
 public:
  // The number texts as written: the shortest text that reads back exactly.
  static std::string Num(double value) { return FormatRoundTrip(value); }

  DxfDrawingBuilder& PaddedCodes(bool padded) {
    padded_ = padded;
    return *this;
  }
  DxfDrawingBuilder& CrLf(bool crlf) {
    crlf_ = crlf;
    return *this;
  }
  DxfDrawingBuilder& Version(std::string version) {
    version_ = std::move(version);
    return *this;
  }

  // A group as it stands.
  DxfDrawingBuilder& Group(int code, std::string_view value) {
    std::string& out = inBlock_ ? blocks_ : entities_;
    out += Code(code) + Eol() + std::string(value) + Eol();
    return *this;
  }
  DxfDrawingBuilder& Group(int code, double value) { return Group(code, Num(value)); }

  // Entities from here on go into a block definition of that name, until EndBlock.
  DxfDrawingBuilder& Block(std::string_view name) {
    inBlock_ = true;
    Group(0, "BLOCK").Group(8, "0").Group(2, name).Group(70, "0");
    return Group(10, 0.0).Group(20, 0.0).Group(30, 0.0);
  }
  DxfDrawingBuilder& EndBlock() {
    Group(0, "ENDBLK");
    inBlock_ = false;
    return *this;
  }

  DxfDrawingBuilder& Line(std::string_view layer, DxfXy3 a, DxfXy3 b) {
    Group(0, "LINE").Group(8, layer);
    Group(10, a.x).Group(20, a.y).Group(30, a.z);
    return Group(11, b.x).Group(21, b.y).Group(31, b.z);
  }

  // A POLYLINE with its VERTEX entities and SEQEND; vertexLayers gives each vertex's layer
  // (the polyline's own where it is shorter).
  DxfDrawingBuilder& Polyline(std::string_view layer, const std::vector<DxfXy3>& vertices,
                              int flags = 0, const std::vector<std::string>& vertexLayers = {}) {
    Group(0, "POLYLINE").Group(8, layer).Group(66, "     1").Group(10, 0.0).Group(20, 0.0);
    Group(30, 0.0).Group(70, PaddedInt(flags));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const std::string_view vertexLayer = i < vertexLayers.size() ? vertexLayers[i] : layer;
      Group(0, "VERTEX").Group(8, vertexLayer);
      Group(10, vertices[i].x).Group(20, vertices[i].y).Group(30, vertices[i].z);
      Group(70, PaddedInt(32));
    }
    return Group(0, "SEQEND").Group(8, layer);
  }

  // An LWPOLYLINE; count < 0 writes the number of vertices as its count.
  DxfDrawingBuilder& LwPolyline(std::string_view layer, const std::vector<DxfXy3>& vertices,
                                int flags = 0, double elevation = 0.0, long long count = -1) {
    Group(0, "LWPOLYLINE").Group(100, "AcDbEntity").Group(8, layer).Group(100, "AcDbPolyline");
    Group(90, PaddedInt(count < 0 ? static_cast<long long>(vertices.size()) : count));
    Group(70, PaddedInt(flags)).Group(38, elevation);
    for (const DxfXy3& v : vertices) Group(10, v.x).Group(20, v.y);
    return *this;
  }

  DxfDrawingBuilder& Text(std::string_view layer, double x, double y, double rotation,
                          std::string_view text) {
    Group(0, "TEXT").Group(8, layer).Group(10, x).Group(20, y).Group(30, 7.0);
    Group(40, 2.5).Group(1, text);
    return Group(50, rotation);
  }

  std::string Bytes() const {
    std::string out;
    const auto add = [&](int code, std::string_view value) {
      out += Code(code) + Eol() + std::string(value) + Eol();
    };
    add(0, "SECTION");
    add(2, "HEADER");
    add(9, "$ACADVER");
    add(1, version_);
    add(9, "$INSUNITS");
    add(70, "     6");
    add(0, "ENDSEC");
    add(0, "SECTION");
    add(2, "TABLES");
    add(0, "ENDSEC");
    if (!blocks_.empty()) {
      add(0, "SECTION");
      add(2, "BLOCKS");
      out += blocks_;
      add(0, "ENDSEC");
    }
    add(0, "SECTION");
    add(2, "ENTITIES");
    out += entities_;
    add(0, "ENDSEC");
    add(0, "EOF");
    return out;
  }

 private:
  static std::string PaddedInt(long long value) {
    std::string text = std::to_string(value);
    return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
  }
  std::string Code(int code) const {
    std::string text = std::to_string(code);
    if (padded_ && text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
  }
  std::string Eol() const { return crlf_ ? "\r\n" : "\n"; }

  bool padded_ = true;
  bool crlf_ = false;
  bool inBlock_ = false;
  std::string version_ = "AC1015";
  std::string blocks_;
  std::string entities_;
};

}  // namespace galv::test
