#include "importers/text_import_messages.h"

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "importers/importer_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The message of each note the user hears of and what its third insert shows: the records
// the model could not take, which are left out. What the import handles on its own (a record
// stored as read, a value or a text put within what the model keeps, a fan no branch carries,
// where the file ends) it does without a word.
struct NoteText {
  TextNote note;
  unsigned stringId;
  bool showsValue;  // the note's value, else the line of the first one
};
constexpr NoteText kNoteTexts[] = {
    {TextNote::kJunctionNumberInvalid, IDS_TEXT_NOTE_JUNCTION_NUMBER, false},
    {TextNote::kJunctionNumberTwice, IDS_TEXT_NOTE_JUNCTION_TWICE, false},
    {TextNote::kBeyondLimit, IDS_TEXT_NOTE_BEYOND_LIMIT, true},
    {TextNote::kPointCountInvalid, IDS_TEXT_NOTE_POINT_COUNT, false},
    {TextNote::kFanWithoutFreeBranch, IDS_TEXT_NOTE_FAN_WITHOUT_FREE_BRANCH, false},
    {TextNote::kJunctionLimit, IDS_TEXT_NOTE_JUNCTION_LIMIT, true},
};

}  // namespace

TextImportMessage TextRefusalMessage(const TextModelReadResult& result, bool siteVariant) {
  switch (result.refusal) {
    case TextModelRefusal::kCannotOpen:
      return {LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + result.systemError,
              IDS_FILE_OPEN_FAILED};
    case TextModelRefusal::kHeaderWord: {
      const unsigned id = siteVariant ? IDS_TEXT_SITE_HEADER_WORD : IDS_TEXT_HEADER_WORD;
      return {LoadResString(id), id};
    }
    case TextModelRefusal::kVersion: return {LoadResString(IDS_TEXT_VERSION), IDS_TEXT_VERSION};
    case TextModelRefusal::kNone: break;
  }
  return {};
}

// The name of each section, in TextSection order.
constexpr unsigned kSectionNames[kTextSectionCount] = {
    IDS_TEXT_SECTION_HEADER,        IDS_TEXT_SECTION_JUNCTIONS,    IDS_TEXT_SECTION_BRANCHES,
    IDS_TEXT_SECTION_FANS,          IDS_TEXT_SECTION_GROUPS,       IDS_TEXT_SECTION_LABELS,
    IDS_TEXT_SECTION_LABEL_DEFAULT, IDS_TEXT_SECTION_DXF_SETTINGS, IDS_TEXT_SECTION_GRID_SETTINGS,
    IDS_TEXT_SECTION_DISPLAY};

std::string TextImportSummaryMessage(const TextImportSummary& summary) {
  std::string text;
  for (std::size_t s = 0; s < kTextSectionCount; ++s) {
    const auto section = static_cast<TextSection>(s);
    const std::string sectionName = LoadResString(kSectionNames[s]);
    for (const NoteText& note : kNoteTexts) {
      const TextNoteCount& count = summary.Get(section, note.note);
      if (count.count == 0) continue;
      text += '\n';
      text += FormatString3(LoadResString(note.stringId), sectionName, FormatInt(count.count),
                            FormatInt(note.showsValue ? count.value : count.firstLine));
    }
  }
  return text.empty() ? text : LoadResString(IDS_TEXT_NOTES_HEADING) + text;
}

}  // namespace galv
