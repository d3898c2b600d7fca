// The DXF export: the file's exact layout on a small model, where each piece of a branch goes in
// each direction, what is left out, and every written file read back by an independent reader
// (ezdxf) whose layer table and entity counts must match the model.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/choice_list_area.h"
#include "document/document_strings.h"
#include "document/fan_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "importers/dxf_branch_symbols.h"
#include "importers/dxf_drawing.h"
#include "importers/dxf_export.h"
#include "importers/dxf_segment.h"
#include "importers/dxf_writer.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "network/branch_record.h"
#include "platform/dao/dao.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "tests/support/ezdxf_read_back.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/decimal_comma_locale.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// The entities of a file the export wrote, one per line in the form read_back.py prints.
std::vector<std::string> Entities(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> entities;
  std::size_t i = 0;
  while (i + 1 < lines.size() && lines[i + 1] != "ENTITIES") ++i;
  for (i += 2; i + 1 < lines.size() && lines[i + 1] != "ENDSEC";) {
    const std::string type = lines[i + 1];
    std::map<int, std::string> groups = {{30, "0.00"}, {31, "0.00"}, {50, "0.000"}};
    for (i += 2; i + 1 < lines.size() && std::stoi(lines[i]) != 0; i += 2)
      groups[std::stoi(lines[i])] = lines[i + 1];
    const auto at = [&](int code) {
      return groups[code] + " " + groups[code + 10] + " " + groups[code + 20];
    };
    std::string entity = type + "|" + groups[8] + "|" + at(10);
    if (type == "LINE") entity += "|" + at(11);
    if (type == "CIRCLE") entity += "|" + groups[40];
    if (type == "TEXT") entity += "|" + groups[40] + "|" + groups[50] + "|" + groups[1];
    entities.push_back(entity);
  }
  return entities;
}

std::vector<std::string> OfType(const std::vector<std::string>& entities, const std::string& type) {
  std::vector<std::string> found;
  for (const std::string& e : entities)
    if (e.rfind(type + "|", 0) == 0) found.push_back(e);
  return found;
}

class DxfExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeNewImportModel(*doc_, 1));
    junctions_ = doc_->Tables().GetJunctionDataSet();
    branches_ = doc_->Tables().GetBranchInputDataSet();
    groups_ = doc_->Tables().GetGroupDataSet();
  }

  std::int32_t Group(const std::string& name) {
    const std::int32_t id = groups_->AddGroup(name, groups_->NextFreeGroupNumber());
    doc_->ChoiceLists().UpdateChoiceLists();
    return id;
  }
  void Junction(std::int32_t number, double x, double y, double z) {
    ASSERT_EQ(junctions_->AddJunction(number, x, y, z, 1), number);
  }
  std::int32_t Branch(std::int32_t from, std::int32_t to, std::int32_t group) {
    return branches_->AddBranchWithGroup(from, to, group, 0);
  }
  // Columns written straight into the branch's row.
  void SetBranch(std::int32_t branch, const std::string& assignments) {
    doc_->GetDatabase()->Execute("UPDATE BranchData SET " + assignments +
                                 " WHERE BranchID = " + std::to_string(branch));
    branches_->Requery();
  }
  void Label(const std::string& text, int x, int y, std::int32_t group) {
    CLabel label;
    label.SetStartPoint(x, y);
    label.group = group;
    label.text = text;
    doc_->Tables().GetLabelSet()->AddLabel(label);
  }
  std::string Compose(const DxfExportOptions& options = {}) {
    return ComposeDxfExport(*doc_, options);
  }

  TempDir dir_;
  ScriptedHost host_;
  std::unique_ptr<CGalvwinDoc> doc_ = std::make_unique<CGalvwinDoc>();
  CJunctionDataSet* junctions_ = nullptr;
  CBranchInputDataSet* branches_ = nullptr;
  CGroupDataSet* groups_ = nullptr;
};

// The layout of the whole file, byte for byte, on a model of one branch, two junctions and a
// label, with the junction numbers asked for: the header holds the limits alone, the LAYER
// table counts 12 and declares each named group followed by "text" (the layer "Schematic" of the
// junctions undeclared), and a junction's number stands 1.5 letter heights below it in Y and Z.
TEST_F(DxfExportTest, ASmallModelIsWrittenInTheLayoutOfTheFormat) {
  const std::int32_t level = Group("Level 1 (main)");
  Junction(1, 0, 50, -10);
  Junction(2, 100, 50, -10);
  Branch(1, 2, level);
  Label("Shaft", 10, 20, 0);
  DxfExportOptions options;
  options.junctionNumbers = true;
  const std::string expected =
      "  0\r\nSECTION\r\n  2\r\nHEADER\r\n"
      "  9\r\n$LIMMIN\r\n 10\r\n-1000000000.00\r\n 20\r\n-1000000000.00\r\n"
      "  9\r\n$LIMMAX\r\n 10\r\n1000000000.00\r\n 20\r\n1000000000.00\r\n"
      "  0\r\nENDSEC\r\n"
      "  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n    12\r\n"
      "  0\r\nLAYER\r\n  2\r\nDefault\r\n 70\r\n     0\r\n 62\r\n     7\r\n  6\r\nCONTINUOUS\r\n"
      "  0\r\nLAYER\r\n  2\r\ntext\r\n 70\r\n     0\r\n 62\r\n     7\r\n  6\r\nCONTINUOUS\r\n"
      "  0\r\nLAYER\r\n  2\r\nLevel1main\r\n 70\r\n     0\r\n 62\r\n     7\r\n  6\r\nCONTINUOUS\r\n"
      "  0\r\nLAYER\r\n  2\r\ntext\r\n 70\r\n     0\r\n 62\r\n     7\r\n  6\r\nCONTINUOUS\r\n"
      "  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n"
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
      "  0\r\nLINE\r\n  8\r\nLevel1main\r\n"
      " 10\r\n0.00\r\n 20\r\n50.00\r\n 30\r\n-10.00\r\n 11\r\n100.00\r\n 21\r\n50.00\r\n "
      "31\r\n-10.00\r\n"
      "  0\r\nTEXT\r\n  8\r\nLevel1main\r\n 10\r\n40.00\r\n 20\r\n47.60\r\n 30\r\n-10.00\r\n"
      " 40\r\n4.800\r\n 50\r\n0.000\r\n 1\r\n>\r\n"
      "  0\r\nCIRCLE\r\n  8\r\nSchematic\r\n 10\r\n0.00\r\n 20\r\n50.00\r\n 30\r\n-10.00\r\n"
      " 40\r\n1.500\r\n"
      "  0\r\nTEXT\r\n  8\r\nSchematic\r\n 10\r\n3.00\r\n 20\r\n41.00\r\n 30\r\n-19.00\r\n"
      " 40\r\n6.000\r\n 1\r\n1\r\n"
      "  0\r\nCIRCLE\r\n  8\r\nSchematic\r\n 10\r\n100.00\r\n 20\r\n50.00\r\n 30\r\n-10.00\r\n"
      " 40\r\n1.500\r\n"
      "  0\r\nTEXT\r\n  8\r\nSchematic\r\n 10\r\n103.00\r\n 20\r\n41.00\r\n 30\r\n-19.00\r\n"
      " 40\r\n6.000\r\n 1\r\n2\r\n"
      "  0\r\nTEXT\r\n  8\r\ntext\r\n 10\r\n10.00\r\n 20\r\n20.00\r\n 30\r\n0.00\r\n"
      " 40\r\n6.000\r\n 1\r\nShaft\r\n"
      "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  EXPECT_EQ(Compose(options), expected);
  // The letter height the export took (6 for a model without one) is stored with the model.
  EXPECT_EQ(QueryText(*doc_->GetDatabase(),
                      "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'LetterHeightDxf'"),
            "6");
}

struct DirectionCase {
  const char* name;
  double x1, y1, x2, y2;
  std::string arrow;  // the arrow's TEXT entity
  std::string value;  // the value text's (Branch Number) TEXT entity, its number left as "#"
};

TEST_F(DxfExportTest, ThePiecesOfABranchSitInTheSameOrderWhicheverWayItRuns) {
  ASSERT_TRUE(doc_->SetMiscInt("LetterHeightDxf", 8, true));  // the places below are for 8
  const std::int32_t level = Group("L");
  const DirectionCase cases[] = {
      {"horizontal, octant 1", 0, 50, 100, 50, "TEXT|L|40.00 46.80 0.00|6.400|0.000|>",
       "TEXT|L|50.00 40.00 0.00|8.000|0.000|#"},
      {"the same drawn back, octant 5: the arrow at the same place", 100, 50, 0, 50,
       "TEXT|L|40.00 46.80 0.00|6.400|0.000|<", "TEXT|L|50.00 40.00 0.00|8.000|0.000|#"},
      {"less than 0.2 apart in Y counts as horizontal", 0, 50, 1000, 50.19,
       "TEXT|L|400.00 46.88 0.00|6.400|0.000|>", "TEXT|L|500.00 40.09 0.00|8.000|0.000|#"},
      {"vertical, octant 3", 0, 0, 0.1, 100, "TEXT|L|3.24 40.00 0.00|6.400|90.000|>",
       "TEXT|L|10.05 50.00 0.00|8.000|90.000|#"},
      {"vertical down, octant 7", 0, 100, 0, 0, "TEXT|L|3.20 60.00 0.00|6.400|90.000|<",
       "TEXT|L|10.00 50.00 0.00|8.000|90.000|#"},
      {"octant 2", 0, 0, 100, 100, "TEXT|L|42.26 37.74 0.00|6.400|45.000|>",
       "TEXT|L|57.07 42.93 0.00|8.000|45.000|#"},
      {"octant 4", 100, 0, 0, 100, "TEXT|L|37.74 57.74 0.00|6.400|315.000|<",
       "TEXT|L|42.93 42.93 0.00|8.000|315.000|#"},
      {"octant 6", 100, 100, 0, 0, "TEXT|L|42.26 37.74 0.00|6.400|45.000|<",
       "TEXT|L|57.07 42.93 0.00|8.000|45.000|#"},
      {"octant 8", 0, 100, 100, 0, "TEXT|L|37.74 57.74 0.00|6.400|315.000|>",
       "TEXT|L|42.93 42.93 0.00|8.000|315.000|#"},
  };
  DxfExportOptions options;
  options.parameterIndex = 6;  // "Branch Number"
  std::int32_t number = 0;
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    number += 2;
    Junction(number - 1, c.x1, c.y1, 0);
    Junction(number, c.x2, c.y2, 0);
    const std::int32_t branch = Branch(number - 1, number, level);
    const std::vector<std::string> texts = OfType(Entities(Compose(options)), "TEXT");
    std::string value = c.value;
    value.replace(value.find('#'), 1, std::to_string(branch));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.arrow), texts.end())
        << testing::PrintToString(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end());
    ASSERT_EQ(branches_->DeleteBranch(branch), 1);
  }
}

TEST(DxfOrientationTest, ClassOctantAngleAndOffsets) {
  const struct {
    double x1, y1, x2, y2;
    int kind, octant;
    double angle, dx, dy;
  } cases[] = {
      {0, 0, 100, 0, 1, 1, 0, 0, 10},
      {100, 0, 0, 0, 2, 5, 0, 0, 10},
      {0, 0, 0, 100, 2, 3, 90, 10, 0},
      {0, 100, 0, 0, 4, 7, 90, 10, 0},
      {0, 0, 100, 100, 1, 2, 45, 7.0710678, 7.0710678},
      {100, 0, 0, 100, 2, 4, 315, 7.0710678, 7.0710678},
      {100, 100, 0, 0, 3, 6, 45, 7.0710678, 7.0710678},
      {0, 100, 100, 0, 4, 8, 315, 7.0710678, 7.0710678},
      {0, 0, 100, 57.735027, 1, 2, 30, 5, 8.6602540},
  };
  for (const auto& c : cases) {
    DxfSegment s;
    s.height = 10;
    s.x1 = c.x1, s.y1 = c.y1, s.x2 = c.x2, s.y2 = c.y2;
    DxfSetOrientation(s);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.octant, c.octant);
    EXPECT_NEAR(s.angle, c.angle, 1e-5);
    EXPECT_NEAR(s.dx, c.dx, 1e-6);
    EXPECT_NEAR(s.dy, c.dy, 1e-6);
  }
}

TEST(DxfSymbolsTest, AFanIsASquareWithAFlareOnTheFlowSideAndItsValueBeside) {
  DxfSegment s;
  s.height = 10;
  s.x2 = 100;
  s.layer = "L";
  DxfSetOrientation(s);
  DxfWriter out;
  DxfWriteFanSymbol(out, s, "(1.250)", false);
  EXPECT_EQ(
      Entities("  2\r\nENTITIES\r\n" + out.Bytes() + "  0\r\nENDSEC\r\n"),
      (std::vector<std::string>{
          "LINE|L|26.00 6.00 0.00|14.00 6.00 0.00", "LINE|L|14.00 6.00 0.00|14.00 -6.00 0.00",
          "LINE|L|14.00 -6.00 0.00|26.00 -6.00 0.00", "LINE|L|26.00 -6.00 0.00|26.00 6.00 0.00",
          "LINE|L|26.00 6.00 0.00|32.00 12.00 0.00", "LINE|L|32.00 12.00 0.00|32.00 -12.00 0.00",
          "LINE|L|32.00 -12.00 0.00|26.00 -6.00 0.00",
          "TEXT|L|2.00 18.00 0.00|10.000|0.000|(1.250)"}));
}

TEST(DxfSymbolsTest, BranchCodeSymbolsAndTheRegulator) {
  DxfSegment s;
  s.height = 10;
  s.x2 = 100;
  s.layer = "L";
  DxfSetOrientation(s);
  const auto write = [&](auto&& draw) {
    DxfWriter out;
    draw(out);
    return Entities("  2\r\nENTITIES\r\n" + out.Bytes() + "  0\r\nENDSEC\r\n");
  };
  EXPECT_EQ(write([&](DxfWriter& out) { DxfWriteSymbol(out, s, 2); }),
            std::vector<std::string>{"TEXT|L|80.00 -4.00 0.00|10.000|0.000|DD"});
  EXPECT_EQ(write([&](DxfWriter& out) { DxfWriteSymbol(out, s, 5); }),
            (std::vector<std::string>{"LINE|L|80.00 5.00 0.00|77.50 2.50 0.00",
                                      "LINE|L|77.50 2.50 0.00|82.50 -2.50 0.00",
                                      "LINE|L|82.50 -2.50 0.00|80.00 -5.00 0.00"}));
  EXPECT_TRUE(write([&](DxfWriter& out) { DxfWriteSymbol(out, s, 7); }).empty());
  EXPECT_EQ(write([&](DxfWriter& out) { DxfWriteRegulator(out, s, "(0.5)"); }),
            (std::vector<std::string>{"TEXT|L|20.00 -4.00 0.00|10.000|0.000|R",
                                      "TEXT|L|10.00 10.00 0.00|10.000|0.000|(0.5)"}));
  // "D", "DD" and "R" are drawn backwards in octants 1, 2, 3 and 8; the text's group line is
  // "  1" for letters.
  DxfWriter out;
  DxfWriteSymbol(out, s, 1);
  EXPECT_NE(out.Bytes().find(" 71\r\n2\r\n  1\r\nD\r\n"), std::string::npos);
  s.x1 = 100, s.x2 = 0;
  DxfSetOrientation(s);
  DxfWriter back;
  DxfWriteSymbol(back, s, 1);
  EXPECT_EQ(back.Bytes().find(" 71"), std::string::npos);
}

TEST_F(DxfExportTest, WhatTheSchematicsSettingsLeaveOut) {
  const std::int32_t level = Group("L");
  Junction(1, 0, 0, 0);
  Junction(2, 100, 0, 0);
  Junction(3, 100, 100, 0);
  ASSERT_EQ(junctions_->AddJunction(4, 50, COORD_UNSET, 0, 1), 4);
  Branch(1, 2, level);
  const std::int32_t ir = Branch(2, 3, level);
  SetBranch(ir, "Flag = 4");
  const std::int32_t coded = Branch(3, 1, level);
  SetBranch(coded, "Symbol = 3");
  Branch(2, 4, level);  // a junction without Y
  const auto count = [](const std::vector<std::string>& entities, const std::string& prefix) {
    return std::count_if(entities.begin(), entities.end(),
                         [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  };
  const struct {
    const char* name;
    DxfExportOptions options;
    long lines, arrows, letters, circles, numbers;
  } cases[] = {
      {"everything", {}, 3, 3, 1, 3, 0},
      {"no fixed-quantity IR branches", {0, false, 0, false}, 2, 2, 1, 3, 0},
      {"no symbols", {0, false, 0, true, false}, 3, 3, 0, 3, 0},
      {"resistance shown: lines and values, no arrows, no symbols", {5, false, 5}, 3, 0, 0, 3, 0},
      {"junction numbers", {0, true}, 3, 3, 1, 3, 3},
      {"junctions 1 and 2 only", {0, true, 0, true, true, false, 1, 2}, 1, 1, 0, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> entities = Entities(Compose(c.options));
    EXPECT_EQ(count(entities, "LINE|L|"), c.lines);
    long arrows = 0, letters = 0;
    for (const std::string& e : OfType(entities, "TEXT")) {
      if (e.find("|L|") == std::string::npos) continue;
      if (e.ends_with("|>") || e.ends_with("|<")) ++arrows;
      if (e.ends_with("||")) ++letters;
    }
    EXPECT_EQ(arrows, c.arrows);
    EXPECT_EQ(letters, c.letters);
    EXPECT_EQ(count(entities, "CIRCLE|Schematic|"), c.circles);
    EXPECT_EQ(count(entities, "TEXT|Schematic|"), c.numbers);
  }
}

TEST_F(DxfExportTest, LabelsOfTheActiveGroupAndOfGroupZeroAtTheirGroupsHeight) {
  ASSERT_TRUE(doc_->SetMiscInt("LetterHeightDxf", 8, true));
  const std::int32_t deep = Group("Deep");
  ASSERT_EQ(groups_->SetDefaultZ(deep, -250.0), 1);
  ASSERT_EQ(groups_->SetDefaultZ(1, -40.0), 1);
  doc_->ChoiceLists().UpdateChoiceLists();
  Label("everywhere", 1, 2, 0);
  Label("active group", 3, 4, 1);
  Label("other group", 5, 6, deep);
  Label("not placed", COORD_UNSET, 6, 0);
  const std::vector<std::string> texts = OfType(Entities(Compose()), "TEXT");
  EXPECT_EQ(texts,
            (std::vector<std::string>{"TEXT|text|1.00 2.00 0.00|8.000|0.000|everywhere",
                                      "TEXT|text|3.00 4.00 -40.00|8.000|0.000|active group"}));
}

TEST_F(DxfExportTest, TheLetterHeightIsTheModelsAndALineBreakStaysInsideItsText) {
  ASSERT_TRUE(doc_->SetMiscInt("LetterHeightDxf", 20, true));
  Label("two\nlines", 0, 0, 0);
  Junction(1, 0, 0, 0);
  DxfExportOptions options;
  options.junctionNumbers = true;
  const std::vector<std::string> entities = Entities(Compose(options));
  EXPECT_EQ(entities,
            (std::vector<std::string>{"CIRCLE|Schematic|0.00 0.00 0.00|5.000",
                                      "TEXT|Schematic|10.00 -30.00 -30.00|20.000|0.000|1",
                                      "TEXT|text|0.00 0.00 0.00|20.000|0.000|two lines"}));
}

// The layers the LAYER table declares (each named group and "text" after it, the table counting
// 12), and the counts of each layer's entities as the model gives them, read back by ezdxf.
TEST_F(DxfExportTest, AnIndependentReaderFindsTheLayersAndEntitiesOfTheModel) {
  const std::int32_t level1 = Group("Level 1");
  const std::int32_t decline = Group("Decline");
  const std::int32_t nameless = Group("(( ))");
  const std::int32_t level1Dash = Group("Level-1");
  for (std::int32_t n = 1; n <= 7; ++n) Junction(n, n * 100.0, (n % 2) * 70.0, -n * 10.0);
  Branch(1, 2, level1);
  SetBranch(Branch(2, 3, level1), "Symbol = 5");  // a zigzag: 3 lines
  SetBranch(Branch(3, 4, decline), "Symbol = 2");
  Branch(4, 5, nameless);  // on "default"
  Branch(5, 6, 1);         // the default group "Default": the layer "default" too
  Branch(6, 7, level1Dash);
  Label("note", 0, 0, 0);
  const std::filesystem::path path = dir_ / "model.dxf";
  DxfExportOptions options;
  options.junctionNumbers = true;
  ASSERT_TRUE(WriteDxfExport(*doc_, options, path));
  const EzdxfReadBack read = ReadBackWithEzdxf(path);
  ASSERT_TRUE(read.loaded) << read.output;
  EXPECT_EQ(read.tableLayers, (std::vector<std::string>{"Default", "text", "Level1", "text",
                                                        "Decline", "text", "Level-1", "text"}));
  EXPECT_EQ(read.tableCount, 12);
  const std::map<std::pair<std::string, std::string>, int> expected = {
      {{"Level1", "LINE"}, 2 + 3},  {{"Level1", "TEXT"}, 2},   // two arrows
      {{"Decline", "LINE"}, 1},     {{"Decline", "TEXT"}, 2},  // arrow and "DD"
      {{"default", "LINE"}, 1},     {{"default", "TEXT"}, 1},   {{"Default", "LINE"}, 1},
      {{"Default", "TEXT"}, 1},     {{"Level-1", "LINE"}, 1},   {{"Level-1", "TEXT"}, 1},
      {{"Schematic", "CIRCLE"}, 7}, {{"Schematic", "TEXT"}, 7}, {{"text", "TEXT"}, 1},
  };
  EXPECT_EQ(read.Counts(), expected) << read.output;
  // The layers of the branches of unnamed groups and of the junctions are used undeclared.
  std::set<std::string> declared = read.DeclaredLayers();
  declared.insert({"default", "schematic"});
  EXPECT_EQ(read.UsedLayers(), declared);
  // What ezdxf read is what the file holds.
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read.entities, Entities(bytes));
}

// Labels used to be written as UTF-8 into a drawing that readers take as Windows-1252: "café"
// came back as "cafÃ©". Every label reads back exactly, in an independent reader and in the
// import's own.
TEST_F(DxfExportTest, EveryLabelReadsBackExactlyWhateverItsCharacters) {
  const std::vector<std::string> labels = {
      "caf\u00e9 Stra\u00dfe \u00c6\u00d8\u00c5",   // the code page's Latin letters
      "\u20ac 5 \u2013 \u201cquoted\u201d \u2030",  // its characters of 0x80 to 0x9F
      "\u0141\u00f3d\u017a \u041c\u0438\u0440 \u5751\u9053 \u2603",  // beyond it
      "\U0001F6A7 beyond U+FFFF",
      "C:\\U+0041 stays as written",
      "plain",
  };
  for (std::size_t i = 0; i < labels.size(); ++i) Label(labels[i], static_cast<int>(i), 0, 0);
  const std::filesystem::path path = dir_ / "labels.dxf";
  ASSERT_TRUE(WriteDxfExport(*doc_, {}, path));
  const EzdxfReadBack read = ReadBackWithEzdxf(path);
  ASSERT_TRUE(read.loaded) << read.output;
  std::vector<std::string> texts;
  for (const std::string& e : read.entities)
    if (e.rfind("TEXT|text|", 0) == 0) texts.push_back(e.substr(e.rfind('|') + 1));
  EXPECT_EQ(texts, labels) << read.output;
  // Every byte of the file is one the code page assigns.
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const char byte : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
    EXPECT_EQ(bytes.find(byte), std::string::npos);
  // The import reads the same texts back.
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, "text");
  ASSERT_FALSE(drawing.refusal);
  std::vector<std::string> imported;
  for (const DxfText& text : drawing.texts) imported.push_back(text.text);
  EXPECT_EQ(imported, labels);
}

// A group's layer name is written whole however long it is, and groups whose names reduce to
// one layer name declare it once each; an independent reader takes the drawing and finds each
// group's branch on its layer.
TEST_F(DxfExportTest, LayerNamesAreWrittenWholeAndOncePerGroup) {
  const std::string a31(31, 'A');
  const struct {
    std::string group;
    std::string layer;
  } cases[] = {
      {a31 + std::string(9, 'A') + "x", a31 + std::string(9, 'A') + "x"},
      {a31, a31},
      {std::string(255, 'B'), std::string(255, 'B')},
      {"Level 1", "Level1"},
      {"Level-1", "Level-1"},
      {"Level (1)", "Level1"},  // the name of the group before: declared again
  };
  std::int32_t n = 0;
  std::vector<std::string> declared = {"Default", "text"};
  for (const auto& c : cases) {
    n += 2;
    Junction(n - 1, n * 10.0, 0, 0);
    Junction(n, n * 10.0, 5, 0);
    Branch(n - 1, n, Group(c.group));
    declared.insert(declared.end(), {c.layer, "text"});
  }
  const std::filesystem::path path = dir_ / "layers.dxf";
  ASSERT_TRUE(WriteDxfExport(*doc_, {}, path));
  const EzdxfReadBack read = ReadBackWithEzdxf(path);
  ASSERT_TRUE(read.loaded) << read.output;
  EXPECT_EQ(read.tableLayers, declared);
  EXPECT_EQ(read.tableCount, 12);
  // Each group's branch on its layer, in the groups' order.
  std::vector<std::string> lineLayers;
  for (const std::string& e : read.entities)
    if (e.rfind("LINE|", 0) == 0) lineLayers.push_back(e.substr(5, e.find('|', 5) - 5));
  std::vector<std::string> expected;
  for (const auto& c : cases) expected.push_back(c.layer);
  EXPECT_EQ(lineLayers, expected);
}

// The names the LAYER table of a written file declares, in its order.
std::vector<std::string> TableLayers(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> layers;
  for (std::size_t i = 0; i + 3 < lines.size(); i += 2)
    if (lines[i] == "  0" && lines[i + 1] == "LAYER" && lines[i + 2] == "  2")
      layers.push_back(lines[i + 3]);
  return layers;
}

// The table's entries follow the groups' order of ids, one pair for each group with a layer
// name: a model without groups gives a table of count 12 with no entries; a group whose name
// keeps no allowed character gets no entry and its branches go on "default".
TEST_F(DxfExportTest, TheLayerTableFollowsTheGroupsWhateverTheirNumber) {
  groups_->DeleteAll();
  doc_->ChoiceLists().UpdateChoiceLists();
  Junction(1, 0, 0, 0);
  Junction(2, 100, 0, 0);
  Branch(1, 2, 1);  // a group that is no more
  std::string bytes = Compose();
  EXPECT_TRUE(TableLayers(bytes).empty());
  EXPECT_NE(bytes.find(" 70\r\n    12\r\n  0\r\nENDTAB\r\n"), std::string::npos);
  EXPECT_EQ(OfType(Entities(bytes), "LINE"),
            std::vector<std::string>{"LINE|default|0.00 0.00 0.00|100.00 0.00 0.00"});
  std::vector<std::string> expected;
  for (int i = 1; i <= 8; ++i) {
    Group("G" + std::to_string(i));
    expected.insert(expected.end(), {"G" + std::to_string(i), "text"});
  }
  Group("(( ))");
  bytes = Compose();
  EXPECT_EQ(TableLayers(bytes), expected);
  EXPECT_NE(bytes.find(" 70\r\n    12\r\n"), std::string::npos);
}

// A loop with a fan and a fixed quantity below its natural flow, after a simulation: the fan's
// symbol and the regulator, each with its value, read back by ezdxf.
TEST_F(DxfExportTest, AnIndependentReaderFindsTheFanAndRegulatorOfASimulatedModel) {
  const std::int32_t level = Group("L");
  Junction(1, 0, 0, 0);
  Junction(2, 100, 0, 0);
  Junction(3, 100, 100, 0);
  Junction(4, 0, 100, 0);
  const auto branch = [&](int from, int to, double resistance) {
    const std::int32_t id = Branch(from, to, level);
    SetBranch(id, "Type = 0, Resistance = " + std::to_string(resistance) +
                      ", [Calculated Resistance] = " + std::to_string(resistance));
    return id;
  };
  const std::int32_t fanBranch = branch(1, 2, 0.5);
  const std::int32_t fixedBranch = branch(2, 3, 1.0);
  branch(3, 4, 1.0);
  branch(4, 1, 1.0);
  // A row of the fan or fixed-quantity table on a branch, and the branch's flag bit.
  const auto onBranch = [&](auto& set, std::int32_t id, int from, int to, int flag, auto assign) {
    set.AddRecord([&] {
      set.m_nBranchID = id;
      set.m_nFrom = from;
      set.m_nTo = to;
      set.m_nRow = 1;
      assign();
    });
    doc_->Fans().SetBranchFlagBits(id, flag, true);
  };
  CFanInputDataSet& fans = *doc_->Tables().GetFanInputDataSet();
  onBranch(fans, fanBranch, 1, 2, BRANCH_FLAG_FAN, [&] { fans.m_dFanPressure = 1.0; });
  CFixedQDataSet& fixed = *doc_->Tables().GetFixedQDataSet();
  onBranch(fixed, fixedBranch, 2, 3, BRANCH_FLAG_FIXED_QUANTITY,
           [&] { fixed.m_dFixedQuantity = 5.0; });
  doc_->OnExecuteSimulation();
  ASSERT_EQ(
      doc_->Tables().GetBranchResultsSet()->TestFlag(fixedBranch, BRANCH_FLAG_REGULATOR_RESULT),
      BRANCH_FLAG_REGULATOR_RESULT)
      << testing::PrintToString(host_.MessageIds());

  const std::filesystem::path path = dir_ / "simulated.dxf";
  ASSERT_TRUE(WriteDxfExport(*doc_, {}, path));
  const EzdxfReadBack read = ReadBackWithEzdxf(path);
  ASSERT_TRUE(read.loaded) << read.output;
  // Four branches with their arrows; the fan's square and flare (7 lines) and value; the
  // regulator's "R" and value.
  EXPECT_EQ(read.Counts(), (std::map<std::pair<std::string, std::string>, int>{
                               {{"L", "LINE"}, 4 + 7},
                               {{"L", "TEXT"}, 4 + 1 + 2},
                               {{"Schematic", "CIRCLE"}, 4},
                           }))
      << read.output;
  // "L" and "text" are declared; the junctions' layer is used undeclared.
  EXPECT_EQ(read.DeclaredLayers(), (std::set<std::string>{"default", "l", "text"}));
  EXPECT_EQ(read.UsedLayers(), (std::set<std::string>{"l", "schematic"}));

  // With the quantity beside every branch: the value of each branch's result.
  DxfExportOptions quantities;
  quantities.parameterIndex = 1;
  const std::vector<std::string> texts = OfType(Entities(Compose(quantities)), "TEXT");
  EXPECT_EQ(texts.size(), 4u + 4u + 1u + 2u);
  std::map<std::string, int> expected, written;
  for (const std::string& quantity :
       QueryColumn(*doc_->GetDatabase(), "SELECT abs(Quantity) FROM BranchResults"))
    ++expected["|" + FormatFixed(std::stod(quantity), 6)];
  for (const auto& [text, count] : expected)
    written[text] = static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& e) { return e.ends_with(text); }));
  EXPECT_EQ(written, expected) << testing::PrintToString(texts);
}

TEST_F(DxfExportTest, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  Junction(1, 0, 0, 0);
  const std::filesystem::path existing = dir_ / "old.dxf";
  std::ofstream(existing) << "the old drawing";
  // The letter height is stored before the disk fills: the model's own file must not grow then.
  ASSERT_TRUE(doc_->SetMiscInt("LetterHeightDxf", 8, true));
  {
    // A disk that is full half-way.
    FileSizeLimit limit(100);
    EXPECT_FALSE(WriteDxfExport(*doc_, {}, existing));
  }
  EXPECT_FALSE(WriteDxfExport(*doc_, {}, dir_ / "missing" / "new.dxf"));
  EXPECT_FALSE(WriteDxfExport(*doc_, {}, dir_.path()));
  ASSERT_EQ(host_.messages.size(), 3u);
  const std::string notWritten = LoadResString(IDS_FILE_WRITE_FAILED);
  EXPECT_EQ(host_.messages[0].text,
            FormatString1(notWritten, existing.string() + ": File too large"));
  EXPECT_EQ(host_.messages[1].text,
            FormatString1(notWritten,
                          (dir_ / "missing" / "new.dxf").string() + ": No such file or directory"));
  EXPECT_EQ(host_.messages[2].text,
            FormatString1(notWritten, dir_.path().string() + ": Is a directory"));
  std::ifstream in(existing);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            "the old drawing");
  // Nothing was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

class DxfExportLocaleTest : public DecimalCommaLocale {};

TEST_F(DxfExportLocaleTest, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  TempDir dir;
  ScriptedHost host;
  CGalvwinDoc doc;
  ASSERT_TRUE(MakeNewImportModel(doc, 1));
  ASSERT_EQ(doc.Tables().GetJunctionDataSet()->AddJunction(1, 1.25, -2.5, 3.75, 1), 1);
  ASSERT_TRUE(doc.SetMiscInt("LetterHeightDxf", 8, true));
  const std::string bytes = ComposeDxfExport(doc, {});
  EXPECT_NE(
      bytes.find("CIRCLE\r\n  8\r\nSchematic\r\n 10\r\n1.25\r\n 20\r\n-2.50\r\n 30\r\n3.75\r\n"
                 " 40\r\n2.000\r\n"),
      std::string::npos);
  EXPECT_EQ(bytes.find(','), std::string::npos);
}

}  // namespace
}  // namespace galv::test
