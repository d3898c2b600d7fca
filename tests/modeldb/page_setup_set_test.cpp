// The page setup table: a row per view made when its page is set up, the dialog's font-size
// position.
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

TEST_F(PageSetupTest, AViewNeverSetUpGetsTheTableDefaultsAndNoRow) {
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
  // Read, not written: the row comes with the page setup's OK.
  EXPECT_EQ(Scalar("SELECT count(*) FROM PageSetupData"), "0");
  EXPECT_EQ(pages_.GetForView("", settings), -1);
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
