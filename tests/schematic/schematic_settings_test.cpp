// The schematic's settings as the view reads them when it opens.
#include "schematic/schematic_settings.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/views_support/forwarding_main_frame.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

// The main frame's services with a system printer of a given name.
class PrinterMainFrame : public ForwardingMainFrame {
 public:
  explicit PrinterMainFrame(std::string printer) : printer_(std::move(printer)) {}
  bool GetDefaultPrinterName(std::string& name) override {
    name = printer_;
    return !printer_.empty();
  }

 private:
  std::string printer_;
};

class SchematicSettingsTest : public SchematicViewTest {
 protected:
  SchematicSettings Load() {
    SchematicSettings settings;
    int axisView = 0, mode3d = 0;
    LoadSchematicSettings(Doc(), settings, axisView, mode3d);
    return settings;
  }
};

TEST_F(SchematicSettingsTest, AModelWithoutSettingsGetsEveryDefaultStoredAndStaysUnmodified) {
  Reopen();
  ASSERT_FALSE(Doc().IsModified());
  const SchematicSettings settings = Load();
  EXPECT_FALSE(Doc().IsModified());
  struct Item {
    const char* name;
    const char* stored;
  };
  const Item items[] = {
      {"SnapToGrid", "0"},
      {"XGridSpacing", "1000"},
      {"ZGridOrigin", "0"},
      {"ShowSplitBranchWarning", "1"},
      {"AxisView", "0"},
      {"3dMode", "0"},
      {"CurrentParam", "0"},
      {"BGColor", "0"},
      {"Max Time Index", "0"},
      {"Sorva Time Incr", "1"},
      {"PenWidthHighlight", "2"},
      {"HiLightType", "0"},
      {"ShowIRBranches", "1"},
      {"JRangeMin", "1"},
      {"JRangeMax", "10000"},
      {"DisplayLabels", "1"},
      {"ColorMode", "0"},
      {"GroupMode", "0"},
      {"LetterHeightScreen", "10"},
      {"LetterHeightPrint", "8"},
      {"LetterHeightDxf", "8"},
      // The colour codes are read, never added.
      {"JunctionColorCode", "(missing)"},
      {"RelPressureColorCode", "(missing)"},
  };
  for (const Item& item : items) EXPECT_EQ(Stored(item.name), item.stored) << item.name;
  EXPECT_EQ(settings.letterHeightScreen, 10);
  EXPECT_EQ(settings.penWidthHighlight, 2);
  EXPECT_EQ(settings.jRangeMax, 10000);
  EXPECT_EQ(settings.junctionColorCode, 0);
}

// Mended: "Sorva Time Incr" was read with a default the view had never set, so whatever its
// memory held was written into the model.
TEST_F(SchematicSettingsTest, TheTimeIncrementStartsAtOne) {
  EXPECT_EQ(Load().timeIncrement, 1);
  EXPECT_EQ(Stored("Sorva Time Incr"), "1");
}

// The three colour codes are read in turn through one text: a missing item repeats the index of
// the item read before it (a missing item used to give 0 whatever came before it).
TEST_F(SchematicSettingsTest, AMissingColourCodeRepeatsTheOneReadBeforeIt) {
  Doc().SetMiscString("JunctionColorCode", "5", true);
  const SchematicSettings settings = Load();
  EXPECT_EQ(settings.junctionColorCode, 5);
  EXPECT_EQ(settings.relPressureColorCode, 5);
  EXPECT_EQ(settings.junctionCriticalColorCode, 5);
  Doc().SetMiscString("JunctionCriticalColorCode", "12", true);
  EXPECT_EQ(Load().junctionCriticalColorCode, 12);
  Doc().SetMiscString("RelPressureColorCode", "7", true);
  EXPECT_EQ(Load().relPressureColorCode, 7);
  EXPECT_EQ(Load().junctionCriticalColorCode, 12);
}

// Mended: a missing "GroupMode" was stored as -1 (255 in its byte), with which the junction
// finder skips every junction.
TEST_F(SchematicSettingsTest, TheGroupModeIsAlwaysAValidMode) {
  EXPECT_EQ(Load().groupMode, GroupModeAll);
  EXPECT_EQ(Stored("GroupMode"), "0");
  for (const auto& [stored, mode] :
       {std::pair{"255", 2}, std::pair{"-1", 0}, std::pair{"1", 1}, std::pair{"7", 2}}) {
    Doc().SetMiscString("GroupMode", stored, true);
    EXPECT_EQ(Load().groupMode, mode) << stored;
  }
}

TEST_F(SchematicSettingsTest, TheSystemsDefaultPrinterIsKeptWhenTheModelNamesNone) {
  {
    PrinterMainFrame none("");
    EXPECT_EQ(Load().printerName, "");
    EXPECT_EQ(Stored("SVDefaultPrinter"), "(missing)");
  }
  {
    PrinterMainFrame office("Office Laser");
    EXPECT_EQ(Load().printerName, "Office Laser");
    EXPECT_EQ(Stored("SVDefaultPrinter"), "Office Laser");
  }
  PrinterMainFrame other("Plotter Room");
  EXPECT_EQ(Load().printerName, "Office Laser");
}

}  // namespace
}  // namespace galv::test
