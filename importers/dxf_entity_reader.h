#pragma once
// The middle layer of the DXF reader: the drawing's entities. It follows the file's sections
// (a pair 0/SECTION, then 2/its name, up to 0/ENDSEC) and hands on only the entities of the
// ENTITIES section, so that the entities inside block definitions (BLOCKS), which would land at
// the block's own origin, are never taken for the drawing. An entity begins at a group code 0,
// whose value is its type, and runs to the next group code 0: a text or layer that reads "LINE"
// starts nothing. Reading stops at 0/EOF.
//
// From the HEADER section it keeps the drawing's version ($ACADVER), which tells how its texts
// are written (UTF-8 from version AC1021 on, the Windows code page before; UTF-8 in any version
// when the file begins with the UTF-8 byte-order mark).
//
// Refusals (beyond those of the pair reader): more entities than the limit, an ENTITIES section
// without its ENDSEC.
// Cases: tests/importers/dxf_reader_test.cpp.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "importers/dxf_pair_reader.h"

namespace galv {

struct DxfEntity {
  std::string_view type;       // the value of the code-0 pair as written
  std::size_t line = 0;        // the line of that code
  std::vector<DxfPair> pairs;  // the pairs up to the next code 0

  // The value of the last pair with that code; empty when there is none.
  std::string_view Last(int code) const;
  bool Has(int code) const;
};

class DxfEntityReader {
 public:
  DxfEntityReader(std::string_view bytes, const DxfLimits& limits)
      : pairs_(bytes, limits), limits_(limits) {}

  // Calls visit for every entity of the ENTITIES section in file order (the entity is reused:
  // keep nothing of it beyond the call). False when the file was refused (see Refusal()),
  // also when visit refused it through Refuse.
  bool ReadEntities(const std::function<void(const DxfEntity&)>& visit);

  const std::optional<DxfRefusal>& Refusal() const { return pairs_.Refusal(); }
  void Refuse(DxfProblem problem, std::size_t line, std::string detail = {}) {
    pairs_.Refuse(problem, line, std::move(detail));
  }
  // Whether the drawing writes its texts in UTF-8 (its version is AC1021 or later, or the file
  // begins with the UTF-8 byte-order mark).
  bool TextsAreUtf8() const { return utf8_ || pairs_.HasUtf8Mark(); }

 private:
  void ReadHeaderPair(const DxfPair& pair);

  DxfPairReader pairs_;
  const DxfLimits& limits_;
  bool utf8_ = false;
  bool versionNext_ = false;
};

// Entity types and section names.
namespace dxf {
inline constexpr std::string_view kLine = "LINE";
inline constexpr std::string_view kPolyline = "POLYLINE";
inline constexpr std::string_view kVertex = "VERTEX";
inline constexpr std::string_view kLwPolyline = "LWPOLYLINE";
inline constexpr std::string_view kText = "TEXT";
}  // namespace dxf

}  // namespace galv
