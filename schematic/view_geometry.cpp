// The view slots' windows: bounds, the setters that store what changed, and fitting.
#include "schematic/view_geometry.h"

#include <algorithm>
#include <limits>

namespace galv {

namespace {

// Values are kept in 64 bits in memory and limited only on their way to the settings: 3000000000
// is written as 2147483647 instead of wrapping to a negative number.
std::int32_t ToStored(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// (max - min) x 1.25, at least 100, truncated.
std::int64_t FittedSize(std::int64_t minimum, std::int64_t maximum) {
  // A span of 1000 gives 1250. A span of 40 gives 50 and is raised to 100, so an axis on which all
  // points coincide still gets a window of some size.
  return std::max<std::int64_t>(static_cast<std::int64_t>((maximum - minimum) * 1.25), 100);
}

}  // namespace

ViewSlot SlotOfAxisView(int axisView) {
  switch (axisView) {
    case AxisLong: return ViewSlot::LongSection;
    case AxisCross: return ViewSlot::CrossSection;
    default: return ViewSlot::Plan;
  }
}

const char* SlotPrefix(ViewSlot slot) {
  switch (slot) {
    case ViewSlot::Plan: return "Plan";
    case ViewSlot::LongSection: return "Cross";
    case ViewSlot::CrossSection: return "Long";
    case ViewSlot::Projection: return "3d";
  }
  return "Plan";
}

// 3-D mode takes precedence over the axis view, which keeps its value meanwhile and decides again
// when the mode is switched off.
ViewSlot SchematicGeometry::CurrentSlot() const {
  return mode3d_ ? ViewSlot::Projection : SlotOfAxisView(axisView_);
}

// ---- bounds ----------------------------------------------------------------------------------

LogicalPoint SchematicGeometry::NetworkSize(ViewSlot slot) const {
  switch (slot) {
    case ViewSlot::Plan: return {network_.sizeX, network_.sizeY};
    case ViewSlot::LongSection: return {network_.sizeX, network_.sizeZ};
    case ViewSlot::CrossSection: return {network_.sizeY, network_.sizeZ};
    case ViewSlot::Projection: return {projected_.sizeX, projected_.sizeY};
  }
  return {};
}

std::int64_t SchematicGeometry::NetworkLeft(ViewSlot slot) const {
  switch (slot) {
    // The window starts a tenth of the size below the lowest coordinate: minimum 200 and size 1000
    // give 100. NetworkBounds then adds the whole size, so the right edge is 1100.
    case ViewSlot::CrossSection: return network_.minY - network_.sizeY / 10;
    case ViewSlot::Projection: return projected_.minX - projected_.sizeX / 10;
    default: return network_.minX - network_.sizeX / 10;
  }
}

std::int64_t SchematicGeometry::NetworkBottom(ViewSlot slot) const {
  switch (slot) {
    case ViewSlot::Plan: return network_.minY - network_.sizeY / 10;
    case ViewSlot::Projection: return projected_.minY - projected_.sizeY / 10;
    // Both sections have the world's Z as their vertical axis and so share this case.
    default: return network_.minZ - network_.sizeZ / 10;
  }
}

SlotBounds SchematicGeometry::NetworkBounds(ViewSlot slot) const {
  SlotBounds bounds;
  bounds.left = NetworkLeft(slot);
  bounds.bottom = NetworkBottom(slot);
  const LogicalPoint size = NetworkSize(slot);
  bounds.right = bounds.left + size.x;
  bounds.top = bounds.bottom + size.y;
  return bounds;
}

std::int64_t SchematicGeometry::ExtentX(bool screen) const {
  return screen ? Current().screenExtent.x : Current().extent.x;
}

std::int64_t SchematicGeometry::ExtentY(bool screen) const {
  return screen ? Current().screenExtent.y : Current().extent.y;
}

std::int64_t SchematicGeometry::LeftBound() const {
  return useStoredBounds_ ? Current().bounds.left : NetworkLeft(CurrentSlot());
}

std::int64_t SchematicGeometry::BottomBound() const {
  return useStoredBounds_ ? Current().bounds.bottom : NetworkBottom(CurrentSlot());
}

std::int64_t SchematicGeometry::RightBound(bool screen) const {
  std::int64_t right =
      useStoredBounds_ ? Current().bounds.right : NetworkBounds(CurrentSlot()).right;
  // Keeps the right bound from falling inside the visible window: with a bound of 1100, an origin
  // of 500 and a fitted width of 900, the answer is 1400.
  if (screen) right = std::max(right, Current().origin.x + Current().screenExtent.x);
  return right;
}

std::int64_t SchematicGeometry::TopBound(bool screen) const {
  std::int64_t top = useStoredBounds_ ? Current().bounds.top : NetworkBounds(CurrentSlot()).top;
  if (screen) top = std::max(top, BottomBound() + Current().screenExtent.y);
  return top;
}

// ---- setters ---------------------------------------------------------------------------------

void SchematicGeometry::StoreSlotLong(ViewSlot slot, const char* item, std::int64_t value) {
  // Without a store the geometry still works in memory and nothing is written.
  if (store_) store_->StoreLong(std::string(SlotPrefix(slot)) + item, ToStored(value));
}

void SchematicGeometry::StoreSlotFitted(ViewSlot slot, const char* item, std::int64_t value) {
  if (store_) store_->StoreFitted(std::string(SlotPrefix(slot)) + item, ToStored(value));
}

void SchematicGeometry::StoreSlotInt(ViewSlot slot, const char* item, std::int64_t value) {
  if (store_) store_->StoreInt(std::string(SlotPrefix(slot)) + item, ToStored(value));
}

void SchematicGeometry::SetSlotOrigin(ViewSlot slot, std::int64_t x, std::int64_t y) {
  LogicalPoint& origin = Slot(slot).origin;
  // Each coordinate is compared with the old one before the assignment below overwrites it, so an
  // unchanged coordinate causes no write.
  if (origin.x != x) StoreSlotLong(slot, "OriginX", x);
  if (origin.y != y) StoreSlotLong(slot, "OriginY", y);
  origin = {x, y};
}

void SchematicGeometry::SetSlotExtent(ViewSlot slot, std::int64_t x, std::int64_t y) {
  LogicalPoint& extent = Slot(slot).extent;
  if (extent.x != x) StoreSlotLong(slot, "ExtentX", x);
  if (extent.y != y) StoreSlotLong(slot, "ExtentY", y);
  extent = {x, y};
}

void SchematicGeometry::SetOrigin(std::int64_t x, std::int64_t y) {
  SetSlotOrigin(CurrentSlot(), x, y);
}

void SchematicGeometry::SetExtent(std::int64_t x, std::int64_t y) {
  SetSlotExtent(CurrentSlot(), x, y);
}

void SchematicGeometry::SetScreenExtent(std::int64_t x, std::int64_t y) {
  Slot(CurrentSlot()).screenExtent = {x, y};
}

void SchematicGeometry::StoreScreenExtent() {
  SlotGeometry& slot = Slot(CurrentSlot());
  const LogicalPoint extent = slot.screenExtent;
  // An empty record means this view has written nothing yet, so both coordinates go out the first
  // time even if they equal the defaults. The record is kept apart from screenExtent because
  // SetScreenExtent changes that without writing.
  if (!slot.storedScreenExtent || slot.storedScreenExtent->x != extent.x)
    StoreSlotFitted(CurrentSlot(), "ScreenX", extent.x);
  if (!slot.storedScreenExtent || slot.storedScreenExtent->y != extent.y)
    StoreSlotFitted(CurrentSlot(), "ScreenY", extent.y);
  slot.storedScreenExtent = extent;
}

void SchematicGeometry::SetPrevOrigin(std::int64_t x, std::int64_t y) {
  Slot(CurrentSlot()).prevOrigin = {x, y};
}

void SchematicGeometry::SetPrevExtent(std::int64_t x, std::int64_t y) {
  Slot(CurrentSlot()).prevExtent = {x, y};
}

// Narrower than CurrentSlot, which sends an unknown axis view to the plan: such a view must not
// overwrite the plan's bounds.
bool SchematicGeometry::CanStoreBounds() const {
  return mode3d_ || axisView_ == AxisPlan || axisView_ == AxisLong || axisView_ == AxisCross;
}

void SchematicGeometry::SetBound(std::int64_t SlotBounds::*bound, const char* item,
                                 std::int64_t value, bool use) {
  // Set before the check below, so the flag changes even when the bound itself is not stored.
  useStoredBounds_ = use;
  if (!CanStoreBounds()) return;
  std::int64_t& stored = Slot(CurrentSlot()).bounds.*bound;
  if (stored != value) StoreSlotInt(CurrentSlot(), item, value);
  stored = value;
}

void SchematicGeometry::SetLeftBound(std::int64_t value, bool use) {
  SetBound(&SlotBounds::left, "Left", value, use);
}

void SchematicGeometry::SetBottomBound(std::int64_t value, bool use) {
  SetBound(&SlotBounds::bottom, "Bottom", value, use);
}

void SchematicGeometry::SetTopBound(std::int64_t value, bool use) {
  SetBound(&SlotBounds::top, "Top", value, use);
}

void SchematicGeometry::SetRightBound(std::int64_t value, bool use) {
  SetBound(&SlotBounds::right, "Right", value, use);
}

void SchematicGeometry::StoreBounds(const SlotBounds& bounds, bool use) {
  SetTopBound(bounds.top, use);
  SetRightBound(bounds.right, use);
  SetLeftBound(bounds.left, use);
  SetBottomBound(bounds.bottom, use);
}

void SchematicGeometry::StoreNetworkBounds(bool use) {
  StoreBounds(NetworkBounds(CurrentSlot()), use);
}

// ---- fitting ---------------------------------------------------------------------------------

void SchematicGeometry::FitProjection(const ProjectedExtents& projected) {
  // Must come first: NetworkLeft and NetworkBottom for the projection read projected_. The slot is
  // named explicitly, so this works whichever slot is current.
  projected_ = projected;
  SetSlotExtent(ViewSlot::Projection, projected.sizeX, projected.sizeY);
  SetSlotOrigin(ViewSlot::Projection, NetworkLeft(ViewSlot::Projection),
                NetworkBottom(ViewSlot::Projection));
}

void SchematicGeometry::FitSectionToNetwork() {
  const LogicalPoint size = NetworkSize(CurrentSlot());
  SetExtent(size.x, size.y);
  SetOrigin(NetworkLeft(CurrentSlot()), NetworkBottom(CurrentSlot()));
  StoreNetworkBounds(false);
}

void SchematicGeometry::FitAllSlots(const ProjectedExtents& projected) {
  // The helpers below act on the current slot, so the two members that select it are changed step
  // by step and put back at the end. The use flag is not restored: it is off afterwards.
  const bool mode3d = mode3d_;
  const int axisView = axisView_;
  // 1. The projection, its bounds stored.
  FitProjection(projected);
  mode3d_ = true;
  StoreNetworkBounds(false);
  // 2. The cross section, the long section and the plan.
  mode3d_ = false;
  for (int axis : {AxisCross, AxisLong, AxisPlan}) {
    axisView_ = axis;
    FitSectionToNetwork();
  }
  // 3. The view as it was.
  mode3d_ = mode3d;
  axisView_ = axisView;
}

void SchematicGeometry::FitCurrentSlot(const ProjectedExtents& projected) {
  if (CurrentSlot() == ViewSlot::Projection) {
    FitProjection(projected);
  } else {
    const LogicalPoint size = NetworkSize(CurrentSlot());
    SetExtent(size.x, size.y);
  }
  // With the use flag on, the origin moves to the stored bounds, replacing the network origin that
  // FitProjection has just set.
  SetOrigin(LeftBound(), BottomBound());
  // The four values are read before StoreBounds changes any of them. With the use flag on they are
  // the stored bounds themselves, so nothing is written.
  StoreBounds({LeftBound(), RightBound(false), TopBound(false), BottomBound()}, useStoredBounds_);
}

void SchematicGeometry::FitViewToModel(const std::array<std::int64_t, 3>& minimum,
                                       const std::array<std::int64_t, 3>& maximum) {
  // A single point, or no extent at all, leaves the window as it is.
  if (minimum == maximum) return;
  std::array<std::int64_t, 3> size{}, origin{};
  for (int axis = 0; axis < 3; ++axis) {
    size[axis] = FittedSize(minimum[axis], maximum[axis]);
    // The margin is a tenth of the enlarged size: 1000 to 5000 gives a size of 5000 and an origin
    // of 500. The origin is not allowed below kMinOrigin.
    origin[axis] = std::max(minimum[axis] - size[axis] / 10, kMinOrigin);
  }
  // The two world axes of the slot: plan X and Y, long section X and Z, cross section Y and Z.
  const auto [first, second] = PlaneAxes(axisView_);
  // PlaneAxes counts the axes from 1, the arrays from 0. The plane follows axisView_ while the
  // setters write the current slot, so the two agree only with 3-D mode off.
  SetExtent(size[first - 1], size[second - 1]);
  SetOrigin(origin[first - 1], origin[second - 1]);
  // Needs the new origin in place, because RightBound(true) adds the fitted width to it.
  StoreBounds({LeftBound(), RightBound(true), TopBound(true), BottomBound()}, false);
}

void SchematicGeometry::FitViewport(int width, int height) {
  const LogicalPoint extent = Current().extent;
  // Without a client area there is no scale to compute, and the divisions below would have a zero
  // divisor; the extent is taken as it is, up to the limit.
  if (width <= 0 || height <= 0) {
    SetScreenExtent(std::min(extent.x, kMaxScreenExtent), std::min(extent.y, kMaxScreenExtent));
    return;
  }
  const double sx = static_cast<double>(extent.x) / width;
  const double sy = static_cast<double>(extent.y) / height;
  std::int64_t x = extent.x, y = extent.y;
  // The larger scale wins so that the whole extent stays visible. An extent of 1000 by 1000 in 800
  // by 400 pixels has scales 1.25 and 2.5, so the width becomes 800 x 2.5 = 2000 and the height
  // stays 1000. Equal scales change neither.
  if (sx < sy) x = static_cast<std::int64_t>(width * sy);
  if (sy < sx) y = static_cast<std::int64_t>(height * sx);
  SetScreenExtent(std::min(x, kMaxScreenExtent), std::min(y, kMaxScreenExtent));
}

}  // namespace galv
