/*
 * Builds a table of sixteen colours from fixed values and names loaded from the string resources,
 * then answers lookups by index or by name. InitColorTable must run first: until then the table is
 * empty and a lookup gives its not-found answer. Single lookups go through two linear searches,
 * Find and FindByName.
 */
#include "windowkit/color_table.h"

#include "windowkit/windowkit_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {
struct ColorDefinition {
  COLORREF color;
  unsigned nameId;
};
// In index order; silver's and grey's names are the second and the first string.
constexpr ColorDefinition kColors[CColorTable::kCount] = {
    {0x000000, IDS_COLOR_BLACK},  {0xC0C0C0, IDS_COLOR_SILVER},  {0x808080, IDS_COLOR_GREY},
    {0x0000FF, IDS_COLOR_RED},    {0x000080, IDS_COLOR_MAROON},  {0x00FF00, IDS_COLOR_LIME},
    {0x008000, IDS_COLOR_GREEN},  {0xFF0000, IDS_COLOR_BLUE},    {0x800000, IDS_COLOR_NAVY},
    {0x00FFFF, IDS_COLOR_YELLOW}, {0x008080, IDS_COLOR_OLIVE},   {0xFFFF00, IDS_COLOR_CYAN},
    {0x808000, IDS_COLOR_TEAL},   {0xFF00FF, IDS_COLOR_MAGENTA}, {0x800080, IDS_COLOR_PURPLE},
    {0xFFFFFF, IDS_COLOR_WHITE},
};
}  // namespace

void CColorTable::InitColorTable() {
  // Emptied first, so that a second call rebuilds the table instead of doubling it.
  entries_.clear();
  std::string name;
  for (int i = 0; i < kCount; ++i) {
    const std::string loaded = LoadResString(kColors[i].nameId);
    // The name is kept from one turn to the next for a string that is missing: without the string
    // of index 2, entry 2 takes entry 1's name, and FindByName answers entry 1 for it.
    if (!loaded.empty()) name = loaded;
    entries_.push_back({static_cast<std::uint8_t>(i), kColors[i].color, name});
  }
}

const CColorTable::Entry* CColorTable::Find(std::uint32_t index) const {
  // The low byte is the index.
  const auto low = static_cast<std::uint8_t>(index & 0xFF);
  for (const Entry& entry : entries_)
    if (entry.index == low) return &entry;
  return nullptr;
}

const CColorTable::Entry* CColorTable::FindByName(const std::string& name) const {
  for (const Entry& entry : entries_)
    if (entry.name == name) return &entry;
  return nullptr;
}

COLORREF CColorTable::GetColorRef(std::uint32_t indexOrColor) const {
  const Entry* entry = Find(indexOrColor);
  // 0x0000FF has the low byte 255, matches no entry and comes back as it is; 0xFF0000 has the low
  // byte 0 and gives entry 0, black.
  return entry ? entry->color : indexOrColor;
}

std::string CColorTable::GetColorName(std::uint32_t index) const {
  const Entry* entry = Find(index);
  return entry ? entry->name : std::string();
}

int CColorTable::GetColorIndex(const std::string& name) const {
  const Entry* entry = FindByName(name);
  // Black's own name gives 0 too, so the answer alone does not tell it from an unknown name.
  return entry ? entry->index : 0;
}

COLORREF CColorTable::GetColorRefByName(const std::string& name) const {
  const Entry* entry = FindByName(name);
  return entry ? entry->color : 0;
}

std::vector<std::string> CColorTable::GetColorNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

std::string CColorTable::GetColorNameList() const {
  std::string list;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i > 0) list += '\n';
    list += entries_[i].name;
  }
  return list;
}

}  // namespace galv
