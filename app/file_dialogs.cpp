/*
 * Runs wxWidgets' modal open and save dialogs and hands the chosen name back through the caller's
 * path, which stays untouched when the user cancels.
 */
#include "app/file_dialogs.h"

#include <wx/app.h>
#include <wx/filedlg.h>

namespace galv {

namespace {
// The open dialog's kinds of file, model files first.
const char* const kOpenFilter =
    "GalvPC-Pro Files (*.gmd)|*.gmd|GalvPC-Pro Fan Curve Files (*.fdb)|*.fdb|All Files (*.*)|*";
}  // namespace

// "mine" with ".gmd" becomes "mine.gmd"; "mine.v2" stays as it is, since ".v2" already counts as
// an extension, and an empty path stays empty.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const std::string& extension) {
  if (!path.empty() && !path.has_extension()) path += extension;
  return path;
}

bool CWxFileDialogs::AskOpenPath(std::filesystem::path& path) {
  wxFileDialog dialog(nullptr, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString,
                      kOpenFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = std::filesystem::path(dialog.GetPath().utf8_string());
  return true;
}

bool CWxFileDialogs::AskSavePath(std::filesystem::path& path, const std::string& filter,
                                 const std::string& extension) {
  // wxWidgets wants caption and pattern split by a bar: "GalvPC 2009 Files (*.gmd)" with ".gmd"
  // gives "GalvPC 2009 Files (*.gmd)|*.gmd".
  const wxString pattern = wxString::FromUTF8(filter + "|*" + extension);
  // An empty path yields an empty folder and name, so an untitled document starts without a
  // suggestion.
  wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFileSelectorPromptStr,
                      wxString::FromUTF8(path.parent_path().string()),
                      wxString::FromUTF8(path.filename().string()), pattern,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = WithDefaultExtension(std::filesystem::path(dialog.GetPath().utf8_string()), extension);
  return true;
}

}  // namespace galv
