#pragma once
// Pixels of a window's picture, as the window tests count them.
#include <wx/bitmap.h>
#include <wx/image.h>

namespace galv::test {

// How many pixels of the picture are of that colour.
int CountPixels(const wxBitmap& picture, unsigned char r, unsigned char g, unsigned char b);

// How many pixels differ in colour between two pictures (pictures of two sizes: more than
// either holds).
int DifferingPixels(const wxImage& a, const wxImage& b);

}  // namespace galv::test
