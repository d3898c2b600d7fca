#pragma once
// The cross-section picture of the airway dialogs, worked out in pixels without a window: a
// white square with a black frame, the profile scaled into it 10 pixels inside, and the conflict
// text when the dimensions contradict each other (a rectangle or an arch is then not drawn; a
// circle is, without its floor). The dialog draws what this says.
//
// Cases: tests/dialogs/profile_picture_test.cpp.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/profile_geometry.h"

namespace galv {

struct PictureRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct PictureLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

struct ProfilePicture {
  // The square, filled white and framed black.
  PictureRect square;
  // Shapes drawn in black without filling.
  std::optional<PictureRect> rectangle;
  std::optional<PictureRect> circle;  // the circle inscribed in this square
  std::vector<PictureLine> lines;     // walls, floor, the circle's floor
  // The upper half of the ellipse inscribed in this box (the crown of an arch).
  std::optional<PictureRect> upperHalfEllipse;
  // Shown in place of the profile.
  std::optional<std::string> conflict;
};

// The picture of the profile in the item rectangle (left, top, right, bottom; right and bottom
// are the first pixels outside it, as a window's client rectangle gives them). computed: what
// the dialog's computation answered for an arch (the dialog runs it before drawing).
ProfilePicture DrawProfilePicture(const ProfileMembers& profile, bool computed,
                                  const PictureRect& item);

}  // namespace galv
