// The cross-section picture in pixels: the square, the scaled profile, the conflict instead.
#include <gtest/gtest.h>

#include "dialogs/profile_picture.h"

namespace galv {
namespace {

ProfileMembers Profile(int kind, double width, double height, double rib = 0, double diameter = 0,
                       double invert = 0) {
  ProfileMembers p;
  p.airwayProfile = kind;
  p.width = width;
  p.height = height;
  p.ribHeight = rib;
  p.diameter = diameter;
  p.invertHeight = invert;
  p.autoRibHeight = false;
  p.archFactor = 85.69;
  return p;
}

TEST(ProfilePicture, TheItemBecomesASquareWithTheProfileTenPixelsInside) {
  // 4 wide by 3 high in a 220 x 180 item: a 180 square, 160 to draw in, the width fills it.
  const ProfilePicture picture =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_RECTANGULAR, 4, 3), true, {0, 0, 220, 180});
  EXPECT_EQ(picture.square.right, 180);
  EXPECT_EQ(picture.square.bottom, 180);
  ASSERT_TRUE(picture.rectangle);
  EXPECT_EQ(picture.rectangle->left, 10);
  EXPECT_EQ(picture.rectangle->right, 170);
  // 160 / 4 x 3 = 120 high, centred on 90.
  EXPECT_EQ(picture.rectangle->top, 30);
  EXPECT_EQ(picture.rectangle->bottom, 150);
  EXPECT_FALSE(picture.conflict);
}

TEST(ProfilePicture, AHighRectangleTakesTheFullHeight) {
  const ProfilePicture picture =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_RECTANGULAR, 3, 4), true, {0, 0, 180, 180});
  ASSERT_TRUE(picture.rectangle);
  EXPECT_EQ(picture.rectangle->top, 10);
  EXPECT_EQ(picture.rectangle->bottom, 170);
  EXPECT_EQ(picture.rectangle->left, 90 - 60);
  EXPECT_EQ(picture.rectangle->right, 90 + 60);
}

// A rectangle in conflict gives way to the text; a circle is drawn with the text, without its
// floor.
TEST(ProfilePicture, AConflictIsShownInsteadOfARectangleAndBesideACircle) {
  const ProfilePicture rect =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_RECTANGULAR, 1, 20), true, {0, 0, 180, 180});
  EXPECT_FALSE(rect.rectangle);
  ASSERT_TRUE(rect.conflict);

  struct Case {
    double diameter, invert;
  };
  for (const Case c : {Case{4, 4}, Case{4, 5}, Case{0, 2}}) {
    SCOPED_TRACE(testing::Message() << c.diameter << " / " << c.invert);
    const ProfilePicture circle = DrawProfilePicture(
        Profile(AIRWAY_PROFILE_CIRCULAR, 0, 0, 0, c.diameter, c.invert), false, {0, 0, 180, 180});
    ASSERT_TRUE(circle.circle);
    EXPECT_EQ(circle.circle->left, 10);
    EXPECT_EQ(circle.circle->right, 170);
    EXPECT_TRUE(circle.lines.empty()) << "no floor";
    EXPECT_EQ(circle.conflict.value_or(""), "Conflict: Invert Height >= Diameter.");
  }
}

TEST(ProfilePicture, ACircleWithAFloorAtHalfItsDiameter) {
  const ProfilePicture picture =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_CIRCULAR, 0, 0, 0, 4, 2), true, {0, 0, 180, 180});
  ASSERT_TRUE(picture.circle);
  EXPECT_EQ(picture.circle->left, 10);
  EXPECT_EQ(picture.circle->right, 170);
  // The floor through the centre spans the whole circle.
  ASSERT_EQ(picture.lines.size(), 1u);
  EXPECT_EQ(picture.lines[0].y1, 90);
  EXPECT_EQ(picture.lines[0].x1, 10);
  EXPECT_EQ(picture.lines[0].x2, 170);
}

TEST(ProfilePicture, AnArchHasWallsFloorAndCrown) {
  // 4 by 3 with ribs of 1: scale 40 px per unit; walls 40 px, crown rising 80 px.
  const ProfilePicture picture =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_ARCHED, 4, 3, 1), true, {0, 0, 180, 180});
  ASSERT_EQ(picture.lines.size(), 3u);
  EXPECT_EQ(picture.lines[0].x1, 10);  // left wall
  EXPECT_EQ(picture.lines[0].y1, 170 - 40);
  EXPECT_EQ(picture.lines[1].y1, 170);  // floor
  EXPECT_EQ(picture.lines[2].x1, 170);  // right wall
  ASSERT_TRUE(picture.upperHalfEllipse);
  EXPECT_EQ(picture.upperHalfEllipse->top, 130 - 81);
  EXPECT_EQ(picture.upperHalfEllipse->bottom, 130 + 81);
  // Not computed: nothing drawn (and no conflict for complete dimensions).
  const ProfilePicture notComputed =
      DrawProfilePicture(Profile(AIRWAY_PROFILE_ARCHED, 4, 3, 1), false, {0, 0, 180, 180});
  EXPECT_TRUE(notComputed.lines.empty());
  EXPECT_FALSE(notComputed.conflict);
}

}  // namespace
}  // namespace galv
