#pragma once
// What a text model import could not take as it stands, per section of the file: records stored
// although a value was out of order, records left out, texts cut, and where the file ended or
// could be read no further. The import tells the user of the records left out, in one message
// (text_import_messages.h).
#include <array>
#include <cstddef>
#include <string>

namespace galv {

enum class TextSection {
  kHeader,
  kJunctions,
  kBranches,
  kFans,
  kGroups,
  kLabels,
  kLabelDefault,
  kDxfSettings,
  kGridSettings,
  kDisplay,
};
inline constexpr std::size_t kTextSectionCount = 10;

enum class TextNote {
  // Stored as read although a value lay outside its range or could not be read as a number, a
  // text was longer than its field (and was cut to it), or the line was longer or shorter than
  // such a record can be.
  kFaulty,
  // Stored with a text cut to the length the model keeps.
  kTextCut,
  // Junctions left out: a number outside 1 to 10000, or one given before.
  kJunctionNumberInvalid,
  kJunctionNumberTwice,
  // Records left out beyond the most a model holds (the limit is the note's value).
  kBeyondLimit,
  // Junctions naming a group the file's groups do not hold: put into the default group.
  kJunctionGroupMissing,
  // Fans left out: no branch joins their junctions.
  kFanWithoutBranch,
  // No group has the default group's number (the value); the first group became the default.
  kDefaultGroupMissing,
  // The file ends early: the rest keeps the new model's values.
  kEndOfFile,
  // A fan gives a number of curve points outside 0 to 20: its curve's extent is unknown, so the
  // file is read no further.
  kPointCountInvalid,
  // Stored with a field's preset in place of a number its column cannot hold (a byte above 255,
  // a whole number beyond 32 bits, a text column's 255 characters); counted here, not as faulty.
  kValueReplaced,
  // Fans left out: every branch between their junctions already carries a fan or a fixed
  // quantity.
  kFanWithoutFreeBranch,
  // Branches left out: their ends would make more junctions than a model holds (the value).
  kJunctionLimit,
};
inline constexpr std::size_t kTextNoteCount = 13;

struct TextNoteCount {
  long count = 0;
  long firstLine = 0;  // the line of the first one (0: none)
  long value = 0;      // the limit or number the note names
};

class TextImportSummary {
 public:
  // Counts one more of the note in the section, at that line of the file; the first one keeps
  // its line and value.
  void Add(TextSection section, TextNote note, long line, long value = 0);

  const TextNoteCount& Get(TextSection section, TextNote note) const {
    return counts_[Index(section)][Index(note)];
  }
  long Count(TextSection section, TextNote note) const { return Get(section, note).count; }
  // Whether anything at all was noted.
  bool IsEmpty() const { return empty_; }

 private:
  template <class E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  std::array<std::array<TextNoteCount, kTextNoteCount>, kTextSectionCount> counts_{};
  bool empty_ = true;
};

}  // namespace galv
