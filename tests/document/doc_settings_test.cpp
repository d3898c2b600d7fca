// Typed access to the model's named settings.
#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/settings_names.h"
#include "document/undo_action.h"
#include "document/view_settings_area.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

// Runs the typed getters and setters for named settings against a freshly opened model and checks
// three things after each call: the return value, the text stored in MiscData and the modified
// flag. Stored rows are read with plain SQL rather than through the getters, so a getter that adds
// a default cannot hide a missing row. SetUp counts the rows once the model is open, and later
// counts are taken relative to that number. Several tests clear the modified flag midway, so that
// the next check sees only the call just made.
class SettingsTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    itemsOfTheModel_ = std::atoi(StoredCount().c_str());
  }
  // The name is spliced into the SQL between single quotes, so it must not contain a quote itself.
  std::string Stored(const std::string& name) {
    return QueryText(*doc_.GetDatabase(),
                     "SELECT [Item Value] FROM MiscData WHERE [Item Name] = '" + name + "'");
  }
  std::string StoredCount() {
    return QueryText(*doc_.GetDatabase(), "SELECT count(*) FROM MiscData");
  }
  // The items the test added (a new model keeps a few of its own).
  std::string Count() {
    return std::to_string(std::atoi(StoredCount().c_str()) - itemsOfTheModel_);
  }

  CGalvwinDoc doc_;
  int itemsOfTheModel_ = 0;
};

TEST_F(SettingsTest, ReadingADefaultAddsItWithoutMarkingTheModel) {
  int value = 1;
  EXPECT_TRUE(doc_.GetMiscInt(settings::kEnableAutoLength, value, true));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Stored(settings::kEnableAutoLength), "1");
  EXPECT_FALSE(doc_.IsModified());
  // A different default on the second read shows that the stored value wins: 0 goes in, 1 comes
  // back, and the count of one shows that no second row was added.
  value = 0;
  EXPECT_TRUE(doc_.GetMiscInt(settings::kEnableAutoLength, value, true));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Count(), "1");
}

TEST_F(SettingsTest, ReadingWithoutADefaultLeavesTheValue) {
  std::int32_t number = 77;
  EXPECT_FALSE(doc_.GetMiscLong(settings::kNextJunctionNumber, number, false));
  EXPECT_EQ(number, 77);
  std::string text = "kept";
  EXPECT_FALSE(doc_.GetMiscString(settings::kGridPrinter, text, nullptr));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(Count(), "0");
}

TEST_F(SettingsTest, ADoubleDefaultIsStoredWithSixDecimals) {
  double threshold = 0.005;
  EXPECT_TRUE(doc_.GetMiscDouble(settings::kContaminantThreshold, threshold, true));
  EXPECT_EQ(Stored(settings::kContaminantThreshold), "0.005000");
  // The setter keeps six decimals too: 0.00012345 is stored as 0.000123, and the digits after that
  // are lost. Passing false is enough here because the default read above already added the item.
  threshold = 0.00012345;
  EXPECT_TRUE(doc_.SetMiscDouble(settings::kContaminantThreshold, threshold, false));
  EXPECT_TRUE(doc_.GetMiscDouble(settings::kContaminantThreshold, threshold, false));
  EXPECT_EQ(threshold, 0.000123);
}

TEST_F(SettingsTest, WritingTheStoredValueChangesNothing) {
  ASSERT_TRUE(doc_.SetMiscInt(settings::kShowParameter, 1, true));
  EXPECT_TRUE(doc_.IsModified());
  doc_.SetModifiedFlag(false);
  // The setter's result tells whether something changed, not whether the value is in place:
  // storing 1 over 1 gives false and leaves the flag clear.
  EXPECT_FALSE(doc_.SetMiscInt(settings::kShowParameter, 1, true));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(doc_.SetMiscInt(settings::kShowParameter, 0, false));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Stored(settings::kShowParameter), "0");
}

TEST_F(SettingsTest, AMissingItemIsAddedOnlyWhenAsked) {
  EXPECT_FALSE(doc_.SetMiscString(settings::kCurrentSequenceList, "main", false));
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(doc_.SetMiscString(settings::kCurrentSequenceList, "main", true));
  EXPECT_EQ(Stored(settings::kCurrentSequenceList), "main");
}

TEST_F(SettingsTest, AnEmptyNameIsRefusedEverywhere) {
  int number = 1;
  std::int32_t whole = 1;
  double real = 1.0;
  std::string text = "x";
  EXPECT_FALSE(doc_.GetMiscInt("", number, true));
  EXPECT_FALSE(doc_.GetMiscLong("", whole, true));
  EXPECT_FALSE(doc_.GetMiscDouble("", real, true));
  // A string default is passed by pointer, with nullptr meaning none. One is given here, so the
  // empty name is the only reason left for refusing.
  EXPECT_FALSE(doc_.GetMiscString("", text, &text));
  EXPECT_FALSE(doc_.SetMiscInt("", 1, true));
  EXPECT_FALSE(doc_.SetMiscLong("", 1, true));
  EXPECT_FALSE(doc_.SetMiscDouble("", 1.0, true));
  EXPECT_FALSE(doc_.SetMiscString("", "x", true));
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(SettingsTest, TextThatIsNotANumberReadsAsZero) {
  ASSERT_TRUE(doc_.SetMiscString(settings::kAxisView, "plan", true));
  // Starting from 5 tells a converted zero apart from a variable that was never written.
  int axis = 5;
  EXPECT_TRUE(doc_.GetMiscInt(settings::kAxisView, axis, false));
  EXPECT_EQ(axis, 0);
}

TEST_F(SettingsTest, AValueTooLongForItsColumnIsReportedAndNotStored) {
  ASSERT_TRUE(doc_.SetMiscString(settings::kGridPrinter, "Plotter", true));
  // The first store marked the model, so the flag is cleared to let the check below speak for the
  // refused value alone.
  doc_.SetModifiedFlag(false);
  EXPECT_FALSE(doc_.SetMiscString(settings::kGridPrinter, std::string(300, 'p'), true));
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Stored(settings::kGridPrinter), "Plotter");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(doc_.SetMiscString(settings::kGridPrinter, "Printer", false));
}

// A setting stored and a column layout saved each mark the model modified, also the ones a view
// stores as it opens (the schematic's first fit, a table's first layout), and one saved equal to
// the stored one; a default added by a read does not.
TEST_F(SettingsTest, EveryStoredSettingAndLayoutMarksTheModel) {
  ASSERT_FALSE(doc_.IsModified());
  int first = 1;
  EXPECT_TRUE(doc_.GetMiscInt("SVFirst", first, true));
  EXPECT_FALSE(doc_.IsModified());
  const struct {
    const char* what;
    // The cases run in order and build on one another: the first changes the 1 that the default
    // read added, and the last repeats the layout saved just before it.
    std::function<bool()> store;
  } cases[] = {
      {"an item changed", [&] { return doc_.SetMiscInt("SVFirst", 0, true); }},
      {"an item added", [&] { return doc_.SetMiscLong("PlanExtentX", 250, true); }},
      {"a first layout",
       [&] {
         return doc_.ViewSettings().SaveViewColumns("JunctionView", {"Row", "Junction Number"},
                                                    {80, 120}) == 1;
       }},
      {"the same layout again",
       [&] {
         return doc_.ViewSettings().SaveViewColumns("JunctionView", {"Row", "Junction Number"},
                                                    {80, 120}) == 1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.SetModifiedFlag(false);
    EXPECT_TRUE(c.store());
    EXPECT_TRUE(doc_.IsModified());
  }
  // Settings and layouts mark the model but leave no undo step.
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoCount(), 0);
  // Each column is stored with its width and its zero-based place in the list, so the second one
  // reads "Junction Number 120 1".
  EXPECT_EQ(QueryColumn(*doc_.GetDatabase(),
                        "SELECT [Column Name] || ' ' || [Column Width] || ' ' || [Order] FROM "
                        "ColumnData WHERE [View Name] = 'JunctionView' ORDER BY [Order]"),
            (std::vector<std::string>{"Row 80 0", "Junction Number 120 1"}));
  // A value already stored changes nothing and marks nothing.
  doc_.SetModifiedFlag(false);
  EXPECT_FALSE(doc_.SetMiscLong("PlanExtentX", 250, true));
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(SettingsTest, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  // The name is copied into a string because a later setlocale call may overwrite the buffer it
  // returns.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available (LOCPATH="
                 << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "") << ")";
  EXPECT_TRUE(doc_.SetMiscDouble("Zoom", 1.25, true));
  double zoom = 0.0;
  EXPECT_TRUE(doc_.GetMiscDouble("Zoom", zoom, false));
  // The locale belongs to the whole process, so it is put back before the checks and later tests
  // do not inherit it.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(Stored("Zoom"), "1.250000");
  EXPECT_EQ(zoom, 1.25);
}

}  // namespace
}  // namespace galv::test
