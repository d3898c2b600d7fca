#pragma once
// The lowest layer of the DXF reader: an ASCII DXF file is a list of groups, each a group-code
// line (a whole number, blanks allowed around it) followed by a value line. DxfPairReader walks
// those pairs over the file's bytes without copying them, and refuses, with the line where it
// stopped, what cannot be a DXF file: a binary DXF file, a line longer than the limit, a code
// line that is not a whole number, and a file that ends between a code and its value.
//
// A UTF-8 byte-order mark at the start of the file is passed over (it says that the file's texts
// are UTF-8). Line ends may be LF or CR LF; Ctrl-Z is an ordinary byte. Values keep their blanks
// (a text may begin with one); the number readers below take blanks around a number.
// Cases: tests/importers/dxf_reader_test.cpp.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "importers/dxf_limits.h"

namespace galv {

// Why a DXF file was refused; the import shows each with a message of its own.
enum class DxfProblem {
  kNone,
  kBinary,             // a binary DXF file
  kLineTooLong,        // detail: the limit
  kBadGroupCode,       // detail: the line as read
  kEndsWithinGroup,    // a group code without its value line
  kEntitiesNotClosed,  // the ENTITIES section has no ENDSEC
  kBadNumber,          // detail: the value as read
  kTooManyEntities,    // detail: the limit
  kTooManyVertices,    // detail: the limit
  kTooManySegments,    // detail: the limit
  kTooManyTexts,       // detail: the limit
  kTooManyLayers,      // detail: the limit
};

struct DxfRefusal {
  DxfProblem problem = DxfProblem::kNone;
  std::size_t line = 0;  // the line of the file where reading stopped (1 for the first)
  std::string detail;
};

struct DxfPair {
  int code = 0;
  std::string_view value;  // the value line without its line end
  std::size_t line = 0;    // the line of the group code
};

class DxfPairReader {
 public:
  DxfPairReader(std::string_view bytes, const DxfLimits& limits);

  // The next pair: true; false at the end of the file or after a refusal (see Refusal()).
  bool Next(DxfPair& pair);
  const std::optional<DxfRefusal>& Refusal() const { return refusal_; }
  // Refuses the file at a line of its own (a reader above found a fault there).
  void Refuse(DxfProblem problem, std::size_t line, std::string detail = {});
  // Whether the file began with the UTF-8 byte-order mark.
  bool HasUtf8Mark() const { return utf8Mark_; }

 private:
  // The next line without its line end; false at the end of the file or for a line past the
  // limit (refused).
  bool NextLine(std::string_view& line);

  std::string_view bytes_;
  const DxfLimits& limits_;
  std::size_t position_ = 0;
  std::size_t line_ = 0;
  std::optional<DxfRefusal> refusal_;
  bool utf8Mark_ = false;
};

// A value read as a number: blanks around it allowed, a leading '+' too; the whole rest must be
// the number and it must be finite. nullopt otherwise.
std::optional<double> ParseDxfDouble(std::string_view value);
// A value read as a whole number (64 bits), with the same rules.
std::optional<std::int64_t> ParseDxfInteger(std::string_view value);
// The value without the blanks and tabs around it.
std::string_view TrimDxfBlanks(std::string_view value);

}  // namespace galv
