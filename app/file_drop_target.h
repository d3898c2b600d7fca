#pragma once
// Files dropped on the main frame open as if chosen in the open dialog.
#include <wx/dnd.h>

namespace galv {

class CFileDropTarget : public wxFileDropTarget {
 public:
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};

}  // namespace galv
