#pragma once
// The section readers of a legacy text model, in file order. Private to the reader
// (text_model_reader.cpp drives them; each group of sections has its own .cpp).
#include <cstdint>
#include <string_view>
#include <vector>

#include "importers/text_import_summary.h"
#include "importers/text_model.h"
#include "importers/text_model_lines.h"
#include "importers/text_record_line.h"

namespace galv {

// The largest coordinate the format allows, either way.
inline constexpr std::int32_t kTextCoordinateLimit = 1000000000;

class TextModelSections {
 public:
  TextModelSections(std::string_view bytes, TextModel& model, TextImportSummary& summary)
      : lines_(bytes), model_(model), summary_(summary) {}

  TextModelLines& Lines() { return lines_; }

  // Each answers false where the file could be read no further (noted in the summary); the
  // sections after it are then not read.
  bool ReadHeader();  // false: the file ends within it
  bool ReadJunctions();
  bool ReadBranches();
  bool ReadFans();
  bool ReadGroups();
  bool ReadLabels();
  bool ReadLabelDefault();
  bool ReadDxfSettings();
  bool ReadGridSettings();
  // Gives each junction the group its "GroupID" names (the first group of the file with that
  // number), once every section was read; a junction naming a group the file's group section
  // does not hold is noted.
  void ResolveJunctionGroups();

 private:
  int Version() const { return model_.version; }
  // The next whole line; at the end of the file notes it in the section and answers false.
  bool NextLine(TextSection section, std::string_view& line);
  // A count line: its leading number, 0 or less meaning no records.
  bool ReadCount(TextSection section, long& count);
  // Counts a stored record that the field readers marked faulty.
  void NoteRecord(TextSection section, const TextRecordLine& record, long line);
  // One line of named fields stored as settings; read fills the list from the line.
  bool ReadSettingsLine(TextSection section, void (*read)(TextRecordLine&, TextFieldList&));
  void ReadFont(TextRecordLine& record, LogFont& font, std::int32_t byteMaximum,
                TextSection section);
  // Reads a fan's curve lines after its record; false at the end of the file. The lines of its
  // faulty points go to faultyLines.
  bool ReadFanCurve(std::int32_t points, TextFanCurve& curve, std::vector<long>& faultyLines);

  TextModelLines lines_;
  TextModel& model_;
  TextImportSummary& summary_;
};

// The text of a whole line for a text column, cut to the 255 characters a column holds (noted).
std::string ColumnText(std::string_view line, TextSection section, long lineNumber,
                       TextImportSummary& summary);

}  // namespace galv
