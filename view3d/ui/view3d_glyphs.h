#pragma once
// The glyphs of the three-dimensional view's labels: the character codes 0 to 254 (Windows-1252)
// drawn in a bold sans-serif font whose characters are the screen letter height + 3 pixels
// high, each made a bitmap of OpenGL (view3d/ui/view3d_renderer.h).
//
// Cases: tests/ui/view3d_window_test.cpp.
#include <vector>

#include "view3d/ui/view3d_renderer.h"

namespace galv::ui {

std::vector<GlyphBitmap> MakeLabelGlyphs(int letterHeight);

}  // namespace galv::ui
