#include <wx/app.h>

#include "app/galvwin_app.h"
#include "platform/fs/file_size_signal.h"

wxIMPLEMENT_APP_NO_MAIN(galv::CGalvwinApp);

int main(int argc, char** argv) {
  galv::IgnoreFileSizeLimitSignal();
  return wxEntry(argc, argv);
}
