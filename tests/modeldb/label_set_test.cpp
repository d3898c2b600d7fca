// The label table: labels through CLabel, the default-font row, positions and conversion.
#include "modeldb/label_set.h"

#include <gtest/gtest.h>

#include "modeldb/junction_constants.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Ids = std::vector<std::int32_t>;

// Ties the label recordset to the base fixture's db_. A base member is built before labels_ and
// destroyed after it, so the pointer handed to the recordset stays valid for its whole life.
class LabelTableTest : public ModelTablesTest {
 protected:
  // The base set-up has to come first, because labels_ opens on the database it prepares.
  void SetUp() override {
    ModelTablesTest::SetUp();
    labels_.Open();
  }
  // Builds a label whose values the tests below repeat as literals, such as the start point (100,
  // 250). Changing a value here means changing those checks too.
  static CLabel Sample() {
    CLabel label;
    label.text = "Main fan";
    label.group = 3;
    label.view = -1;
    label.SetStartPoint(100, 250);
    label.color = 0x0000FF;
    label.font.height = 12;
    label.font.orientation = 450;
    label.font.weight = 700;
    label.font.italic = 1;
    label.font.charSet = 1;
    label.font.pitchAndFamily = 34;
    label.font.faceName = "DejaVu Sans";
    return label;
  }

  CLabelSet labels_{&db_};
};

// Follows one row through add, read, update and delete by key. Each of these by-key calls answers
// 1 when it acted on a row and 0 when the key is missing.
TEST_F(LabelTableTest, ALabelTravelsThroughTheTableWhole) {
  const CLabel sample = Sample();
  const std::int32_t id = labels_.AddLabel(sample);
  labels_.Requery();
  CLabel read;
  read.font.underline = 9;  // the font is filled from zero
  ASSERT_EQ(labels_.GetLabel(id, read), 1);
  EXPECT_EQ(read.text, "Main fan");
  EXPECT_EQ(read.group, 3);
  EXPECT_EQ(read.view, -1);
  EXPECT_EQ(read.start, (LabelPoint{100, 250}));
  EXPECT_EQ(read.color, 0x0000FF);
  // Sample() does not set underline, so comparing whole fonts also shows that the stale 9 was
  // replaced.
  EXPECT_EQ(read.font, sample.font);
  CLabel changed = sample;
  changed.text = "Booster";
  changed.font.faceName = std::string(40, 'F');  // a face name keeps 31 characters
  ASSERT_EQ(labels_.UpdateLabel(id, changed), 1);
  LogFont font;
  std::int32_t color = 0;
  labels_.GetFontByID(id, font, color);
  EXPECT_EQ(font.faceName, std::string(31, 'F'));
  // No row has key 999, so neither the read nor the update finds anything and no row is added.
  EXPECT_EQ(labels_.GetLabel(999, read), 0);
  EXPECT_EQ(labels_.UpdateLabel(999, changed), 0);
  EXPECT_EQ(labels_.DeleteLabel(id), 1);
  EXPECT_EQ(labels_.DeleteLabel(id), 0);
}

// The default font lives in LabelData beside the real labels, marked by GroupID -1, so the listing
// has to leave it out.
TEST_F(LabelTableTest, TheDefaultFontRowIsMadeOnFirstRequestAndNeverListed) {
  const std::int32_t label = labels_.AddLabel(Sample());
  LogFont font;
  // Starts at a value the row does not hold, so the later 0 must have been written by the call.
  std::int32_t color = -1;
  labels_.AddDefaultLabelAndGetFont(font, color);
  EXPECT_EQ(font.height, 8);
  EXPECT_EQ(font.weight, 400);
  EXPECT_EQ(font.outPrecision, 3);
  EXPECT_EQ(font.clipPrecision, 2);
  EXPECT_EQ(font.quality, 1);
  EXPECT_EQ(font.pitchAndFamily, 34);
  EXPECT_EQ(font.faceName, "Arial");
  EXPECT_EQ(color, 0);
  Ids ids;
  ASSERT_EQ(labels_.GetLabelIDs(ids), 1);
  EXPECT_EQ(ids, (Ids{label}));
  // A second request finds the same row; storing a font changes it.
  LogFont large = font;
  large.height = 14;
  labels_.Requery();
  ASSERT_EQ(labels_.AddDefaultLabelWithFont(large, 0x00FF00), 1);
  labels_.AddDefaultLabelAndGetFont(font, color);
  EXPECT_EQ(font.height, 14);
  EXPECT_EQ(color, 0x00FF00);
  // After two reads and one store there is still a single marked row.
  EXPECT_EQ(Scalar("SELECT count(*) FROM LabelData WHERE GroupID = -1"), "1");
}

TEST_F(LabelTableTest, MovingALabelToWhereItIsStoresNothing) {
  const std::int32_t id = labels_.AddLabel(Sample());
  // The answer 0 covers both an unchanged position and an unknown key, as the 999 case shows, so a
  // caller cannot tell them apart by it.
  EXPECT_EQ(labels_.SetLabelStart(id, 100, 250), 0);
  EXPECT_EQ(labels_.SetLabelStart(id, 100, 251), 1);
  int x = 0, y = 0;
  ASSERT_EQ(labels_.GetLabelStart(id, x, y), 1);
  EXPECT_EQ(y, 251);
  EXPECT_EQ(labels_.SetLabelStart(999, 1, 1), 0);
  EXPECT_EQ(labels_.GetLabelStart(999, x, y), 0);
}

TEST_F(LabelTableTest, ConversionRoundsPositionsToWholeUnitsWithinABillion) {
  // Direction 1 multiplies by 0.3048 and direction 0 divides by it. 100 gives 30.48, stored as 30,
  // and 30 back gives 98.43, stored as 98, so a round trip does not restore a position.
  const struct {
    int x, y;
    int direction;
    int expectedX, expectedY;
    // Counts coordinates, not labels: 2000000000 / 0.3048 exceeds a billion in both x and y, which
    // makes 2.
    int clamps;
  } cases[] = {
      {100, 250, 1, 30, 76, 0},
      {30, 76, 0, 98, 249, 0},
      {-2000000000, 2000000000, 1, -609600000, 609600000, 0},
      {2000000000, -2000000000, 0, 1000000000, -1000000000, 2},
      // Fault guarded: a label not placed was converted into a placed one.
      {COORD_UNSET, 10, 1, COORD_UNSET, 3, 0},
  };
  for (const auto& c : cases) {
    // Empties the table so that the clamp count belongs to this case's label alone. The statement
    // bypasses the recordset, hence the Requery after it.
    db_.Execute("DELETE FROM LabelData");
    labels_.Requery();
    CLabel label = Sample();
    label.SetStartPoint(c.x, c.y);
    const std::int32_t id = labels_.AddLabel(label);
    int clamped = 0;
    ASSERT_EQ(labels_.ConvertUnits(c.direction, &clamped), 1);
    int x = 0, y = 0;
    ASSERT_EQ(labels_.GetLabelStart(id, x, y), 1);
    EXPECT_EQ(x, c.expectedX) << c.x;
    EXPECT_EQ(y, c.expectedY) << c.y;
    EXPECT_EQ(clamped, c.clamps) << c.x;
  }
}

TEST_F(LabelTableTest, TheBoxOfATurnedLabelEnclosesItsCorners) {
  CLabel label;
  // A text box 40 wide and 10 high turned by 90 degrees about (0, 0).
  label.SetBoxCorners(0, 0, 0, 40, -10, 40, -10, 0);
  EXPECT_EQ(label.GetBoxMin(), (LabelPoint{-10, 0}));
  EXPECT_EQ(label.GetBoxMax(), (LabelPoint{0, 40}));
}

}  // namespace
}  // namespace galv::test
