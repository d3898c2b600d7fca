// The text model import into a new model, table by table, on a real working copy; refused files
// and failed writes leave nothing behind.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/model_file/model_importers.h"
#include "importers/importer_strings.h"
#include "importers/text_import.h"
#include "importers/text_model_reader.h"
#include "platform/resources/resource_strings.h"
#include "tests/importers/text_model_builder.h"
#include "tests/importers/text_model_dump.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"
#include "tests/support/file_open_refusals.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

class TextImportTest : public ::testing::Test {
 protected:
  bool NewModel(int units) {
    newModelUnits_.push_back(units);
    return MakeNewImportModel(*doc_, units);
  }

  bool Import(const std::filesystem::path& path, bool site) {
    return ImportTextModel(*doc_, path, site, [this](int units) { return NewModel(units); });
  }

  std::filesystem::path Fixture(const std::string& name) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << TextModelFixture(name);
    return path;
  }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::vector<std::string> Rows(const std::string& sql) {
    return QueryColumn(*doc_->GetDatabase(), sql);
  }

  TempDir dir_;
  ScriptedHost host_;
  std::unique_ptr<CGalvwinDoc> doc_ = std::make_unique<CGalvwinDoc>();
  std::vector<int> newModelUnits_;
};

struct TableCheck {
  const char* sql;  // one text per row
  std::vector<std::string> rows;
};

struct ImportCase {
  const char* file;
  bool site;
  std::vector<TableCheck> tables;
};

// The rows each fixture gives the tables that the import fills today.
const std::vector<ImportCase> kImports = {
    {"v1016.glw",
     false,
     {{"SELECT Title || '|' || Comments || '|' || Units || '|' || [Reference Junction] || '|' || "
       "[Avg Fan Efficiency] || '|' || [Cost of Power] || '|' || [Avg Air Density] || '|' || "
       "Modified FROM ModelInfo",
       {"North mine ventilation 2009|Main and decline levels|1|1|75.0|0.065|1.2|6"}},
      // The file's group numbers 1 and 7 become groups 2 and 3; junction 4, made for a branch
      // end, and junction 5, of group 5 that the file does not list, go to the default group 7.
      {"SELECT GroupID || '|' || [Group Number] || '|' || [Group Name] || '|' || "
       "[Default ZCoord] || '|' || Status || '|' || IsDefault FROM GroupData ORDER BY GroupID",
       {"2|1|Main level|10.0|0|0", "3|7|Decline|0.0|1|1"}},
      {"SELECT [Junction Number] || '|' || [X Coord] || '|' || [Y Coord] || '|' || [Z Coord] || "
       "'|' || GroupID || '|' || [Branches Attached] || '|' || [Junction Flag] FROM JunctionData "
       "ORDER BY [Junction Number]",
       {"1|0.0|0.0|-100.0|2|1|7", "2|500.0|0.0|-150.0|2|2|7", "3|500.0|10001.0|-150.0|3|2|7",
        "4|0.0|0.0|0.0|3|1|4", "5|800.0|400.0|-300.0|3|0|7"}},
      {"SELECT Row || '|' || [From] || '|' || [To] || '|' || Type || '|' || Flag || '|' || "
       "Quantity || '|' || [Branch Code] || '|' || [Surface State] || '|' || [Parallel Factor] "
       "|| '|' || [Auto Length] || '|' || Description FROM BranchData ORDER BY Row",
       {"1|1|2|0|0|25.5|0|1|1.0|1|Intake shaft", "2|2|3|2|6|0.0|2|0|2.0|0|Main drift",
        "3|3|4|0|1|0.0|3|2|1.0|1|Return"}},
      {"SELECT b.Row || '|' || c.Row || '|' || c.[From] || '|' || c.[To] || '|' || "
       "c.[Emission Rate] FROM Contaminants c JOIN BranchData b ON b.BranchID = c.BranchID "
       "ORDER BY c.Row",
       {"1|1|1|2|0.0", "2|2|2|3|0.0", "3|3|3|4|0.05"}},
      {"SELECT b.Row || '|' || q.Row || '|' || q.[Fixed Quantity] || '|' || q.IR || '|' || "
       "q.Description FROM FixedQData q JOIN BranchData b ON b.BranchID = q.BranchID",
       {"2|2|12.5|1|Main drift"}},
      {"SELECT b.Row || '|' || f.Row || '|' || f.[Fan Pressure] || '|' || f.[Fans in Parallel] "
       "|| '|' || f.[Fans in Series] || '|' || f.Description || '|' || c.Name FROM FanData f "
       "JOIN BranchData b ON b.BranchID = f.BranchID JOIN FanCurveData c ON c.FanCurveID = "
       "f.FanCurveID",
       {"3|1|1.25|3|2|Main fan|AX-2000"}},
      {"SELECT Name || '|' || Setting || '|' || Comments || '|' || "
       "(FanCurvePointTableName = 'FanCurvePointTable' || FanCurveID) FROM FanCurveData",
       {"AX-2000|blade angle 30|main fan curve from the maker's sheet|1"}},
      {"SELECT Quantity || '|' || Pressure || '|' || Description FROM FanCurvePointTable1 "
       "ORDER BY Quantity",
       {"20.0|1.5|Free air", "40.0|1.2|Design point", "60.0|0.6|Stall limit"}},
      {"SELECT [Item Name] || '=' || [Item Value] FROM MiscData WHERE [Item Name] IN "
       "('DXFImported', 'DXFSlideX', 'SnapToGrid', 'XGridSpacing', 'EnableAutoLength', "
       "'JRangeMax', 'TitlePosition', 'DisplayLabels', 'JunctionColorCode', "
       "'LetterHeightPrint') ORDER BY [Item Name]",
       {"DXFImported=1", "DXFSlideX=-2500.5", "DisplayLabels=1", "EnableAutoLength=1",
        "JRangeMax=500", "JunctionColorCode=6", "LetterHeightPrint=8", "SnapToGrid=0",
        "TitlePosition=5", "XGridSpacing=50"}},
      // The group lists give each branch the group of its From junction.
      {"SELECT GroupID FROM BranchData ORDER BY Row", {"2", "2", "3"}},
      // Labels in the file's groups (none: group 0); the row of group -1 holds the default font.
      {"SELECT GroupID || '|' || View || '|' || StartX || '|' || StartY || '|' || Color || '|' "
       "|| FontHeight || '|' || FontWidth || '|' || FontWeight || '|' || FontItalic || '|' || "
       "FontPitchAndFamily || '|' || FontFaceName || '|' || ifnull([Label Text], '') FROM "
       "LabelData ORDER BY LabelID",
       {"3|0|100|200|3|8|0|400|0|0|Arial|Shaft A",
        "0|-1|-50|75|0|8|0|700|1|0|Times New Roman|Plan note",
        "-1|0|0|0|0|8|0|700|1|34|Courier New|"}},
      {"SELECT RperL || '|' || Description FROM RPerLData",
       {"0.015|Smooth concrete -- lined", "0.03|Rough rock"}},
      {"SELECT KFactor || '|' || Description FROM KFactorData", {"0.0105|Timbered"}},
      {"SELECT CodeID || ':' || Color FROM BranchCodes ORDER BY CodeID",
       {"0:7", "1:6", "2:3", "3:14", "4:11", "5:0", "6:0", "7:0"}},
      // Five maxima and six colours from the file; a code outside the old table keeps the colour.
      {"SELECT [Max Value] || ':' || Color FROM ColorRanges WHERE [Parameter Name] = 'Quantity' "
       "ORDER BY [Max Value]",
       {"10.0:7", "20.0:6", "30.0:3", "40.0:14", "50.0:11", "10000.0:9"}},
      {"SELECT [Max Value] || ':' || Color FROM ColorRanges WHERE [Parameter Name] = "
       "'Pressure Drop' ORDER BY [Max Value]",
       {"0.1:0", "0.2:0", "0.3:0", "0.4:0", "0.5:0", "32000.0:0"}}}},
    // Before 1016 the default group is the file's group number 1. A junction that a branch end
    // makes (4) goes to the default group at that group's height, as every junction the program
    // makes goes to the active group at its height; one of a group the file does not list (5) goes
    // to the default group too. (The file's order, branches before groups, would put junction 4
    // in the new model's own default group, which the group section deletes, at that group's
    // height: a group and a height of no group of the model.)
    {"v1015.glw",
     false,
     {{"SELECT GroupID || '|' || [Group Number] || '|' || [Default ZCoord] || '|' || IsDefault "
       "FROM GroupData ORDER BY GroupID",
       {"2|1|10.0|1", "3|7|0.0|0"}},
      {"SELECT [Junction Number] || '|' || [X Coord] || '|' || [Y Coord] || '|' || [Z Coord] || "
       "'|' || GroupID || '|' || [Branches Attached] || '|' || [Junction Flag] FROM JunctionData "
       "ORDER BY [Junction Number]",
       {"1|0.0|0.0|-100.0|2|1|7", "2|500.0|0.0|-150.0|2|2|7", "3|500.0|10001.0|-150.0|3|2|7",
        "4|0.0|0.0|10.0|2|1|4", "5|800.0|400.0|-300.0|2|0|7"}}}},
    {"v1001.glw",
     false,
     {{"SELECT Title || '|' || Comments || '|' || [Avg Air Density] FROM ModelInfo",
       {"Grube Nord \u2013 Wetterf\u00fchrung|Main and decline levels\r\nSecond comment line\r\n"
        "Third comment line|1.2"}},
      // Before 1009 a coordinate of 10001 was not known; before 1003 every junction is in
      // group 1 at height 0.
      {"SELECT [Junction Number] || '|' || [Y Coord] || '|' || [Z Coord] || '|' || GroupID || "
       "'|' || [Junction Flag] FROM JunctionData WHERE [Junction Number] IN (1, 3) ORDER BY 1",
       {"1|0.0|0.0|1|7", "3|0.0|0.0|1|5"}},
      // No group section: the new model keeps its default group; no branch-code colours.
      {"SELECT GroupID || '|' || [Group Number] || '|' || IsDefault FROM GroupData", {"1|1|1"}},
      {"SELECT COUNT(*) FROM BranchCodes WHERE Color <> 0", {"0"}},
      {"SELECT COUNT(*) FROM LabelData WHERE GroupID <> -1", {"0"}},
      {"SELECT Description || '|' || [Branch Code] || '|' || [Parallel Factor] FROM BranchData "
       "ORDER BY Row",
       {"F\u00f6rderschacht|0|1.0", "Main drift|0|1.0", "Return|0|1.0"}},
      {"SELECT [Fans in Parallel] || '|' || [Fans in Series] FROM FanData", {"1|1"}},
      {"SELECT COUNT(*) FROM MiscData WHERE [Item Name] LIKE 'DXF%' OR [Item Name] LIKE "
       "'%Grid%'",
       {"0"}}}},
    {"site1003.okv",
     true,
     {{"SELECT [Fans in Parallel] || '|' || [Fans in Series] FROM FanData", {"1|1"}},
      {"SELECT COUNT(*) FROM JunctionData WHERE GroupID <> 1", {"0"}}}},
};

TEST_F(TextImportTest, FillsEachTableWithTheFilesRecords) {
  for (const ImportCase& c : kImports) {
    SCOPED_TRACE(c.file);
    doc_ = std::make_unique<CGalvwinDoc>();
    host_.messages.clear();
    ASSERT_TRUE(Import(Fixture(c.file), c.site));
    for (const TableCheck& table : c.tables) EXPECT_EQ(Rows(table.sql), table.rows) << table.sql;
    EXPECT_TRUE(doc_->IsImported());
    EXPECT_EQ(doc_->m_nSkipUnitsDialog, 1);
    EXPECT_EQ(doc_->GetDatabase()->GetTransactionDepth(), 0);
    // Every fixture has a fan on no branch, which gets no fan row without a word.
    EXPECT_TRUE(host_.messages.empty());
  }
  EXPECT_EQ(newModelUnits_, (std::vector<int>{1, 1, 1, 1}));
}

// A refused file gets its message, and no model is made.
TEST_F(TextImportTest, RefusedFilesMakeNoModel) {
  struct Case {
    const char* name;
    std::string bytes;
    bool site;
    unsigned message;
  };
  const Case cases[] = {
      {"a .glw without its header word", "DEDEZOVE\n1003\n", false, IDS_TEXT_HEADER_WORD},
      {"a .okv without its header word", "GALVWIN\n1003\n", true, IDS_TEXT_SITE_HEADER_WORD},
      {"a version from the future", "GALVWIN\n1200\n", false, IDS_TEXT_VERSION},
  };
  for (const Case& c : cases) {
    host_.messages.clear();
    EXPECT_FALSE(Import(Write("refused.glw", c.bytes), c.site)) << c.name;
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message}) << c.name;
  }
  host_.messages.clear();
  EXPECT_FALSE(Import(dir_ / "missing.glw", false));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(host_.messages[0].text,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(ENOENT));
  EXPECT_TRUE(newModelUnits_.empty());
  EXPECT_EQ(doc_->GetDatabase(), nullptr);
  EXPECT_FALSE(doc_->IsImported());
}

// A version 1007 file that ends before its units line is imported as far as it goes, without a
// word: an imperial model with its title and comments. (Used to: refused with a message of its
// own.)
TEST_F(TextImportTest, AFileEndingWithinItsModelInformationIsImportedWithoutAWord) {
  ASSERT_TRUE(
      Import(Write("short.glw", "GALVWIN\n1007\nShort survey\nOne\nTwo\nThree\n12\n"), false));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(newModelUnits_, std::vector<int>{0});
  EXPECT_EQ(Rows("SELECT Title || '|' || Comments || '|' || [Reference Junction] || '|' || Units "
                 "FROM ModelInfo"),
            std::vector<std::string>{"Short survey|One\r\nTwo\r\nThree|12|0"});
  EXPECT_EQ(Rows("SELECT count(*) FROM BranchData"), std::vector<std::string>{"0"});
}

// Used to: a FIFO blocked the import for ever; a link to /dev/zero was read without end, and a
// 5 GiB file was read whole into memory (std::bad_alloc escaped the open).
TEST_F(TextImportTest, AFifoUsedToBlockForEverAndAHugeFileToExhaustMemory) {
  std::vector<UnusualFile> files = UnusualFiles(dir_.path(), ".glw", kMaxTextModelBytes);
  files.push_back(LinkToZero(dir_.path(), ".glw"));
  files.push_back({MakeSparseFile(dir_ / "five.glw", std::uintmax_t{5} << 30),
                   TooLargeReason(std::uintmax_t{5} << 30, kMaxTextModelBytes)});
  ExpectEachRefusedWithItsReason(
      files, host_, [&](const std::filesystem::path& path) { return Import(path, false); }, [] {});
  EXPECT_TRUE(newModelUnits_.empty());
  EXPECT_EQ(doc_->GetDatabase(), nullptr);
}

// Used to: a summary told of a fan on no branch, a junction in a group the file does not list, a
// record with a value out of its range, a text cut and a file that ends early. The import handles
// each without a word.
TEST_F(TextImportTest, WhatTheImportHandlesOnItsOwnShowsNoSummary) {
  const std::string fixture = TextModelFixture("v1016.glw");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"the fixture: a fan on no branch, junction 5 in a group the file does not list", fixture},
      {"a junction record with its X out of range and a line too long",
       [&] {
         std::string bytes = fixture;
         bytes.replace(bytes.find("5,800,400,0.0,5,-300"), 20,
                       "5,2000000000,400,0.0,5,-300" + std::string(40, ' '));
         return bytes;
       }()},
      {"a branch description of 40 characters, cut to 25",
       [&] {
         TextModelFileText file;
         file.branches = {BranchRecord1016({{25, std::string(40, 'd')}})};
         return file.Text();
       }()},
      {"a file that ends among its branches",
       [&] {
         TextModelFileText file;
         file.branches = {BranchRecord1016(1, 2), BranchRecord1016(2, 3)};
         std::string bytes = file.Text();
         return bytes.substr(0, bytes.find(BranchRecord1016(2, 3)));
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc_ = std::make_unique<CGalvwinDoc>();
    host_.messages.clear();
    ASSERT_TRUE(Import(Write("quiet.glw", c.bytes), false));
    EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
    EXPECT_NE(Rows("SELECT COUNT(*) FROM BranchData"), std::vector<std::string>{"0"});
  }
}

TEST_F(TextImportTest, TheSummaryNamesSectionAndLineOfTheRecordsLeftOut) {
  std::string bytes = TextModelFixture("v1016.glw");
  bytes.replace(bytes.find("5,800,400,0.0,5,-300"), 20, "0,800,400,0.0,5,-300");
  ASSERT_TRUE(Import(Write("notes.glw", bytes), false));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TEXT_NOTES_HEADING});
  // The fan on no branch the file holds goes unmentioned.
  EXPECT_EQ(host_.messages[0].text,
            "The model text file was imported, but some of its records were left out:\n"
            "Junctions: 1 junction(s) left out: a junction number lies between 1 and 10000 "
            "(first at line 17).");
}

// The summary's line that begins so, or an empty text.
std::string NoteLine(const std::string& summary, const std::string& start) {
  const std::size_t at = summary.find("\n" + start);
  if (at == std::string::npos) return std::string();
  return summary.substr(at + 1, summary.find('\n', at + 1) - at - 1);
}

// Used to: a record whose Branch Code, Surface State, Symbol or Auto Length lay outside 0 to
// 255, or whose From or To lay beyond 32 bits, was kept "as faulty"; the writer then threw
// "Numeric field overflow." and the whole import was rolled back with that bare text. The record
// is stored with the field's preset, without a word, as any record with a value out of range.
TEST_F(TextImportTest, AFieldItsColumnCannotHoldUsedToLoseTheWholeImport) {
  struct Case {
    const char* name;
    void (*change)(TextModelFileText&);
    const char* sql;  // the column, which holds the field's preset
    const char* stored;
  };
  const Case cases[] = {
      {"Branch Code 300",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{6, "300"}})};
       },
       "SELECT [Branch Code] FROM BranchData", "0"},
      {"Surface State 256",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{7, "256"}})};
       },
       "SELECT [Surface State] FROM BranchData", "0"},
      {"Symbol -1",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{21, "-1"}})};
       },
       "SELECT Symbol FROM BranchData", "0"},
      {"Auto Length 1000",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{24, "1000"}})};
       },
       "SELECT [Auto Length] FROM BranchData", "0"},
      {"From beyond 32 bits",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{1, "99999999999"}})};
       },
       "SELECT [From] || '|' || [To] FROM BranchData", "0|2"},
      {"To beyond 32 bits",
       [](TextModelFileText& f) {
         f.branches = {BranchRecord1016({{2, "-4294967297"}})};
       },
       "SELECT [From] || '|' || [To] FROM BranchData", "1|0"},
      {"a group's Status 300",
       [](TextModelFileText& f) {
         f.groups = {"1,0,0,300,Main"};
         f.defaultGroup = "1";
       },
       "SELECT Status FROM GroupData", "0"},
      {"a reference junction beyond 32 bits",
       [](TextModelFileText& f) { f.title = "T"; },  // the line is changed below
       "SELECT [Reference Junction] FROM ModelInfo", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_ = std::make_unique<CGalvwinDoc>();
    host_.messages.clear();
    TextModelFileText file;
    c.change(file);
    std::string text = file.Text();
    if (std::string(c.name) == "a reference junction beyond 32 bits")
      text.replace(text.find("\n1\n1\n70\n"), 8, "\n99999999999\n1\n70\n");
    ASSERT_TRUE(Import(Write("field.glw", text), false));
    EXPECT_EQ(Rows(c.sql), std::vector<std::string>{c.stored});
    EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  }
}

// Used to: each fan went on the first branch with its From and To, so two parallel branches with
// a fan each had both fans on one branch, a fan on a fixed-quantity branch made a branch carrying
// both, and 601 fans on one branch stored 600 there.
TEST_F(TextImportTest, FansUsedToGoOnTheFirstBranchBetweenTheirJunctionsWhateverItCarried) {
  TextModelFileText file;
  file.branches = {BranchRecord1016(1, 2), BranchRecord1016(1, 2),
                   BranchRecord1016({{1, "3"}, {2, "4"}, {18, "5.00"}}), BranchRecord1016(5, 6),
                   BranchRecord1016(1, 2)};
  file.fanLines = {FanRecord1016(1, 2, 0), FanRecord1016(1, 2, 0), FanRecord1016(3, 4, 0)};
  for (int i = 0; i < 601; ++i) file.fanLines.push_back(FanRecord1016(5, 6, 0));
  file.fanCount = std::to_string(file.fanLines.size());
  ASSERT_TRUE(Import(Write("fans.glw", file.Text()), false));
  // One fan on each of the parallel branches (rows 1 and 2), none on the third, none beside the
  // fixed quantity, one on branch 5-6.
  EXPECT_EQ(Rows("SELECT b.Row || '|' || count(f.FanID) FROM BranchData b LEFT JOIN FanData f "
                 "ON f.BranchID = b.BranchID GROUP BY b.BranchID ORDER BY b.Row"),
            (std::vector<std::string>{"1|1", "2|1", "3|0", "4|1", "5|0"}));
  EXPECT_EQ(Rows("SELECT Row || '|' || Flag FROM BranchData ORDER BY Row"),
            (std::vector<std::string>{"1|1", "2|1", "3|2", "4|1", "5|0"}));
  EXPECT_EQ(Rows("SELECT count(*) FROM FixedQData"), std::vector<std::string>{"1"});
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TEXT_NOTES_HEADING});
  EXPECT_NE(NoteLine(host_.messages[0].text,
                     "Fans: 601 fan(s) left out: every branch between their junctions already "
                     "carries a fan or a fixed quantity"),
            "")
      << host_.messages[0].text;
}

// Used to: a junction was made for every branch end the file did not list, past the 7,000 a
// model holds, and a junction record left out for the limit came back through a branch end.
TEST_F(TextImportTest, BranchEndsUsedToMakeJunctionsPastTheLimit) {
  TextModelFileText file;
  // 7,001 junction records (the last left out), then branches along them and beyond.
  for (int j = 1; j <= 7001; ++j) file.junctions.push_back(std::to_string(j) + ",0,0,0.0,1,0");
  file.branches = {BranchRecord1016(1, 2), BranchRecord1016(6999, 7000),
                   BranchRecord1016(7000, 7001), BranchRecord1016(9000, 9001),
                   BranchRecord1016(3, 4)};
  file.groups = {"1,0,0,0,Main"};
  ASSERT_TRUE(Import(Write("junctions.glw", file.Text()), false));
  EXPECT_EQ(Rows("SELECT count(*) || '|' || max([Junction Number]) FROM JunctionData"),
            std::vector<std::string>{"7000|7000"});
  EXPECT_EQ(Rows("SELECT Row FROM BranchData ORDER BY Row"),
            (std::vector<std::string>{"1", "2", "5"}));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TEXT_NOTES_HEADING});
  const std::string& text = host_.messages[0].text;
  EXPECT_NE(NoteLine(text, "Junctions: 1 record(s) left out: a model holds at most 7000."), "")
      << text;
  EXPECT_NE(NoteLine(text,
                     "Branches: 2 branch(es) left out: their ends would make more "
                     "junctions than the 7000 a model holds."),
            "")
      << text;
}

// Used to: a field of a megabyte on the DXF-settings line showed the engine's bare message, and
// the import reported success with the setting lost. The setting takes the number the field
// gave, without a word.
TEST_F(TextImportTest, AHugeSettingFieldUsedToBeLostBehindAnEngineMessage) {
  TextModelFileText file;
  file.dxf = "1,2,12.5" + std::string(1 << 20, 'x') + ",3,4";
  ASSERT_TRUE(Import(Write("dxf.glw", file.Text()), false));
  EXPECT_EQ(Rows("SELECT [Item Name] || '=' || [Item Value] FROM MiscData WHERE [Item Name] "
                 "LIKE 'DXF%' ORDER BY [Item Name]"),
            (std::vector<std::string>{"DXFImported=1", "DXFScalingFactor=2", "DXFSlideX=12.5",
                                      "DXFSlideY=3", "DXFSlideZ=4"}));
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
}

// File Open of a text model reaches the import once it is registered, and the import's new
// model is the document's own, in the units of the file and without a question.
TEST_F(TextImportTest, FileOpenImportsThroughTheRegisteredImporter) {
  RegisterTextModelImporter();
  const std::filesystem::path path = Fixture("v1016.glw");
  const bool opened = doc_->OnOpenDocument(path);
  RegisterModelImporter(ModelImportKind::kTextModel, {});
  ASSERT_TRUE(opened);
  EXPECT_TRUE(doc_->IsImported());
  EXPECT_EQ(doc_->GetUnits(), 1);
  EXPECT_NE(Rows("SELECT COUNT(*) FROM BranchData"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM [Sorva CC Parameters]"), std::vector<std::string>{"1"});
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_TRUE(doc_->GetPathName().empty());
  EXPECT_EQ(doc_->GetDatabase()->GetTransactionDepth(), 0);
}

TEST_F(TextImportTest, ANewModelThatCannotBeMadeEndsTheImport) {
  const bool imported =
      ImportTextModel(*doc_, Fixture("v1016.glw"), false, [](int) { return false; });
  EXPECT_FALSE(imported);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(doc_->IsImported());
}

// A table that cannot be opened stops the write, and the transaction takes back every row
// written before it.
TEST_F(TextImportTest, AFailedWriteLeavesTheNewModelEmpty) {
  const bool imported = ImportTextModel(*doc_, Fixture("v1016.glw"), false, [this](int units) {
    if (!NewModel(units)) return false;
    doc_->GetDatabase()->Execute("DROP TABLE FanData");
    return true;
  });
  EXPECT_FALSE(imported);
  EXPECT_FALSE(host_.messages.empty());
  EXPECT_EQ(doc_->GetDatabase()->GetTransactionDepth(), 0);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM BranchData"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM JunctionData"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rows("SELECT Title FROM ModelInfo"), std::vector<std::string>{""});  // as made new
}

}  // namespace
}  // namespace galv::test
