/*
 * Keeps named text values as table rows: GetItem and SetItem use FindItem to make the matching row
 * current, then read or edit its value, and fall back to AddItem when the caller allows a missing
 * name to be added.
 */
#include "modeldb/misc_data_set.h"

namespace galv {

CMiscDataSet::CMiscDataSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "MiscData") {
  Column("Item Name", m_strItemName);
  Column("Item Value", m_strItemValue);
}

bool CMiscDataSet::FindItem(std::string_view name) {
  if (name.empty()) return false;
  // Repeated access to one item skips the search; the name must also belong to a live record.
  if (m_strItemName == name && IsOnLiveRecord()) return true;
  if (!IsOpen()) return false;
  return FindFirstEqual("Item Name", name);
}

bool CMiscDataSet::AddItem(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  AddRecord([&] {
    m_strItemName = std::string(name);
    m_strItemValue = std::string(value);
  });
  return true;
}

bool CMiscDataSet::GetItem(std::string_view name, std::string& value,
                           const std::string* defaultValue) {
  if (FindItem(name)) {
    value = m_strItemValue;
    return true;
  }
  if (defaultValue == nullptr || name.empty()) return false;
  // Reading with a default stores that default as a new row.
  const bool added = AddItem(name, *defaultValue);
  value = *defaultValue;
  return added;
}

bool CMiscDataSet::SetItem(std::string_view name, std::string_view value, bool addIfMissing) {
  if (FindItem(name)) {
    if (m_strItemValue == value) return false;
    Edit();
    m_strItemValue = std::string(value);
    Update();
    return true;
  }
  if (!addIfMissing || name.empty()) return false;
  return AddItem(name, value);
}

}  // namespace galv
