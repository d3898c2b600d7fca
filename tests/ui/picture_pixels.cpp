/*
 * Counts pixels by exact colour in one bitmap, or by mismatch between two images; alpha is
 * ignored.
 */
#include "tests/ui/picture_pixels.h"

#include <wx/image.h>

namespace galv::test {

int CountPixels(const wxBitmap& picture, unsigned char r, unsigned char g, unsigned char b) {
  const wxImage image = picture.ConvertToImage();
  int count = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      count += image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
  return count;
}

int DifferingPixels(const wxImage& a, const wxImage& b) {
  // Unequal sizes give one more than a same-size comparison can reach: 13 when a is 4 by 3.
  if (a.GetSize() != b.GetSize()) return a.GetWidth() * a.GetHeight() + 1;
  const unsigned char* p = a.GetData();
  const unsigned char* q = b.GetData();
  int differing = 0;
  // Pixel i holds bytes 3i to 3i + 2, and counts once however many differ.
  for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i)
    differing +=
        p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2];
  return differing;
}

}  // namespace galv::test
