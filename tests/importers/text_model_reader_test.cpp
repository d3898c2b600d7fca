// The text model reader: refused files, the record rules of each section, and where it stops or
// leaves records out.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "importers/text_model_reader.h"
#include "tests/importers/text_model_builder.h"
#include "tests/importers/text_model_dump.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

TextModelDump Read(const TextModelFileText& file, bool site = false) {
  return DumpTextRead(ReadTextModel(file.Text(), site));
}

std::string Value(const TextModelDump& dump, const std::string& path) {
  const auto found = dump.find(path);
  return found == dump.end() ? "<absent>" : found->second;
}

TEST(TextModelReader, RefusesFilesThatAreNoTextModel) {
  TextModelFileText site;
  site.word = "DEDEZOVE";
  site.version = 1003;
  struct Case {
    const char* name;
    std::string bytes;
    bool site;
    TextModelRefusal refusal;
  };
  const Case cases[] = {
      {"empty file", "", false, TextModelRefusal::kHeaderWord},
      {"header word in lower case", "galvwin\n1016\n", false, TextModelRefusal::kHeaderWord},
      {"blank after the header word", "GALVWIN \n1016\n", false, TextModelRefusal::kHeaderWord},
      {"site word in a .glw", site.Text(), false, TextModelRefusal::kHeaderWord},
      {"plain word in a .okv", TextModelFileText().Text(), true, TextModelRefusal::kHeaderWord},
      {"version below", "GALVWIN\n1000\n", false, TextModelRefusal::kVersion},
      {"version above", "GALVWIN\n1101\n", false, TextModelRefusal::kVersion},
      {"no version line", "GALVWIN\n", false, TextModelRefusal::kVersion},
      {"version not a number", "GALVWIN\nv1016\n", false, TextModelRefusal::kVersion},
      {"a site file read as it should", site.Text(), true, TextModelRefusal::kNone},
      {"CR LF line ends", TextModelFileText().Text("\r\n"), false, TextModelRefusal::kNone},
  };
  for (const Case& c : cases) {
    const TextModelReadResult result = ReadTextModel(c.bytes, c.site);
    EXPECT_EQ(result.refusal, c.refusal) << c.name;
    if (result.IsRefused()) {
      EXPECT_TRUE(result.model.branches.empty()) << c.name;
      EXPECT_TRUE(result.summary.IsEmpty()) << c.name;
    }
  }
}

// A file that ends within its model information is read as far as it goes, without a word, as at
// any other early end; what it lacks keeps the new model's values, the unit system imperial.
// (Used to: refused with a message of its own, and nothing imported.)
TEST(TextModelReader, AFileEndingWithinItsModelInformationIsReadAsFarAsItGoes) {
  const std::string header1016 = "GALVWIN\n1016\nTitle\nComment\n";
  struct Case {
    const char* name;
    std::string bytes;
    const char* comments;
    const char* units;  // the units field read
    int unitSystem;
    const char* density;
  };
  const Case cases[] = {
      // A version 1007 file ending before its units line.
      {"ends before the units", "GALVWIN\n1007\nTitle\nOne\nTwo\nThree\n12\n",
       "One\r\nTwo\r\nThree", "<absent>", 0, "<absent>"},
      {"three comment lines missing", "GALVWIN\n1001\nTitle\nOne\n", "One", "<absent>", 0,
       "<absent>"},
      // The comment block ends with the file when its end marker never comes.
      {"comments without their end marker", header1016 + "more\n1\n1\n70\n5\n1.2\n0\n",
       "Comment\nmore\n1\n1\n70\n5\n1.2\n0", "<absent>", 0, "<absent>"},
      {"ends before the air density", header1016 + "[end comment1]\na\nb\n1\n1\n70\n5\n", "Comment",
       "1", 1, "<absent>"},
  };
  for (const Case& c : cases) {
    const TextModelReadResult result = ReadTextModel(c.bytes, false);
    EXPECT_EQ(result.refusal, TextModelRefusal::kNone) << c.name;
    EXPECT_TRUE(result.summary.IsEmpty()) << c.name;
    EXPECT_TRUE(result.model.junctions.empty()) << c.name;
    EXPECT_TRUE(result.model.branches.empty()) << c.name;
    const TextModelDump dump = DumpTextRead(result);
    EXPECT_EQ(Value(dump, "header.Title"), "Title") << c.name;
    EXPECT_EQ(Value(dump, "header.Comments"), c.comments) << c.name;
    EXPECT_EQ(Value(dump, "header.Units"), c.units) << c.name;
    EXPECT_EQ(result.model.header.units, c.unitSystem) << c.name;
    EXPECT_EQ(Value(dump, "header.Avg Air Density"), c.density) << c.name;
  }
}

TEST(TextModelReader, ReadsAFileAsTheFileSystemGivesIt) {
  TempDir dir;
  const TextModelReadResult missing = ReadTextModelFile(dir / "absent.glw", false);
  EXPECT_EQ(missing.refusal, TextModelRefusal::kCannotOpen);
  EXPECT_FALSE(missing.systemError.empty());
  // A folder opens on this system but cannot be read.
  EXPECT_EQ(ReadTextModelFile(dir.path(), false).refusal, TextModelRefusal::kCannotOpen);
}

// The branch record's fields as the format defines them; names are passed with the field's
// own text unless the import itself decides with the value.
TEST(TextModelReader, BranchRecordsPassTheirFieldsAsTheTablesTakeThem) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> expected;
    bool faulty;
  };
  const Case cases[] = {
      {"type 3 is the model's type 2", {{3, "3"}}, {{"Type", "2"}}, false},
      {"an empty type counts as 1", {{3, ""}}, {{"Type", "0"}}, true},
      {"a type outside 1 to 4 counts as 1", {{3, "9"}}, {{"Type", "0"}}, true},
      {"no fixed quantity: no row, no flag",
       {{18, "0"}, {20, "4"}},
       {{"Fixed Quantity", "<absent>"}, {"IR", "<absent>"}, {"Flag", "<absent>"}},
       false},
      {"fixed quantity 12.5 with bit value 4: IR",
       {{18, "12.5"}, {20, "5"}},
       {{"Fixed Quantity", "12.5"}, {"IR", "1"}, {"Flag", "6"}, {"fixedRow", "1"}},
       false},
      {"fixed quantity without bit value 4",
       {{18, "3"}, {20, "3"}},
       {{"Fixed Quantity", "3"}, {"IR", "<absent>"}, {"Flag", "2"}},
       false},
      {"a fixed quantity outside its range is none",
       {{18, "10000"}},
       {{"Fixed Quantity", "<absent>"}, {"Flag", "<absent>"}},
       true},
      {"out of range values are passed as read",
       {{4, "123456"}, {21, "9"}},
       {{"Resistance", "123456"}, {"Symbol", "9"}},
       true},
      {"the text is what the table reads", {{11, " 3.7"}}, {{"Length", " 3.7"}}, false},
      {"a number no column stores is passed as 0",
       {{5, "nan"}, {13, "1e999"}},
       {{"Quantity", "0"}, {"Area", "0"}},
       true},
      {"a description is cut to 25 characters",
       {{25, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"}},
       {{"Description", "ABCDEFGHIJKLMNOPQRSTUVWXY"}},
       true},
      {"Windows-1252 text becomes UTF-8",
       {{25,
         "Sch\xe4"
         "cht \x80"}},
       {{"Description", "Sch\u00e4cht \u20ac"}},
       false},
      {"a missing last field is empty", {{25, ""}}, {{"Description", ""}}, false},
  };
  for (const Case& c : cases) {
    TextModelFileText file;
    file.branches = {BranchRecord1016(c.fields)};
    const TextModelDump dump = Read(file);
    for (const auto& [name, value] : c.expected)
      EXPECT_EQ(Value(dump, "branches[0]." + name), value) << c.name << ": " << name;
    EXPECT_EQ(dump.count("note.Branches.Faulty"), c.faulty ? 1u : 0u) << c.name;
  }
}

TEST(TextModelReader, RecordLinesOutsideTheirLengthWindowAreStoredAsFaulty) {
  TextModelFileText file;
  // 68 characters (the window is 69 to 181), a good one, then 182 characters.
  std::vector<std::pair<int, std::string>> shortFields;
  for (int field = 3; field <= 24; ++field) shortFields.emplace_back(field, "1");
  shortFields.emplace_back(25, std::string(20, 'x'));
  const std::string shortLine = BranchRecord1016(shortFields);
  ASSERT_EQ(shortLine.size(), 68u);
  const std::size_t usual = BranchRecord1016(1, 2).size();
  const std::string longLine = BranchRecord1016({{24, "0" + std::string(182 - usual, ' ')}});
  ASSERT_EQ(longLine.size(), 182u);
  file.branches = {shortLine, BranchRecord1016(2, 3), longLine};
  const TextModelDump dump = Read(file);
  EXPECT_EQ(Value(dump, "branches.count"), "3");
  EXPECT_EQ(Value(dump, "note.Branches.Faulty"), "2@15");
}

// A model numbers its junctions 1 to 10000, once each.
TEST(TextModelReader, JunctionsTheModelCannotHoldAreLeftOut) {
  TextModelFileText file;
  file.junctions = {"0,0,0,0,1,0",  "-3,0,0,0,1,0", "10001,0,0,0,1,0", "10000,5,5,0,1,0",
                    "12,1,1,0,1,0", "12,2,2,0,1,0", "abc,0,0,0,1,0"};
  const TextModelDump dump = Read(file);
  EXPECT_EQ(Value(dump, "junctions.count"), "2");
  EXPECT_EQ(Value(dump, "junctions[0].number"), "10000");
  EXPECT_EQ(Value(dump, "junctions[1].X Coord"), "1");  // the first junction 12 is kept
  EXPECT_EQ(Value(dump, "note.Junctions.JunctionNumberInvalid"), "4@14");
  EXPECT_EQ(Value(dump, "note.Junctions.JunctionNumberTwice"), "1@19");
  // 10000 lies outside the format's 0 to 9999 but inside the model: kept as faulty.
  EXPECT_EQ(Value(dump, "note.Junctions.Faulty"), "1@17");
}

// Records beyond the largest model are left out; the section is still read to its end, so
// the sections after it are found.
TEST(TextModelReader, RecordsBeyondTheModelsLimitsAreLeftOut) {
  TextModelFileText file;
  for (int i = 1; i <= 7003; ++i) file.junctions.push_back(std::to_string(i) + ",0,0,0,1,0");
  file.branches.clear();
  for (int i = 1; i <= 10002; ++i)
    file.branches.push_back(BranchRecord1016(i % 7000 + 1, i % 6999 + 1));
  for (int i = 1; i <= 601; ++i) {
    file.fanLines.push_back(FanRecord1016(i % 7000 + 1, i % 6999 + 1, i == 601 ? 2 : 0));
  }
  file.fanLines.insert(file.fanLines.end(), {"c", "s", "n", CurvePoint(1, 2), CurvePoint(3, 4)});
  file.fanCount = "601";
  file.display.currentParam = "4";
  const TextModelReadResult result = ReadTextModel(file.Text(), false);
  ASSERT_FALSE(result.IsRefused());
  EXPECT_EQ(result.model.junctions.size(), 7000u);
  EXPECT_EQ(result.model.branches.size(), 10000u);
  EXPECT_EQ(result.model.fans.size(), 600u);
  TextModelDump dump;
  DumpTextSummary(result.summary, dump);
  EXPECT_EQ(Value(dump, "note.Junctions.BeyondLimit"), "3@7014@v7000");
  EXPECT_EQ(Value(dump, "note.Branches.BeyondLimit"), "2@17018@v10000");
  EXPECT_EQ(Value(dump, "note.Fans.BeyondLimit"), "1@17621@v600");
  // The left-out fan's curve lines were passed over with it.
  EXPECT_EQ(DumpTextModel(result.model).at("display.CurrentParam"), "4");
}

TEST(TextModelReader, FansFindTheFirstBranchBetweenTheirJunctions) {
  TextModelFileText file;
  file.branches = {BranchRecord1016(1, 2), BranchRecord1016(2, 3), BranchRecord1016(2, 3),
                   BranchRecord1016(3, 2)};
  file.fanLines = {FanRecord1016(2, 3, 0),
                   FanRecord1016(3, 2, 0),
                   FanRecord1016(4, 5, 0),
                   FanRecord1016(4, 5, 2),
                   "curve comments",
                   "setting",
                   "name",
                   CurvePoint(10, 1),
                   CurvePoint(20, 0.5),
                   FanRecord1016(1, 2, 0, 0, 5)};
  file.fanCount = "5";
  const TextModelDump dump = Read(file);
  EXPECT_EQ(Value(dump, "fans.count"), "4");
  EXPECT_EQ(Value(dump, "fans[0].branch"), "1");
  EXPECT_EQ(Value(dump, "fans[1].branch"), "3");
  // A fan on no branch without a curve is left out; one with a curve keeps it, on no fan.
  EXPECT_EQ(Value(dump, "fans[2].row"), "4");
  EXPECT_EQ(Value(dump, "fans[2].branch"), "-1");
  EXPECT_EQ(Value(dump, "fans[2].curve.points"), "2");
  EXPECT_EQ(Value(dump, "note.Fans.FanWithoutBranch"), "2@22");
  // The record after the curve is read as the fifth fan; counts below 1 count as 1.
  EXPECT_EQ(Value(dump, "fans[3].row"), "5");
  EXPECT_EQ(Value(dump, "fans[3].Fans in Parallel"), "1");
  EXPECT_EQ(Value(dump, "fans[3].Fans in Series"), "5");
}

// A point count outside 0 to 20 leaves the lines that follow unreadable: the reader stops and
// keeps what it read.
TEST(TextModelReader, StopsAtAFanWithAPointCountOutsideItsRange) {
  for (const char* points : {"21", "-1"}) {
    TextModelFileText file;
    file.branches = {BranchRecord1016(1, 2), BranchRecord1016(2, 3)};
    file.fanLines = {FanRecord1016(1, 2, 0),
                     "2,3,1.000,0.000,0.00,0," + std::string(points) + ",1,1,Fan",
                     FanRecord1016(2, 3, 0)};
    file.fanCount = "3";
    file.groups = {"1,0,0,0,Level"};
    const TextModelDump dump = Read(file);
    EXPECT_EQ(Value(dump, "fans.count"), "1") << points;
    EXPECT_EQ(Value(dump, "note.Fans.PointCountInvalid"), "1@19") << points;
    EXPECT_EQ(Value(dump, "groups.count"), "0") << points;
    EXPECT_EQ(Value(dump, "display.EnableAutoLength"), "<absent>") << points;
  }
}

// Where the file ends, reading stops: what was read is kept, the rest is not invented.
TEST(TextModelReader, StopsWhereTheFileEnds) {
  TextModelFileText file;
  file.branches = {BranchRecord1016(1, 2), BranchRecord1016(2, 3), BranchRecord1016(3, 4)};
  const std::vector<std::string> lines = file.Lines();
  struct Case {
    const char* name;
    std::size_t keptLines;
    const char* note;
    const char* branches;
  };
  // Lines: 1-2 word and version, 3-12 model information, 13 junction count, 14 branch count,
  // 15-17 branches, 18 fan count, 19-21 groups, 22 label count, 23-25 settings, 26- display.
  const Case cases[] = {
      {"at the junction count", 12, "note.Junctions.EndOfFile", "0"},
      {"within the branches", 16, "note.Branches.EndOfFile", "2"},
      {"at the group count", 18, "note.Groups.EndOfFile", "3"},
      {"at the grid settings", 24, "note.GridSettings.EndOfFile", "3"},
      {"within the display block", 30, "note.Display.EndOfFile", "3"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.keptLines; ++i) text += lines[i] + "\n";
    const TextModelDump dump = DumpTextRead(ReadTextModel(text, false));
    EXPECT_EQ(Value(dump, "refusal"), "<absent>") << c.name;
    EXPECT_EQ(Value(dump, c.note), "1@" + std::to_string(c.keptLines + 1)) << c.name;
    EXPECT_EQ(Value(dump, "branches.count"), c.branches) << c.name;
  }
}

// A count far beyond what the file holds reads to the end of the file and stops there, without
// inventing records.
TEST(TextModelReader, HugeCountsStopAtTheEndOfTheFile) {
  TextModelFileText file;
  file.junctions = {"1,0,0,0,1,0"};
  std::string text = file.Text();
  text.replace(text.find("\n1\n1,0,0"), 3, "\n2147483647\n");
  const TextModelReadResult result = ReadTextModel(text, false);
  EXPECT_FALSE(result.IsRefused());
  EXPECT_LE(result.model.junctions.size(), 7000u);
  EXPECT_EQ(result.summary.Count(TextSection::kJunctions, TextNote::kEndOfFile), 1);
  EXPECT_TRUE(result.model.branches.empty());
}

TEST(TextModelReader, GroupsAndLabelsReferToTheFilesGroupNumbers) {
  TextModelFileText file;
  file.junctions = {"1,0,0,0,7,0", "2,0,0,0,3,0", "3,0,0,0,1,0"};
  file.groups = {"1,-10,30,0,Main level", "7,0,0,2,Decline"};
  file.defaultGroup = "9";
  file.labels = {"10,20,7,3,12,5,0,0,400,0,0,0,0,0,0,0,0,Arial,Group seven",
                 "0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,Arial,No group three",
                 "0,0,-2,0,0,0,0,0,0,300,1,1,0,0,0,0,0,"
                 "A face name much longer than a font holds,Plan view"};
  const TextModelDump dump = Read(file);
  EXPECT_EQ(Value(dump, "groups[0].Default ZCoord"), "10.000000");
  EXPECT_EQ(Value(dump, "junctions[0].group"), "1");
  // No group 3: the junction goes to the default group, and that is noted.
  EXPECT_EQ(Value(dump, "junctions[1].group"), "-1");
  EXPECT_EQ(Value(dump, "note.Junctions.JunctionGroupMissing"), "1@15");
  EXPECT_EQ(Value(dump, "junctions[2].group"), "0");
  // No group has the default number 9: the first group is the default.
  EXPECT_EQ(Value(dump, "defaultGroup"), "0");
  EXPECT_EQ(Value(dump, "note.Groups.DefaultGroupMissing"), "1@22@v9");
  EXPECT_EQ(Value(dump, "labels[0].group"), "1");
  EXPECT_EQ(Value(dump, "labels[0].font.height"), "8");
  EXPECT_EQ(Value(dump, "labels[0].font.width"), "0");
  EXPECT_EQ(Value(dump, "labels[1].group"), "-1");
  EXPECT_EQ(Value(dump, "labels[1].view"), "0");
  EXPECT_EQ(Value(dump, "labels[2].view"), "-2");
  EXPECT_EQ(Value(dump, "labels[2].font.italic"), "44");  // 300 as its low byte
  EXPECT_EQ(Value(dump, "labels[2].font.faceName"), "A face name much longer than a ");
  EXPECT_EQ(Value(dump, "note.Labels.TextCut"), "1@28");
  EXPECT_EQ(Value(dump, "note.Labels.Faulty"), "<absent>");
}

// Found by the fuzz test: a file ending among its groups left them without a default.
TEST(TextModelReader, GroupsOfAFileThatEndsAmongThemHaveADefault) {
  TextModelFileText file;
  file.groups = {"3,0,0,0,Three", "1,0,0,0,One"};
  std::string text;
  const std::vector<std::string> lines = file.Lines();
  for (std::size_t i = 0; i < 20; ++i) text += lines[i] + "\n";  // ends after group 3
  const TextModelDump dump = DumpTextRead(ReadTextModel(text, false));
  EXPECT_EQ(Value(dump, "groups.count"), "1");
  EXPECT_EQ(Value(dump, "defaultGroup"), "0");
  EXPECT_EQ(Value(dump, "note.Groups.EndOfFile"), "1@21");
}

TEST(TextModelReader, ALongTitleIsCutToWhatTheModelKeeps) {
  TextModelFileText file;
  file.title = std::string(300, 'T');
  const TextModelDump dump = Read(file);
  EXPECT_EQ(Value(dump, "header.Title"), std::string(255, 'T'));
  EXPECT_EQ(Value(dump, "note.Header.TextCut"), "1@3");
}

TEST(TextModelReader, ModelInformationLinesAsTheTableTakesThem) {
  struct Case {
    int version;
    std::string units;
    std::vector<std::string> comments;
    std::string density;
    std::string joinedComments;
    std::string storedUnits;
  };
  const Case cases[] = {
      {1004, "0", {"a", "b", "c"}, "0.075", "a\r\nb\r\nc", "0"},
      {1004, "1", {"a", "", ""}, "1.2", "a\r\n\r\n", "1"},
      // A unit system that is neither is metric, as its air density says.
      {1004, "2", {"a", "b", "c"}, "1.2", "a\r\nb\r\nc", "1"},
      {1008, "0", {"a", "[end comment1] ", "b"}, "1.2", "a\n[end comment1] \nb", "0"},
      {1008, "1", {"[end comment1]", "x"}, "1.2", "[end comment1]\nx", "1"},
  };
  for (const Case& c : cases) {
    TextModelFileText file;
    file.version = c.version;
    file.units = c.units;
    file.comments = c.comments;
    const TextModelDump dump = Read(file);
    EXPECT_EQ(Value(dump, "header.Comments"), c.joinedComments) << c.version;
    EXPECT_EQ(Value(dump, "header.Avg Air Density"), c.density) << c.version;
    EXPECT_EQ(Value(dump, "header.Cost of Power"), "0.050000") << c.version;
    EXPECT_EQ(Value(dump, "header.Units"), c.storedUnits) << c.units;
    EXPECT_EQ(Value(dump, "header.units"), c.storedUnits) << c.units;
    EXPECT_EQ(dump.count("note.Header.Faulty"), c.units == "2" ? 1u : 0u) << c.units;
  }
}

}  // namespace
}  // namespace galv::test
