/*
 * Each picture is chosen by the view's run-time type: a CVisualWindow hands over its own frame
 * through ReadPicture, and any other window is pictured by the toolkit or the screen and cut to
 * its client area.
 */
#include "tests/ui/view_pictures.h"

#include "tests/ui/wx_test_support.h"
#include "view3d/ui/view3d_window.h"

namespace galv::test {

namespace {

wxImage ClientPart(wxWindow& window, const wxImage& picture) {
  const wxRect client(window.GetClientSize());
  // A picture that failed or is smaller than the client area comes back uncut, since GetSubImage
  // needs a rectangle inside the image: for a 300x200 client area, 317x217 is cut to 300x200, but
  // 280x200 is returned whole.
  if (!picture.IsOk() || !wxRect(picture.GetSize()).Contains(client)) return picture;
  return picture.GetSubImage(client);
}

}  // namespace

wxImage SeenPicture(wxWindow& view) {
  if (auto* visual = dynamic_cast<ui::CVisualWindow*>(&view)) return visual->ReadPicture();
  return ClientPart(view, DrawnImage(&view));
}

wxImage OnScreenPicture(wxWindow& view) {
  if (auto* visual = dynamic_cast<ui::CVisualWindow*>(&view)) return visual->ReadPicture();
  return ClientPart(view, ScreenImage(&view));
}

void SaveViewSnapshot(wxWindow& mainFrame, wxWindow& view, const std::string& name) {
  if (auto* visual = dynamic_cast<ui::CVisualWindow*>(&view)) {
    const wxImage picture = visual->ReadPicture();
    // The inset holds the address of the local picture, so it is valid only until this block ends.
    SaveSnapshot(&mainFrame, name, SnapshotInset{visual, &picture});
    return;
  }
  SaveSnapshot(&mainFrame, name);
}

}  // namespace galv::test
