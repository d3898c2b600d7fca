// The model side's text (UTF-8 in std::string) as the toolkit's strings and back.
#pragma once

#include <string>

#include <wx/string.h>

namespace galv {

inline wxString ToWx(const std::string& text) { return wxString::FromUTF8(text); }
inline std::string FromWx(const wxString& text) { return text.utf8_string(); }

}  // namespace galv
