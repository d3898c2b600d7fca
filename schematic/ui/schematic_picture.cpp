#include "schematic/ui/schematic_picture.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "schematic/schematic_view.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "schematic/ui/wx_schematic_canvas.h"

namespace galv::ui {

CanvasDevice ScreenDevice() {
  static const int ppi = [] {
    const int y = wxScreenDC().GetPPI().GetHeight();
    return y > 0 ? y : 96;
  }();
  CanvasDevice device;
  device.pixelsPerInch = ppi;
  return device;
}

void RenderPicture(CSchematicView& view, wxBitmap& picture, const wxSize& size,
                   TextBitmapCache& texts) {
  if (!picture.IsOk() || picture.GetSize() != size) picture.Create(size, 24);
  wxMemoryDC dc(picture);
  texts.BeginFrame();
  {
    WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()},
                             ScreenDevice(), &texts);
    view.Paint(canvas);
  }
  // What the paint gathered from the cache is drawn: the frame may end.
  texts.EndFrame();
}

namespace {

// The boxes that reach beyond the part painted already, gathered into one band along the edge
// of the picture each lies nearest: a paint clipped to a few rectangles costs a fraction of one
// clipped to many.
wxRegion EdgeBands(const std::vector<wxRect>& boxes, const wxRegion& painted, const wxSize& size) {
  wxRect bands[4];
  for (wxRect box : boxes) {
    box.Intersect(wxRect(size));
    if (box.IsEmpty() || painted.Contains(box) == wxInRegion) continue;
    const int distances[4] = {box.GetLeft(), size.GetWidth() - 1 - box.GetRight(), box.GetTop(),
                              size.GetHeight() - 1 - box.GetBottom()};
    const int side =
        static_cast<int>(std::min_element(std::begin(distances), std::end(distances)) - distances);
    bands[side] = bands[side].IsEmpty() ? box : bands[side].Union(box);
  }
  wxRegion region;
  for (const wxRect& band : bands)
    if (!band.IsEmpty()) region.Union(band);
  return region;
}

// Paints the view into the part of the picture (the device context clipped to it).
void RenderPart(CSchematicView& view, wxBitmap& picture, const wxRegion& part,
                const WorldTransform* former, wxRegion* again, TextBitmapCache& texts) {
  const wxSize size = picture.GetSize();
  wxMemoryDC dc(picture);
  dc.SetDeviceClippingRegion(part);
  std::vector<DeviceRect> parts;
  for (wxRegionIterator it(part); it; ++it) {
    const wxRect r = it.GetRect();
    parts.push_back({r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1});
  }
  texts.BeginFrame();
  {
    WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()},
                             ScreenDevice(), &texts);
    canvas.SetMovedFrom(former);
    canvas.SetPaintedParts(std::move(parts));
    view.Paint(canvas);
    if (again != nullptr) *again = EdgeBands(canvas.RepaintBoxes(), part, size);
  }
  // What the paint gathered from the cache is drawn: the frame may end.
  texts.EndFrame();
}

}  // namespace

void RenderExposed(CSchematicView& view, wxBitmap& picture, const wxRegion& exposed,
                   const WorldTransform& former, TextBitmapCache& texts) {
  if (!picture.IsOk() || exposed.IsEmpty()) return;
  // 1. The strips that came into view, noting what else differs from the moved picture.
  wxRegion again;
  RenderPart(view, picture, exposed, &former, &again, texts);
  // 2. What the texts and figures that came or went cover, in a paint of its own.
  if (!again.IsEmpty()) RenderPart(view, picture, again, nullptr, nullptr, texts);
}

void ComposeFrame(wxDC& dc, const wxBitmap& picture, ISchematicOverlay* overlay,
                  const WorldTransform& transform) {
  if (picture.IsOk()) dc.DrawBitmap(picture, 0, 0);
  if (overlay == nullptr) return;
  const wxSize size = dc.GetSize();
  WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()}, ScreenDevice());
  overlay->DrawOverlay(canvas, transform);
}

}  // namespace galv::ui
