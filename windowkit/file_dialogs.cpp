/*
 * Asks the user for file paths through the toolkit's modal file dialogs: one to open, one to save,
 * and one set up by a prompt that can do either. Each writes the caller's path only when a choice
 * is confirmed; after a cancel it returns false and the path is as it was. Both ways of saving
 * complete the chosen name through WithDefaultExtension.
 */
#include "windowkit/file_dialogs.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "windowkit/accept_at_once.h"

namespace galv {

namespace {
// The open dialog's kinds of file, model files first.
const char* const kOpenFilter =
    "GalvPC-Pro Files (*.gmd)|*.gmd|GalvPC-Pro Fan Curve Files (*.fdb)|*.fdb|All Files (*.*)|*";
}  // namespace

// The extension carries its own dot, since it is appended as it stands: "plan" with ".gmd" becomes
// "plan.gmd". Whatever follows a name's last dot counts as an extension, so "plan.v2" stays as it
// is.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const std::string& extension) {
  if (!path.empty() && !path.has_extension()) path += extension;
  return path;
}

bool CWxFileDialogs::AskOpenPath(std::filesystem::path& path) {
  wxFileDialog dialog(nullptr, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, kOpenFilter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  AcceptAtOnceWhenActivated(dialog);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = std::filesystem::path(dialog.GetPath().utf8_string());
  return true;
}

bool CWxFileDialogs::AskSavePath(std::filesystem::path& path, const std::string& filter,
                                 const std::string& extension) {
  // The filter is only the description here; the pattern is made from the extension, as in
  // "Models|*.gmd" from "Models" and ".gmd".
  const wxString pattern = wxString::FromUTF8(filter + "|*" + extension);
  wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFileSelectorPromptStr,
                      wxString::FromUTF8(path.parent_path().string()),
                      wxString::FromUTF8(path.filename().string()), pattern,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  AcceptAtOnceWhenActivated(dialog);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = WithDefaultExtension(std::filesystem::path(dialog.GetPath().utf8_string()), extension);
  return true;
}

}  // namespace galv

namespace galv {

bool CWxFileDialogs::AskFilePath(const FilePrompt& prompt, std::filesystem::path& path) {
  // Saving into a file that exists adds to it unless it is written anew: the question is asked
  // below, after the extension is in place.
  const long style = prompt.save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
  // No window of the application may be active; the top window then stands in as the parent.
  wxWindow* parent = wxGetActiveWindow();
  if (parent == nullptr && wxTheApp) parent = wxTheApp->GetTopWindow();
  wxFileDialog dialog(parent, wxString::FromUTF8(prompt.title), wxEmptyString, wxEmptyString,
                      wxString::FromUTF8(prompt.filter), style);
  AcceptAtOnceWhenActivated(dialog);
  // A question answered No shows the same dialog again for another name; Cancel is the way out
  // without a path.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return false;
    std::filesystem::path chosen(dialog.GetPath().utf8_string());
    if (!prompt.save) {
      path = chosen;
      return true;
    }
    chosen = WithDefaultExtension(chosen, prompt.extension);
    // With an error code the check does not throw: a path that cannot be examined counts as one
    // that does not exist.
    std::error_code ec;
    const bool exists = std::filesystem::exists(chosen, ec);
    // The question, when there is one: replacing a file written anew, making one added to.
    const char* question = nullptr;
    if (prompt.confirmReplace && exists)
      question = "%s already exists.\nDo you want to replace it?";
    if (!prompt.confirmReplace && !exists)
      question = "%s does not exist.\nDo you want to create it?";
    // Adding to a file that exists, or writing anew one that does not, needs no question and is
    // accepted at once.
    if (question == nullptr ||
        wxMessageBox(wxString::Format(question, wxString::FromUTF8(chosen.string())),
                     dialog.GetTitle(), wxYES_NO | wxICON_QUESTION, &dialog) == wxYES) {
      path = chosen;
      return true;
    }
  }
}

}  // namespace galv
