#include <cstdlib>

#include <wx/app.h>

#include "app/galvwin_app.h"
#include "platform/fs/file_size_signal.h"

wxIMPLEMENT_APP_NO_MAIN(galv::CGalvwinApp);

int main(int argc, char** argv) {
  galv::IgnoreFileSizeLimitSignal();
  // The three-dimensional view's OpenGL runs through GLX: the toolkit talks to an X server
  // (directly, or through the desktop's X compatibility).
  setenv("GDK_BACKEND", "x11", 1);
  return wxEntry(argc, argv);
}
