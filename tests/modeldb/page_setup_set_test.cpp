// The page setup table: a row per view made the first time its page setup is asked for, the
// dialog's font-size position.
#include "modeldb/page_setup_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

class PageSetupTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    pages_.Open();
  }
  CPageSetupSet pages_{&db_};
};

// A view whose page setup is asked for the first time gets its row with the table's defaults
// (it used to be answered the defaults with no row, the row coming only with the page setup's
// OK); a second read finds the same row. Its page setup dialog adds it alike.
TEST_F(PageSetupTest, AViewNeverSetUpGetsItsRowWithTheTableDefaults) {
  PageSettings settings;
  settings.leftMargin = 9.0;
  settings.fontSize = 0;
  settings.verticalLines = false;
  ASSERT_EQ(pages_.GetForView("BranchInputView", settings), 1);
  EXPECT_EQ(settings.leftMargin, 1.0);
  EXPECT_EQ(settings.bottomMargin, 1.0);
  EXPECT_EQ(settings.orientation, 0);
  EXPECT_EQ(settings.fontSize, 10);
  EXPECT_TRUE(settings.horizontalLines);
  EXPECT_TRUE(settings.verticalLines);
  EXPECT_EQ(Scalar("SELECT [View Name] || '|' || [Left Margin] || '|' || Orientation || '|' || "
                   "[Font Size] || '|' || [Horizontal Lines] || '|' || [Vertical Lines] FROM "
                   "PageSetupData"),
            "BranchInputView|1.0|0|10|1|1");
  ASSERT_EQ(pages_.GetForView("BranchInputView", settings), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM PageSetupData"), "1");
  CPageSetupDlgData dialog;
  ASSERT_EQ(pages_.FillDialog("JunctionView", dialog), 1);
  EXPECT_EQ(dialog.fontSizeIndex, 4);
  EXPECT_EQ(Scalar("SELECT group_concat([View Name]) FROM PageSetupData"),
            "BranchInputView,JunctionView");
  // An empty name is neither found nor added.
  EXPECT_EQ(pages_.GetForView("", settings), -1);
  EXPECT_EQ(pages_.FillDialog("", dialog), -1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM PageSetupData"), "2");
}

TEST_F(PageSetupTest, TheDialogShowsTheFontSizeAsItsPositionFromSixPoints) {
  CPageSetupDlgData dialog;
  ASSERT_EQ(pages_.FillDialog("SchematicView", dialog), 1);
  EXPECT_EQ(dialog.fontSizeIndex, 4);
  dialog.fontSizeIndex = 6;
  dialog.orientation = 1;
  dialog.topMargin = 0.5;
  dialog.verticalLines = false;
  ASSERT_EQ(pages_.UpdateFromDialog("SchematicView", dialog), 1);
  EXPECT_EQ(Scalar("SELECT [Font Size] || '|' || Orientation || '|' || [Top Margin] || '|' || "
                   "[Vertical Lines] || '|' || [Horizontal Lines] FROM PageSetupData"),
            "12|1|0.5|0|1");
  CPageSetupDlgData again;
  pages_.FillDialog("SchematicView", again);
  EXPECT_EQ(again.fontSizeIndex, 6);
  // Unchanged values are written again without complaint.
  EXPECT_EQ(pages_.UpdateFromDialog("SchematicView", again), 1);
}

TEST_F(PageSetupTest, ViewNamesAreKeysAsText) {
  PageSettings settings;
  CPageSetupDlgData dialog;
  dialog.fontSizeIndex = 2;
  ASSERT_EQ(pages_.UpdateFromDialog("x' OR '1'='1", dialog), 1);
  ASSERT_EQ(pages_.GetForView("FanInputView", settings), 1);
  EXPECT_EQ(settings.fontSize, 10);
  pages_.Requery();
  ASSERT_EQ(pages_.GetForView("x' OR '1'='1", settings), 1);
  EXPECT_EQ(settings.fontSize, 8);
}

}  // namespace
}  // namespace galv::test
