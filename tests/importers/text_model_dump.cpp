/*
 * Flattens the result of reading a text model into entries of name and text, named by a dotted
 * path such as "junctions[0].number". DumpTextRead() starts with DumpTextModel(), then adds the
 * notes through DumpTextSummary() and the refusal to the same dump. The helpers take the dump by
 * reference and a path prefix, so nested parts extend the path of their owner. Optional parts that
 * are not set leave no entry, while lists write their count even when empty. TextModelFixture()
 * stands apart and loads a file's bytes.
 */
#include "tests/importers/text_model_dump.h"

#include <fstream>
#include <iterator>

#include "platform/text/number_text.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

namespace {

std::string Index(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

// Names and values are parallel lists: the loop runs over names, so values must be at least as
// long. The caller's prefix carries the index, which keeps equal field names of different records
// apart.
void DumpFields(const std::string& prefix, const TextFieldList& fields, TextModelDump& dump) {
  for (std::size_t i = 0; i < fields.names.size(); ++i)
    dump[prefix + "." + fields.names[i]] = fields.values[i];
}

void DumpFont(const std::string& prefix, const LogFont& font, TextModelDump& dump) {
  // Widening to long lets one loop format all the numeric members; faceName is text and is written
  // separately.
  const std::pair<const char*, long> numbers[] = {
      {"height", font.height},
      {"width", font.width},
      {"escapement", font.escapement},
      {"orientation", font.orientation},
      {"weight", font.weight},
      {"italic", font.italic},
      {"underline", font.underline},
      {"strikeOut", font.strikeOut},
      {"charSet", font.charSet},
      {"outPrecision", font.outPrecision},
      {"clipPrecision", font.clipPrecision},
      {"quality", font.quality},
      {"pitchAndFamily", font.pitchAndFamily},
  };
  for (const auto& [name, value] : numbers) dump[prefix + "." + name] = FormatInt(value);
  dump[prefix + ".faceName"] = font.faceName;
}

void DumpList(const std::string& prefix, const std::vector<TextListEntry>& list,
              TextModelDump& dump) {
  // Written for an empty list too, so "display.kfactor.count" is then "0" and not missing.
  dump[prefix + ".count"] = FormatInt(static_cast<long>(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) {
    dump[Index(prefix, i) + ".value"] = FormatRoundTrip(list[i].value);
    dump[Index(prefix, i) + ".description"] = list[i].description;
  }
}

void DumpDisplay(const TextDisplaySettings& display, TextModelDump& dump) {
  for (const auto& [name, value] : display.items) dump["display." + name] = FormatInt(value);
  DumpList("display.rperl", display.resistancesPerLength, dump);
  DumpList("display.kfactor", display.kFactors, dump);
  // The position in colourRanges selects the parameter name, so kTextColourRangeParameters must
  // have an entry for each position, in the same order. An unset maximum or colour is skipped
  // without renumbering: with only maxima[2] set, the dump has ".max[2]" and neither ".max[0]" nor
  // ".max[1]".
  for (std::size_t p = 0; p < display.colourRanges.size(); ++p) {
    const std::string prefix = "display.ranges." + std::string(kTextColourRangeParameters[p]);
    const TextColourRanges& ranges = display.colourRanges[p];
    for (std::size_t i = 0; i < ranges.maxima.size(); ++i)
      if (ranges.maxima[i]) dump[Index(prefix + ".max", i)] = FormatRoundTrip(*ranges.maxima[i]);
    for (std::size_t i = 0; i < ranges.colours.size(); ++i)
      if (ranges.colours[i]) dump[Index(prefix + ".colour", i)] = FormatInt(*ranges.colours[i]);
  }
  for (std::size_t i = 0; i < display.branchCodeColours.size(); ++i)
    if (display.branchCodeColours[i])
      dump[Index("display.codes", i)] = FormatInt(*display.branchCodeColours[i]);
}

// Indexed by the numeric value of TextSection, so the order must follow that enum. A list shorter
// than kTextSectionCount still compiles and leaves null pointers at the end, which
// DumpTextSummary() cannot turn into strings.
constexpr const char* kSectionNames[kTextSectionCount] = {
    "Header", "Junctions",    "Branches",    "Fans",         "Groups",
    "Labels", "LabelDefault", "DxfSettings", "GridSettings", "Display"};
// Indexed by TextNote in the same way; a note inserted in the middle of the enum needs its name at
// the same place here, or later notes are dumped under wrong names.
constexpr const char* kNoteNames[kTextNoteCount] = {"Faulty",
                                                    "TextCut",
                                                    "JunctionNumberInvalid",
                                                    "JunctionNumberTwice",
                                                    "BeyondLimit",
                                                    "JunctionGroupMissing",
                                                    "FanWithoutBranch",
                                                    "DefaultGroupMissing",
                                                    "EndOfFile",
                                                    "PointCountInvalid"};

}  // namespace

TextModelDump DumpTextModel(const TextModel& model) {
  TextModelDump dump;
  dump["version"] = FormatInt(model.version);
  dump["site"] = model.siteVariant ? "1" : "0";
  // The text fields go in before the typed members, here and for the records below. Should a field
  // list hold a name such as "units", the typed value written afterwards replaces its text.
  DumpFields("header", model.header.fields, dump);
  dump["header.units"] = FormatInt(model.header.units);

  dump["junctions.count"] = FormatInt(static_cast<long>(model.junctions.size()));
  for (std::size_t i = 0; i < model.junctions.size(); ++i) {
    const TextJunction& junction = model.junctions[i];
    DumpFields(Index("junctions", i), junction.fields, dump);
    dump[Index("junctions", i) + ".number"] = FormatInt(junction.number);
    dump[Index("junctions", i) + ".group"] = FormatInt(junction.group);
  }
  dump["branches.count"] = FormatInt(static_cast<long>(model.branches.size()));
  for (std::size_t i = 0; i < model.branches.size(); ++i) {
    const TextBranch& branch = model.branches[i];
    DumpFields(Index("branches", i), branch.fields, dump);
    dump[Index("branches", i) + ".row"] = FormatInt(branch.row);
    // Flags are written as "1" or "0" in both cases, so a false flag still has an entry.
    dump[Index("branches", i) + ".fixedRow"] = branch.hasFixedQuantity ? "1" : "0";
  }
  dump["fans.count"] = FormatInt(static_cast<long>(model.fans.size()));
  for (std::size_t i = 0; i < model.fans.size(); ++i) {
    const TextFan& fan = model.fans[i];
    const std::string prefix = Index("fans", i);
    DumpFields(prefix, fan.fields, dump);
    dump[prefix + ".row"] = FormatInt(fan.row);
    dump[prefix + ".branch"] = FormatInt(fan.branch);
    // A fan without a curve gets no ".curve" entries at all, which differs from a curve without
    // points, where ".curve.points" is "0". Anything added for all fans belongs above this line.
    if (!fan.curve) continue;
    dump[prefix + ".curve.comments"] = fan.curve->comments;
    dump[prefix + ".curve.setting"] = fan.curve->setting;
    dump[prefix + ".curve.name"] = fan.curve->name;
    dump[prefix + ".curve.points"] = FormatInt(static_cast<long>(fan.curve->points.size()));
    // Points have their own index under the fan's, as in "fans[0].curve.point[1]" followed by the
    // field name.
    for (std::size_t p = 0; p < fan.curve->points.size(); ++p)
      DumpFields(Index(prefix + ".curve.point", p), fan.curve->points[p].fields, dump);
  }
  dump["groups.count"] = FormatInt(static_cast<long>(model.groups.size()));
  for (std::size_t i = 0; i < model.groups.size(); ++i) {
    DumpFields(Index("groups", i), model.groups[i].fields, dump);
    dump[Index("groups", i) + ".number"] = FormatInt(model.groups[i].number);
  }
  dump["defaultGroup"] = FormatInt(model.defaultGroup);
  dump["labels.count"] = FormatInt(static_cast<long>(model.labels.size()));
  for (std::size_t i = 0; i < model.labels.size(); ++i) {
    const TextLabel& label = model.labels[i];
    const std::string prefix = Index("labels", i);
    dump[prefix + ".x"] = FormatInt(label.x);
    dump[prefix + ".y"] = FormatInt(label.y);
    dump[prefix + ".group"] = FormatInt(label.group);
    dump[prefix + ".view"] = FormatInt(label.view);
    dump[prefix + ".colour"] = FormatInt(label.colour);
    dump[prefix + ".text"] = label.text;
    DumpFont(prefix + ".font", label.font, dump);
  }
  // Without a label default there are no "labelDefault" entries, rather than a font of zeros.
  if (model.labelDefault) DumpFont("labelDefault", *model.labelDefault, dump);
  // Settings are keyed by name and not by position, so their order is not visible in the dump, and
  // of two with the same name the later value remains.
  for (const TextSetting& setting : model.settings)
    dump["settings." + setting.name] = setting.value;
  DumpDisplay(model.display, dump);
  return dump;
}

// Goes through each pair of section and note and writes only those that occurred, so a read
// without notes adds nothing. The key joins both names, as in "note.Branches.TextCut".
void DumpTextSummary(const TextImportSummary& summary, TextModelDump& dump) {
  for (std::size_t s = 0; s < kTextSectionCount; ++s)
    for (std::size_t n = 0; n < kTextNoteCount; ++n) {
      const TextNoteCount& count =
          summary.Get(static_cast<TextSection>(s), static_cast<TextNote>(n));
      if (count.count == 0) continue;
      std::string text = FormatInt(count.count) + "@" + FormatInt(count.firstLine);
      if (count.value != 0) text += "@v" + FormatInt(count.value);
      dump[std::string("note.") + kSectionNames[s] + "." + kNoteNames[n]] = text;
    }
}

TextModelDump DumpTextRead(const TextModelReadResult& result) {
  TextModelDump dump = DumpTextModel(result.model);
  DumpTextSummary(result.summary, dump);
  // Present only for a refused read, as the number of the enum value; reordering that enum changes
  // the expected text. The model and summary entries are dumped either way.
  if (result.IsRefused()) dump["refusal"] = FormatInt(static_cast<int>(result.refusal));
  return dump;
}

// Binary mode keeps the line ends as stored, which text mode would convert on Windows. A file that
// cannot be opened gives an empty string, not an error.
std::string TextModelFixture(const std::string& name) {
  std::ifstream in(FixturesDir() / "textmodels" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace galv::test
