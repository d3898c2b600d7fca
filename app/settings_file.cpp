#include "app/settings_file.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include "app/app_strings.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/replace_file.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The system's description of an error, cut to what a message shows.
constexpr std::size_t kSystemReasonLength = 255;

// The file's bytes into bytes: true when it was read whole or when there is no file at the name
// (nor at the end of the link there); false with the reason in error otherwise. The file is
// opened only when it is a regular file within the limit, and then without waiting.
bool ReadTheFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  bytes.clear();
  error.clear();
  RegularFile in(file, kMaxSettingsFileBytes);
  if (!in.IsOpen()) {
    if (in.Refusal() == FileRefusal::kCannotOpen && in.Error() == ENOENT) return true;
    error = in.ReasonText();
    return false;
  }
  if (in.ReadAll(bytes)) return true;
  error = in.ReasonText();
  return false;
}

// A stream over a temporary, for the base class's constructor.
wxInputStream& AsStream(wxMemoryInputStream&& stream) { return stream; }

// Every entry of the config, by absolute name, with its text as written (no variables expanded).
void CollectEntries(wxFileConfig& config, const wxString& group,
                    std::map<wxString, wxString>& entries) {
  config.SetPath(group.empty() ? wxString("/") : group);
  std::vector<wxString> names, groups;
  wxString name;
  long index = 0;
  for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index))
    names.push_back(name);
  for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
    groups.push_back(name);
  for (const wxString& entry : names) {
    wxString value;
    config.Read(entry, &value);
    entries[group + "/" + entry] = value;
  }
  for (const wxString& sub : groups) CollectEntries(config, group + "/" + sub, entries);
}

// The config's entries, its current path kept.
std::map<wxString, wxString> AllEntries(wxFileConfig& config) {
  const wxString path = config.GetPath();
  const bool expand = config.IsExpandingEnvVars();
  config.SetExpandEnvVars(false);
  std::map<wxString, wxString> entries;
  CollectEntries(config, wxString(), entries);
  config.SetExpandEnvVars(expand);
  config.SetPath(path.empty() ? wxString("/") : path);
  return entries;
}

}  // namespace

SettingsFile::SettingsFile(const wxString& appName, const std::filesystem::path& file)
    : SettingsFile(appName, file, [&file] {
        FileText text;
        ReadTheFile(file, text.bytes, text.error);
        return text;
      }()) {}

// The base class reads the bytes read here, never the file itself: it would open whatever is at
// the name (and wait for ever on a FIFO), and write its own copy over a link at the name.
SettingsFile::SettingsFile(const wxString& appName, const std::filesystem::path& file,
                           const FileText& text)
    : wxFileConfig(AsStream(wxMemoryInputStream(text.bytes.data(), text.bytes.size()))),
      file_(file),
      readError_(text.error) {
  SetAppName(appName);
}

SettingsFile::~SettingsFile() {
  Flush();
  // Written above when there was anything to write: the base class must not write its own copy
  // over the merged one.
  DisableAutoSave();
}

wxString SettingsFile::FullKey(const wxString& key) const {
  std::vector<wxString> parts;
  const wxString path = key.StartsWith("/") ? key : GetPath() + "/" + key;
  wxStringTokenizer tokens(path, "/");
  while (tokens.HasMoreTokens()) {
    const wxString part = tokens.GetNextToken();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  wxString full;
  for (const wxString& part : parts) full += "/" + part;
  return full.empty() ? wxString("/") : full;
}

bool SettingsFile::Changed(const wxString& fullKey) const {
  if (changedEntries_.count(fullKey) != 0) return true;
  for (const wxString& group : changedGroups_)
    if (group == "/" || fullKey.StartsWith(group + "/")) return true;
  return false;
}

void SettingsFile::MergeTheFile(const std::string& bytes) {
  std::map<wxString, wxString> onDisk;
  {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxFileConfig file(in);
    onDisk = AllEntries(file);
  }
  // 1. What the file holds of the entries the program left alone is taken as it is there.
  const std::map<wxString, wxString> held = AllEntries(*this);
  for (const auto& [key, value] : onDisk) {
    if (Changed(key)) continue;
    const auto found = held.find(key);
    if (found == held.end() || found->second != value) wxFileConfig::DoWriteString(key, value);
  }
  // 2. Those the file no longer has are gone.
  for (const auto& [key, value] : held)
    if (onDisk.count(key) == 0 && !Changed(key)) wxFileConfig::DeleteEntry(key, true);
}

// 1. The file as it is now, when it is one the program may write over (else nothing is written
//    and the changes wait for the next Flush).
// 2. Its entries the program left alone taken into the settings held.
// 3. The whole text, when it is within the limit the file is read under, written beside the
//    file the name leads to and renamed over it.
bool SettingsFile::Flush(bool) {
  if (changedEntries_.empty() && changedGroups_.empty()) return true;
  std::string bytes;
  if (!ReadTheFile(file_, bytes, writeError_)) return false;
  MergeTheFile(bytes);
  wxMemoryOutputStream out;
  Save(out);
  bytes.assign(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  // The limit the file is read under holds for what the program writes: a file it could not read
  // at its next start is never written.
  if (bytes.size() > kMaxSettingsFileBytes) {
    writeError_ = FormatString2(LoadResString(IDS_SETTINGS_TOO_LARGE),
                                FormatInt(static_cast<long long>(bytes.size())),
                                FormatInt(static_cast<long long>(kMaxSettingsFileBytes)));
    return false;
  }
  if (const int error = ReplaceFileContents(file_, bytes); error != 0) {
    writeError_ = std::strerror(error);
    if (writeError_.size() > kSystemReasonLength) writeError_.resize(kSystemReasonLength);
    return false;
  }
  writeError_.clear();
  changedEntries_.clear();
  changedGroups_.clear();
  return true;
}

bool SettingsFile::RenameEntry(const wxString& oldName, const wxString& newName) {
  changedEntries_.insert(FullKey(oldName));
  changedEntries_.insert(FullKey(newName));
  return wxFileConfig::RenameEntry(oldName, newName);
}

bool SettingsFile::RenameGroup(const wxString& oldName, const wxString& newName) {
  changedGroups_.insert(FullKey(oldName));
  changedGroups_.insert(FullKey(newName));
  return wxFileConfig::RenameGroup(oldName, newName);
}

bool SettingsFile::DeleteEntry(const wxString& key, bool groupIfEmptyAlso) {
  changedEntries_.insert(FullKey(key));
  return wxFileConfig::DeleteEntry(key, groupIfEmptyAlso);
}

bool SettingsFile::DeleteGroup(const wxString& key) {
  changedGroups_.insert(FullKey(key));
  return wxFileConfig::DeleteGroup(key);
}

bool SettingsFile::DeleteAll() {
  changedGroups_.insert("/");
  return wxFileConfig::DeleteAll();
}

bool SettingsFile::DoWriteString(const wxString& key, const wxString& value) {
  changedEntries_.insert(FullKey(key));
  return wxFileConfig::DoWriteString(key, value);
}

bool SettingsFile::DoWriteLong(const wxString& key, long value) {
  changedEntries_.insert(FullKey(key));
  return wxFileConfig::DoWriteLong(key, value);
}

bool SettingsFile::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) {
  changedEntries_.insert(FullKey(key));
  return wxFileConfig::DoWriteBinary(key, buffer);
}

}  // namespace galv
