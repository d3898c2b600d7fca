#pragma once
// Files dropped on the main frame open as if chosen in the open dialog, once what was typed into
// the window in front is stored, as before any command.
//
// Cases: tests/ui/file_drop_test.cpp.
#include <wx/dnd.h>

namespace galv {

class CFileDropTarget : public wxFileDropTarget {
 public:
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};

}  // namespace galv
