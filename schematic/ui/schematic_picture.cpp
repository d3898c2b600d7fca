#include "schematic/ui/schematic_picture.h"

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
  WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()}, ScreenDevice(),
                           &texts);
  texts.BeginFrame();
  view.Paint(canvas);
  texts.EndFrame();
}

void RenderExposed(CSchematicView& view, wxBitmap& picture, const wxRegion& exposed,
                   TextBitmapCache& texts) {
  if (!picture.IsOk() || exposed.IsEmpty()) return;
  const wxSize size = picture.GetSize();
  wxMemoryDC dc(picture);
  dc.SetDeviceClippingRegion(exposed);
  WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()}, ScreenDevice(),
                           &texts);
  canvas.SetExposed(&exposed);
  texts.BeginFrame();
  view.Paint(canvas);
  texts.EndFrame();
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
