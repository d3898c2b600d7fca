#pragma once
// The window's picture of the schematic and the frames it shows: the view painted into a
// bitmap of the client's size (its texts from the window's cache of turned texts), and a frame
// made of that bitmap with the overlay of a drag drawn over it.
//
// Cases: tests/ui/schematic_drawing_test.cpp; bench/schematic_paint_bench.cpp.
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/region.h>

#include "schematic/schematic_overlay.h"

namespace galv {
class CSchematicView;
}

namespace galv::ui {

class TextBitmapCache;

// The device the window's canvases draw on: the screen's resolution.
CanvasDevice ScreenDevice();

// Paints the view into the picture (made or resized to width x height).
void RenderPicture(CSchematicView& view, wxBitmap& picture, const wxSize& size,
                   TextBitmapCache& texts);

// Paints the view into the parts of the picture that came into view when it moved by whole
// pixels from where the mapping former painted it (the rest of the picture stays as it is), the
// view's mapping onto the whole picture unchanged; then, when texts or figures came into the
// window or left it by their reference points, what they cover: the picture is then the one a
// paint of the whole picture makes.
void RenderExposed(CSchematicView& view, wxBitmap& picture, const wxRegion& exposed,
                   const WorldTransform& former, TextBitmapCache& texts);

// One frame of the window: the picture, the overlay (when there is one) over it.
void ComposeFrame(wxDC& dc, const wxBitmap& picture, ISchematicOverlay* overlay,
                  const WorldTransform& transform);

}  // namespace galv::ui
