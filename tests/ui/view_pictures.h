#pragma once
// What a drawing view shows, as the window tests look at it: the schematic's drawing of its client
// area, the 3-D view's frame read back from OpenGL (the window system's copy of a GL window shows
// it empty).
#include <string>

#include <wx/image.h>
#include <wx/window.h>

namespace galv::test {

// What the user sees of the view's drawing: the toolkit's drawing of the schematic's client area
// (its paint handler runs for it), without the scroll bars; the 3-D view's frame, drawn and read
// back from OpenGL.
wxImage SeenPicture(wxWindow& view);
// The same as the screen shows it (a page brought forward by its tab is drawn on the screen
// before the toolkit will draw it apart).
wxImage OnScreenPicture(wxWindow& view);
// A picture of the main frame saved as <name>.png (SaveSnapshot), with the 3-D view's frame read
// back from OpenGL set into it.
void SaveViewSnapshot(wxWindow& mainFrame, wxWindow& view, const std::string& name);

}  // namespace galv::test
