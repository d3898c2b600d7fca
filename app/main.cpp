#include <wx/app.h>

#include "app/galvwin_app.h"

wxIMPLEMENT_APP_NO_MAIN(galv::CGalvwinApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
