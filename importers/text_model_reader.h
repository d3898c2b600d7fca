#pragma once
// Reads a legacy text model (".glw", ".GLW", or the customer site's ".okv") of any version from
// 1001 to 1100 into a TextModel, without touching any model: the file is read in one pass from
// top to bottom, each block recognised by its position and the version.
//
// What the reader does with bad input (each case counted in the summary):
// - a file that cannot be opened, is no regular file or is larger than kMaxTextModelBytes
//   (platform/fs/regular_file.h: nothing is read then), a wrong header word, a version outside
//   1001 to 1100 is refused: no model;
// - a record with a value outside its range, unreadable, too long or on a line of the wrong
//   length is kept as read ("faulty"), but a number its column cannot hold (a byte above 255, a
//   whole number beyond 32 bits, a setting beyond 255 characters) is kept as the field's preset
//   (a setting: the number the field gave);
// - junctions numbered outside 1 to 10000 or numbered twice, records beyond the model's limits
//   (7,000 junctions, 10,000 branches, 600 fans, 1,000 entries of each value list), branches
//   whose ends would make more junctions than 7,000, and fans that no branch carries are left
//   out; a fan goes on the first branch between its junctions that carries neither a fan nor
//   a fixed quantity, and is left out when there is none;
// - where the file ends early, or a fan gives a number of curve points outside 0 to 20 (the
//   lines that follow could not be told apart), reading stops: what was read is kept and the
//   rest keeps the new model's values.
// Cases: tests/importers/text_model_reader_test.cpp, text_model_fixtures_test.cpp and
// text_model_fuzz_test.cpp.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "importers/text_import_summary.h"
#include "importers/text_model.h"

namespace galv {

enum class TextModelRefusal {
  kNone,
  kCannotOpen,  // not opened or not read: the reason in systemError
  kHeaderWord,  // line 1 is not "GALVWIN" (or "DEDEZOVE" for a site file)
  kVersion,     // line 2 is not a version from 1001 to 1100
};

struct TextModelReadResult {
  TextModelRefusal refusal = TextModelRefusal::kNone;
  std::string systemError;
  TextModel model;  // empty when refused
  TextImportSummary summary;

  bool IsRefused() const { return refusal != TextModelRefusal::kNone; }
};

// The largest text model read, far above what the largest model the format holds takes.
inline constexpr std::uintmax_t kMaxTextModelBytes = std::uintmax_t{64} << 20;

// The header words of the two site forms.
inline constexpr std::string_view kTextModelHeaderWord = "GALVWIN";
inline constexpr std::string_view kTextModelSiteHeaderWord = "DEDEZOVE";

TextModelReadResult ReadTextModel(std::string_view bytes, bool siteVariant);
TextModelReadResult ReadTextModelFile(const std::filesystem::path& path, bool siteVariant);

}  // namespace galv
