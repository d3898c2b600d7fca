// Scrolling the current slot's window: both bars run from 0 to 1000 over the slot's bounds.
#include <algorithm>

#include "schematic/view_geometry.h"

namespace galv {

namespace {

// One bar: its minimum, its range (negative on the vertical bar while the world's y rises
// upwards) and the origin's coordinate along it.
struct Bar {
  std::int64_t minimum;
  std::int64_t range;
  std::int64_t position;
};

int Thumb(const Bar& bar) {
  if (bar.range == 0) return 0;
  const double thumb = static_cast<double>(bar.position - bar.minimum) / bar.range * 1000.0;
  return static_cast<int>(std::clamp(thumb, 0.0, 1000.0));
}

}  // namespace

SchematicGeometry::ScrollBars SchematicGeometry::Thumbs() const {
  const Bar horizontal{LeftBound(), RightBound(true) - LeftBound(), Origin().x};
  const Bar vertical{TopBound(true), BottomBound() - TopBound(true), Origin().y};
  return {Thumb(horizontal), Thumb(vertical)};
}

bool SchematicGeometry::Scroll(bool vertical, ScrollRequest request, int thumb) {
  const LogicalPoint origin = Origin();
  const Bar bar = vertical ? Bar{TopBound(true), BottomBound() - TopBound(true), origin.y}
                           : Bar{LeftBound(), RightBound(true) - LeftBound(), origin.x};
  const std::int64_t visible = vertical ? ExtentY(true) : ExtentX(true);
  const std::int64_t line = visible / 10, page = visible / 2;
  // Up moves the window up the world while y rises upwards (range not positive).
  const std::int64_t up = vertical && bar.range > 0 ? -1 : 1;
  std::int64_t position = bar.position;
  switch (request) {
    case ScrollRequest::LineUp: position += vertical ? up * line : -line; break;
    case ScrollRequest::LineDown:
      if (vertical) {
        position -= up * line;
      } else {
        constexpr std::int64_t kFarRight = 1000000000;
        position = position > kFarRight - line ? kFarRight - line : position + line;
      }
      break;
    case ScrollRequest::PageUp: position += vertical ? up * page : -page; break;
    case ScrollRequest::PageDown: position += vertical ? -up * page : page; break;
    // The ends: top goes to the low end of the network, bottom to the high end less the window.
    case ScrollRequest::Top: position = vertical ? BottomBound() : LeftBound(); break;
    case ScrollRequest::Bottom:
      position = vertical ? TopBound(true) - visible : RightBound(true) - visible;
      break;
    case ScrollRequest::Thumb: position = bar.minimum + bar.range * thumb / 1000; break;
  }
  const std::int64_t low = std::min(bar.minimum, bar.minimum + bar.range);
  const std::int64_t high = std::max(bar.minimum, bar.minimum + bar.range);
  position = std::clamp(position, low, high);
  if (position == bar.position) return false;
  if (vertical)
    SetOrigin(origin.x, position);
  else
    SetOrigin(position, origin.y);
  return true;
}

}  // namespace galv
