#pragma once
// Pixels of a window's picture, as the window tests count them.
#include <wx/bitmap.h>

namespace galv::test {

// How many pixels of the picture are of that colour.
int CountPixels(const wxBitmap& picture, unsigned char r, unsigned char g, unsigned char b);

}  // namespace galv::test
