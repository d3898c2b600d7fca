// Every version that changes the text model's layout, read from a fixture written for these
// tests, against the values the file holds in that version's layout.
#include <clocale>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "importers/text_model_reader.h"
#include "tests/importers/text_model_dump.h"

namespace galv::test {
namespace {

// One row of the table that drives the tests below. A fixture is read into a TextModelDump, and
// the row says which entries that dump must hold and which it must lack. The first test checks
// rows against literal values. The other two use only file and site, and compare one read of the
// same fixture with another, so a new row is covered by all three.
struct FixtureCase {
  const char* file;
  // Passed to ReadTextModel unchanged; the reader is told the kind of file here and not by the
  // extension in file.
  bool site;
  std::vector<std::pair<std::string, std::string>> expected;
  // Spell these paths just as the dump writes them for versions that have the field, since a path
  // unknown to the dump counts as absent too.
  std::vector<std::string> absent;  // fields the version does not have
};

// What every fixture holds: the same mine, and a display block read to its end (a layout read
// wrongly anywhere shifts the last items).
const std::vector<std::pair<std::string, std::string>> kEveryFixture = {
    {"junctions.count", "4"},
    {"branches.count", "3"},
    {"branches[0].From", "1"},
    {"branches[2].To", "4"},
    {"branches[1].Type", "2"},
    {"branches[1].Fixed Quantity", "12.5"},
    {"branches[1].IR", "1"},
    {"branches[1].Flag", "6"},
    {"branches[1].fixedRow", "1"},
    {"branches[1].row", "2"},
    {"fans.count", "1"},
    {"fans[0].branch", "2"},
    {"fans[0].row", "1"},
    {"fans[0].curve.name", "AX-2000"},
    {"fans[0].curve.setting", "blade angle 30"},
    {"fans[0].curve.points", "3"},
    {"fans[0].curve.point[2].Pressure", "0.600"},
    {"fans[0].curve.point[2].Description", "Stall limit"},
    {"header.Cost of Power", "0.065000"},
    {"display.EnableAutoLength", "1"},
    {"display.rperl[0].description", "Smooth concrete -- lined"},
    {"display.kfactor[0].value", "0.0105"},
    {"display.ranges.Quantity.colour[5]", "9"},
    {"display.ranges.Resistance.max[4]", "0.005"},
    {"display.JunctionColorCode", "6"},
    {"display.RelPressureColorCode", "3"},
};

// Neighbouring rows pin the version at which a field appears: v1005.glw lists
// "branches[0].Parallel Factor" as absent and v1006.glw expects "branches[1].Parallel Factor" to
// be "2.00". The note lines follow the layout as well: from v1004.glw to v1005.glw both notes move
// down by one, 15 to 16 and 28 to 29. Adding or removing a line in a fixture above a noted record
// means changing these numbers.
const std::vector<FixtureCase> kFixtures = {
    {"v1001.glw",
     false,
     {{"version", "1001"},
      {"header.Title", "Grube Nord \u2013 Wetterf\u00fchrung"},
      {"branches[0].Description", "F\u00f6rderschacht"},
      {"header.Comments", "Main and decline levels\r\nSecond comment line\r\nThird comment line"},
      {"header.Avg Air Density", "1.2"},
      {"junctions[2].Y Coord", "1000000001"},
      {"junctions[0].GroupID", "1"},
      {"junctions[0].Z Coord", "0"},
      {"note.Fans.FanWithoutBranch", "1@28"}},
     {"branches[0].Branch Code", "fans[0].Fans in Parallel", "display.codes[0]",
      "groups[0].Group Number"}},
    {"site1003.okv",
     true,
     {{"version", "1002"},
      {"site", "1"},
      {"header.Title", "North mine ventilation 2009"},
      {"junctions[0].GroupID", "1"},
      {"junctions[0].Z Coord", "0"},
      {"note.Fans.FanWithoutBranch", "1@28"}},
     {"branches[0].Branch Code", "branches[0].Surface State", "fans[0].Fans in Parallel",
      "fans[0].Fans in Series", "display.codes[0]"}},
    {"v1003.glw",
     false,
     {{"junctions[2].GroupID", "7"},
      {"junctions[2].group", "-1"},
      {"junctions[2].Z Coord", "-150"},
      {"branches[0].Surface State", "1"},
      {"branches[2].Branch Code", "3"},
      {"fans[0].Fans in Parallel", "3"},
      {"fans[0].Fans in Series", "1"},
      {"display.codes[0]", "7"},
      {"display.codes[4]", "11"},
      {"groups.count", "0"},
      {"labels.count", "0"},
      {"note.Fans.FanWithoutBranch", "1@28"}},
     {"display.codes[5]", "labelDefault.faceName", "settings.DXFImported"}},
    {"v1004.glw",
     false,
     {{"header.Avg Air Density", "1.2"},
      {"groups.count", "2"},
      {"groups[0].Default ZCoord", "10.000000"},
      {"groups[1].Group Name", "Decline"},
      {"defaultGroup", "0"},
      {"junctions[2].group", "1"},
      {"junctions[3].group", "-1"},
      {"junctions[3].GroupID", "5"},
      {"labels.count", "2"},
      {"labels[0].group", "1"},
      {"labels[0].font.height", "8"},
      {"labels[0].font.width", "0"},
      {"labels[1].view", "-1"},
      {"labels[1].group", "-1"},
      {"labels[1].font.faceName", "Times New Roman"},
      {"note.Junctions.JunctionGroupMissing", "1@15"},
      {"note.Fans.FanWithoutBranch", "1@28"}},
     {"labelDefault.faceName"}},
    {"v1005.glw",
     false,
     {{"header.Avg Air Density", "1.20"},
      {"note.Junctions.JunctionGroupMissing", "1@16"},
      {"note.Fans.FanWithoutBranch", "1@29"}},
     {"branches[0].Parallel Factor"}},
    {"v1006.glw",
     false,
     {{"branches[1].Parallel Factor", "2.00"},
      {"note.Junctions.JunctionGroupMissing", "1@16"},
      {"note.Fans.FanWithoutBranch", "1@29"}},
     {"labelDefault.faceName"}},
    {"v1007.glw",
     false,
     {{"header.Comments", "Main and decline levels\r\nSecond comment line\r\nThird comment line"},
      {"labelDefault.faceName", "Courier New"},
      {"labelDefault.height", "8"},
      {"labelDefault.width", "0"},
      {"labelDefault.weight", "700"},
      {"labelDefault.italic", "1"},
      {"labelDefault.pitchAndFamily", "34"},
      {"note.Junctions.JunctionGroupMissing", "1@16"},
      {"note.Fans.FanWithoutBranch", "1@29"}},
     {}},
    {"v1008.glw",
     false,
     {{"header.Comments", "Main and decline levels"},
      {"junctions[2].Y Coord", "1000000001"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"settings.DXFImported"}},
    {"v1009.glw",
     false,
     {{"junctions[2].Y Coord", "10001"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"settings.DXFImported"}},
    {"v1010.glw",
     false,
     {{"settings.DXFImported", "1"},
      {"settings.DXFScalingFactor", "1000"},
      {"settings.DXFSlideX", "-2500.5"},
      {"settings.DXFSlideZ", "0"},
      {"fans[0].Fans in Parallel", "3"},
      {"fans[0].Fans in Series", "1"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"settings.ShowXGridlines"}},
    {"v1011.glw",
     false,
     {{"fans[0].Fans in Parallel", "3"},
      {"fans[0].Fans in Series", "2"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"settings.ShowXGridlines"}},
    {"v1012.glw",
     false,
     {{"settings.ShowXGridlines", "1"},
      {"settings.XGridSpacing", "50"},
      {"settings.ZGridSpacing", "10"},
      {"settings.SnapToGrid", "0"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"branches[0].Auto Length"}},
    {"v1013.glw",
     false,
     {{"branches[0].Auto Length", "1"},
      {"branches[1].Auto Length", "0"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {"display.DisplayLabels"}},
    {"v1015.glw",
     false,
     {{"display.DisplayLabels", "1"},
      {"defaultGroup", "0"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {}},
    {"v1016.glw",
     false,
     {{"version", "1016"},
      {"defaultGroup", "1"},
      {"display.DisplayLabels", "1"},
      {"note.Junctions.JunctionGroupMissing", "1@17"},
      {"note.Fans.FanWithoutBranch", "1@30"}},
     {}},
};

// Notes are checked both ways: none may be unlisted and none listed may be missing. Other entries
// are checked only if a list names them, so a further field in the dump fails nothing.
TEST(TextModelFixtures, EachVersionReadsWithItsLayout) {
  for (const FixtureCase& c : kFixtures) {
    SCOPED_TRACE(c.file);
    const std::string bytes = TextModelFixture(c.file);
    // A fatal assertion leaves the whole test, so the rows after an empty fixture are not read.
    ASSERT_FALSE(bytes.empty());
    // A refused file also gives a dump, with a "refusal" entry, so a refusal shows up below as
    // expected paths that are missing.
    const TextModelDump dump = DumpTextRead(ReadTextModel(bytes, c.site));
    // Every note is one the case expects (their values are checked below).
    for (const auto& [path, value] : dump) {
      // With start position 0, rfind can match only at the very start, which makes this a prefix
      // test.
      if (path.rfind("note.", 0) != 0) continue;
      bool expected = false;
      for (const auto& [expectedPath, expectedValue] : c.expected)
        expected = expected || expectedPath == path;
      // Only c.expected was searched, so a note put in kEveryFixture would still be reported here
      // for each row that did not list it.
      EXPECT_TRUE(expected) << path << " = " << value;
    }
    // Both lists are applied in full and neither overrides the other: a row giving "fans.count" as
    // "2" would still fail on the shared "1".
    for (const auto& list : {kEveryFixture, c.expected})
      for (const auto& [path, value] : list) {
        const auto found = dump.find(path);
        // A missing path is recorded without stopping, so one run reports all the differences of a
        // fixture.
        if (found == dump.end())
          ADD_FAILURE() << path << " missing";
        else
          EXPECT_EQ(found->second, value) << path;
      }
    for (const std::string& path : c.absent) EXPECT_EQ(dump.count(path), 0u) << path;
  }
}

// A file saved with CR LF line ends reads exactly as the same file with LF.
TEST(TextModelFixtures, CrLfAndLfReadAlike) {
  // Both variants are built from the fixture's bytes, so it does not matter which line ends the
  // file is stored with.
  for (const FixtureCase& c : kFixtures) {
    SCOPED_TRACE(c.file);
    const std::string bytes = TextModelFixture(c.file);
    std::string lf, crlf;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Only a CR directly before an LF is dropped; a lone CR is content and stays. Bytes
      // "a\r\nb\rc" give "a\nb\rc". Without this step a CR LF fixture would get a second CR below.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      lf += bytes[i];
    }
    // Each LF regains one CR, so "a\nb\rc" becomes "a\r\nb\rc". Both arms are strings because the
    // conditional needs one common type.
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Whole dumps are compared, so the line numbers in the notes and any refusal must agree as
    // well as the values.
    EXPECT_EQ(DumpTextRead(ReadTextModel(lf, c.site)), DumpTextRead(ReadTextModel(crlf, c.site)));
  }
}

// A desktop locale with a decimal comma changes nothing the reader makes of a file.
TEST(TextModelFixtures, ReadAlikeUnderADecimalCommaLocale) {
  // Filled before the locale changes, one dump per row in table order, so that inC[i] belongs to
  // kFixtures[i].
  std::vector<TextModelDump> inC;
  for (const FixtureCase& c : kFixtures)
    inC.push_back(DumpTextRead(ReadTextModel(TextModelFixture(c.file), c.site)));
  // The text setlocale returns may be overwritten by its next call, so it is copied before the
  // locale is switched.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // A null result leaves the locale as it was, so returning here needs no restoring. Going on
  // would compare two reads under the same locale and prove nothing.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available";
  // Under this locale strtod stops at the point and reads "12.5" as 12, and printf writes 12,5;
  // either would change a dump. The check is non-fatal so that the loop runs on to the restore
  // below.
  for (std::size_t i = 0; i < kFixtures.size(); ++i)
    EXPECT_EQ(DumpTextRead(ReadTextModel(TextModelFixture(kFixtures[i].file), kFixtures[i].site)),
              inC[i])
        << kFixtures[i].file;
  // The locale belongs to the whole process, and later tests would otherwise run with the decimal
  // comma.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace galv::test
