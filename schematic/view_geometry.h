#pragma once
// The window onto the world that the schematic keeps for each of its four view slots (plan,
// long section, cross section, projection), in world units of the model: the window's origin
// (its lower left corner), the extent asked for and the extent fitted to the client area, the
// window before the last zoom, and the scroll bounds. The bounds follow the network's extents
// until a zoom or a zoom rectangle makes the stored ones count.
//
// Every value that changes (origin, extent, bounds) is written at once to the model's settings
// under the slot's prefix ("PlanOriginX", "CrossExtentY", "3dLeft" ...), so a saved model
// reopens with the same window. The prefixes of the two sections are crossed with respect to
// their names ("Cross..." belongs to the long section): stored models rely on it. The extent
// fitted to the client area is written too ("PlanScreenX" ...) as the window is drawn, though
// never read back.
//
// Integer arithmetic throughout (divisions truncate toward zero), in 64 bits: the sums of
// origins and extents pass the 32 bits the settings keep.
//
// Cases: tests/schematic/view_geometry_test.cpp, tests/schematic/view_zoom_test.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/schematic_planes.h"
#include "networkviews/logical_point.h"

namespace galv {

enum class ViewSlot : int { Plan = 0, LongSection = 1, CrossSection = 2, Projection = 3 };
inline constexpr int kViewSlotCount = 4;

// The slot of an axis view (0 plan, -1 long section, -2 cross section; any other value the plan).
ViewSlot SlotOfAxisView(int axisView);
// The settings prefix of a slot: "Plan", "Cross" (long section), "Long" (cross section), "3d".
const char* SlotPrefix(ViewSlot slot);

struct SlotBounds {
  std::int64_t left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const SlotBounds&) const = default;
};

struct SlotGeometry {
  LogicalPoint origin;
  LogicalPoint prevOrigin;
  LogicalPoint extent{1000, 1000};
  LogicalPoint screenExtent{1000, 1000};
  LogicalPoint prevExtent{1000, 1000};
  // The fitted extent as the settings hold it (none: not stored by this view yet).
  std::optional<LogicalPoint> storedScreenExtent;
  SlotBounds bounds;
  bool operator==(const SlotGeometry&) const = default;
};

// The network's extents in world units: the lowest X, Y and Z and the widths with their margin
// (model_extents.h), and the same for the projected network.
struct NetworkExtents {
  std::int64_t minX = 0, minY = 0, minZ = 0;
  std::int64_t sizeX = 1000, sizeY = 1000, sizeZ = 1000;
};
struct ProjectedExtents {
  std::int64_t minX = 0, minY = 0;
  std::int64_t sizeX = 0, sizeY = 0;
};

// Where the geometry writes what changed (the model's settings in the view).
class IGeometryStore {
 public:
  virtual ~IGeometryStore() = default;
  virtual void StoreLong(const std::string& name, std::int32_t value) = 0;
  virtual void StoreInt(const std::string& name, int value) = 0;
  // The window fitted to the client area: stored like the others, though it follows from the
  // size of the window rather than from the user's choice.
  virtual void StoreFitted(const std::string& name, std::int32_t value) { StoreLong(name, value); }
};

// The limits of the window.
inline constexpr std::int64_t kMinExtent = 50;
inline constexpr std::int64_t kMaxExtent = 2000000000;
inline constexpr std::int64_t kMaxScreenExtent = 1000000000;
inline constexpr std::int64_t kMinOrigin = -1000000000;
inline constexpr std::int64_t kMaxOrigin = 999999950;

class SchematicGeometry {
 public:
  explicit SchematicGeometry(IGeometryStore* store = nullptr) : store_(store) {}
  void SetStore(IGeometryStore* store) { store_ = store; }

  // ---- Current slot ------------------------------------------------------------------------
  int AxisView() const { return axisView_; }
  bool Mode3d() const { return mode3d_; }
  void SetAxisView(int axisView) { axisView_ = axisView; }
  void SetMode3d(bool on) { mode3d_ = on; }
  // The projection slot in 3-D mode, else the slot of the axis view.
  ViewSlot CurrentSlot() const;
  SlotGeometry& Slot(ViewSlot slot) { return slots_[static_cast<int>(slot)]; }
  const SlotGeometry& Slot(ViewSlot slot) const { return slots_[static_cast<int>(slot)]; }
  const SlotGeometry& Current() const { return Slot(CurrentSlot()); }

  bool UseStoredBounds() const { return useStoredBounds_; }
  void SetUseStoredBounds(bool use) { useStoredBounds_ = use; }
  const NetworkExtents& Network() const { return network_; }
  void SetNetwork(const NetworkExtents& network) { network_ = network; }
  const ProjectedExtents& Projected() const { return projected_; }
  void SetProjected(const ProjectedExtents& projected) { projected_ = projected; }

  // ---- The current slot's window -----------------------------------------------------------
  LogicalPoint Origin() const { return Current().origin; }
  std::int64_t ExtentX(bool screen) const;
  std::int64_t ExtentY(bool screen) const;
  // The bounds: the network's (with a tenth of its size as margin) or the stored ones; with
  // screen, right and top reach at least as far as the fitted window.
  std::int64_t LeftBound() const;
  std::int64_t BottomBound() const;
  std::int64_t RightBound(bool screen) const;
  std::int64_t TopBound(bool screen) const;
  // The bounds the network gives the slot, whatever the use flag.
  SlotBounds NetworkBounds(ViewSlot slot) const;

  // Each coordinate that differs is stored (the slot's prefix + OriginX/OriginY, ExtentX/...).
  void SetOrigin(std::int64_t x, std::int64_t y);
  void SetExtent(std::int64_t x, std::int64_t y);
  // In memory; StoreScreenExtent writes it when the window is drawn.
  void SetScreenExtent(std::int64_t x, std::int64_t y);
  // The current slot's fitted extent stored (prefix + ScreenX, ScreenY), each coordinate that
  // differs from what this view stored of it last.
  void StoreScreenExtent();
  void SetPrevOrigin(std::int64_t x, std::int64_t y);
  void SetPrevExtent(std::int64_t x, std::int64_t y);
  // The use flag is set to `use`; a changed bound is stored (prefix + Left, Bottom, Top, Right).
  // With 3-D mode off and an axis view other than 0, -1, -2 nothing is stored.
  void SetLeftBound(std::int64_t value, bool use);
  void SetBottomBound(std::int64_t value, bool use);
  void SetTopBound(std::int64_t value, bool use);
  void SetRightBound(std::int64_t value, bool use);
  // The four bounds of the current slot stored (top, right, left, bottom), with the use flag.
  void StoreBounds(const SlotBounds& bounds, bool use);
  // The same with the network's bounds.
  void StoreNetworkBounds(bool use);

  // ---- Fitting -----------------------------------------------------------------------------
  // The projection slot to the projected network: its extents, its extent and origin.
  void FitProjection(const ProjectedExtents& projected);
  // Every slot to the network (the view's first opening): the projection (bounds stored), then
  // the cross section, the long section and the plan; the axis view and 3-D mode are restored.
  void FitAllSlots(const ProjectedExtents& projected);
  // The current slot to the network (the projection refitted to `projected`).
  void FitCurrentSlot(const ProjectedExtents& projected);
  // The zoom-reset of a section or the plan: the window to the extents of the branches shown
  // (minimum and maximum X, Y, Z); nothing when they are one point.
  void FitViewToModel(const std::array<std::int64_t, 3>& minimum,
                      const std::array<std::int64_t, 3>& maximum);
  // The fitted extent of the current slot for a client area of width x height pixels: the axis
  // with fewer world units per pixel widened to the other's scale, each at most 1000000000:
  // the slot's screen extent.
  void FitViewport(int width, int height);

  // ---- Zoom (each answers whether the window changed) --------------------------------------
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  // One step in or out: a tenth of the extent, or a half with `half` (Shift held).
  bool ZoomIn(bool half);
  bool ZoomOut(bool half);
  // The window before the last zoom and the current one change places.
  bool ZoomPrevious();
  // The window to a rectangle (corners in any order); one narrower or lower than 50 is ignored.
  bool ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  // The start of zoom to the network: the stored bounds off, the current window kept as the
  // previous one.
  void BeginZoomReset();

  // ---- Scrolling ---------------------------------------------------------------------------
  enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };
  struct ScrollBars {
    int horizontal = 0;  // thumb positions, 0..1000
    int vertical = 0;
  };
  // The thumbs for the current window.
  ScrollBars Thumbs() const;
  // A request on the horizontal (LineUp = left) or vertical bar; thumb 0..1000 for Thumb.
  // Answers whether the origin moved (it is then stored).
  bool Scroll(bool vertical, ScrollRequest request, int thumb = 0);

 private:
  std::int64_t NetworkLeft(ViewSlot slot) const;
  std::int64_t NetworkBottom(ViewSlot slot) const;
  // The network's width and height in the slot's plane.
  LogicalPoint NetworkSize(ViewSlot slot) const;
  bool CanStoreBounds() const;
  void StoreSlotLong(ViewSlot slot, const char* item, std::int64_t value);
  void StoreSlotFitted(ViewSlot slot, const char* item, std::int64_t value);
  void StoreSlotInt(ViewSlot slot, const char* item, std::int64_t value);
  void SetSlotOrigin(ViewSlot slot, std::int64_t x, std::int64_t y);
  void SetSlotExtent(ViewSlot slot, std::int64_t x, std::int64_t y);
  void SetBound(std::int64_t SlotBounds::*bound, const char* item, std::int64_t value, bool use);
  // The current slot's window on the network: extent = the network's size in its plane, origin
  // = (left, bottom) of the network, the four bounds stored without the use flag.
  void FitSectionToNetwork();

  IGeometryStore* store_;
  std::array<SlotGeometry, kViewSlotCount> slots_{};
  int axisView_ = AxisPlan;
  bool mode3d_ = false;
  bool useStoredBounds_ = false;
  NetworkExtents network_;
  ProjectedExtents projected_;
};

}  // namespace galv
