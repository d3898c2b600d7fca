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

}  // namespace galv::test
