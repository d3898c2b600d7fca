/*
 * Turns profile dimensions into pixel shapes for a dialog to paint. DrawProfilePicture fixes the
 * square and the drawing area inside it, then hands both to the routine for the selected profile,
 * which adds shapes or a conflict text to the same picture. Rectangles and arches are scaled by
 * their larger dimension so that their proportions hold, while a circle fills the area at any
 * diameter.
 */
#include "dialogs/profile_picture.h"

#include <algorithm>
#include <cmath>

namespace galv {

namespace {

constexpr int kInset = 10;

// A scaled length in whole pixels, cut towards 0 as the picture's integer arithmetic does.
int Pixels(double length) { return static_cast<int>(length); }

void DrawRectangle(const ProfileMembers& p, const PictureRect& area, ProfilePicture& picture) {
  if (!(p.width > 0.0 && p.height > 0.0)) return;
  // The assignment stores the conflict and tests it in one step; an empty optional lets the
  // drawing go on.
  if ((picture.conflict = ProfileConflictText(p, true))) return;
  const int drawWidth = area.right - area.left;
  const int drawHeight = area.bottom - area.top;
  const int centreX = (area.left + area.right) / 2;
  const int centreY = (area.top + area.bottom) / 2;
  if (p.width <= p.height) {
    // The height fills the area and the width follows. In an area from 10 to 110, width 2 and
    // height 4 give 100 / 4 * 2 = 50 pixels, from 35 to 85 around the centre at 60.
    const int width = Pixels(drawHeight / p.height * p.width);
    picture.rectangle =
        PictureRect{centreX - width / 2, area.top, centreX + width / 2, area.bottom};
  } else {
    const int height = Pixels(drawWidth / p.width * p.height);
    picture.rectangle =
        PictureRect{area.left, centreY - height / 2, area.right, centreY + height / 2};
  }
}

void DrawCircle(const ProfileMembers& p, const PictureRect& area, ProfilePicture& picture) {
  // The circle is drawn whatever its dimensions; an invert height that reaches the diameter
  // shows the conflict beside it instead of a floor.
  picture.circle = area;
  if (!(p.invertHeight > 0.0)) return;
  if (!(p.diameter > p.invertHeight)) {
    picture.conflict = ProfileConflictText(p, false);
    return;
  }
  // The floor: the chord at the invert height, between the two points where it meets the circle.
  const int drawHeight = area.bottom - area.top;
  // Pixel rows count downwards, so the invert height is taken off the bottom. With diameter 4,
  // invert height 1 and an area from 10 to 110, y is 110 - 25 = 85, which is 25 below the centre;
  // the half chord is the root of 2500 - 625, cut to 43, and the floor runs from 17 to 103.
  const int y = area.bottom - Pixels(drawHeight / p.diameter * p.invertHeight);
  const double radius = (area.right - area.left) / 2.0;
  const double centreX = (area.left + area.right) / 2.0;
  const double centreY = (area.top + area.bottom) / 2.0;
  // The radius comes from the area's width alone; the clamp keeps the root's argument from going
  // negative if the area is taller than wide.
  const double offset = std::clamp(y - centreY, -radius, radius);
  const int halfChord = Pixels(std::sqrt(radius * radius - offset * offset));
  picture.lines.push_back(
      {static_cast<int>(centreX) - halfChord, y, static_cast<int>(centreX) + halfChord, y});
}

void DrawArch(const ProfileMembers& p, bool computed, const PictureRect& area,
              ProfilePicture& picture) {
  const bool tested = computed || (p.height > 0.0 && p.width > 0.0 && p.ribHeight > 0.0);
  if (tested && (picture.conflict = ProfileConflictText(p, computed))) return;
  // Without a finished computation a conflict can still be shown, but no arch is drawn.
  if (!computed) return;
  const int drawWidth = area.right - area.left;
  const int drawHeight = area.bottom - area.top;
  const int centreX = (area.left + area.right) / 2;
  // One scale serves both directions. A wide arch spans the area's full width and stands on its
  // bottom edge, not centred in height as a wide rectangle is.
  const double scale = p.width <= p.height ? drawHeight / p.height : drawWidth / p.width;
  const int rib = Pixels(scale * p.ribHeight);
  const int height = Pixels(scale * p.height);
  const int width = Pixels(scale * p.width);
  const int left = p.width <= p.height ? centreX - width / 2 : area.left;
  const int right = p.width <= p.height ? centreX + width / 2 + 1 : area.right;
  const int ribTop = area.bottom - rib;
  picture.lines.push_back({left, ribTop, left, area.bottom});
  picture.lines.push_back({left, area.bottom, right, area.bottom});
  picture.lines.push_back({right, area.bottom, right, ribTop});
  const int rise = height - rib + 1;
  // The box is centred on the top of the walls, so the upper half of its ellipse springs from both
  // wall ends. A height of 100 and a rib of 60 pixels give a rise of 41, and with the bottom at
  // 110 the walls end at 50 and the box runs from 9 to 91.
  picture.upperHalfEllipse = PictureRect{left, ribTop - rise, right, ribTop + rise};
}

}  // namespace

ProfilePicture DrawProfilePicture(const ProfileMembers& profile, bool computed,
                                  const PictureRect& item) {
  ProfilePicture picture;
  // 1. The item made square.
  PictureRect square = item;
  // Left and top are kept, so the result is square when these two are equal, as in a client
  // rectangle starting at 0, 0: 200 x 120 becomes 120 x 120.
  square.right = square.bottom = std::min(item.right, item.bottom);
  picture.square = square;
  // 2. The drawing area 10 pixels inside.
  const PictureRect area{square.left + kInset, square.top + kInset, square.right - kInset,
                         square.bottom - kInset};
  // An item of 20 x 20 pixels or less at 0, 0 leaves no room inside the inset, and the picture is
  // the bare square.
  if (area.right <= area.left || area.bottom <= area.top) return picture;
  // 3. - 5. The profile.
  switch (profile.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR: DrawRectangle(profile, area, picture); break;
    case AIRWAY_PROFILE_CIRCULAR: DrawCircle(profile, area, picture); break;
    case AIRWAY_PROFILE_ARCHED: DrawArch(profile, computed, area, picture); break;
    default: break;
  }
  return picture;
}

}  // namespace galv
