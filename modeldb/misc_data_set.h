#pragma once
// The named settings of a model ([MiscData]): one text value per item name. The document's typed
// settings accessors and the fan-curve file document use these operations.
#include <string>
#include <string_view>

#include "modeldb/model_recordset.h"

namespace galv {

class CMiscDataSet : public CModelRecordset {
 public:
  explicit CMiscDataSet(CDaoDatabase* pDatabase);

  // Makes the item of that name current. An empty name answers false. When the current record
  // is live and already has the name (exact comparison) it answers true without searching;
  // otherwise it searches by name (the name is bound, never spliced into the criterion).
  bool FindItem(std::string_view name);
  // Adds an item; false for an empty name.
  bool AddItem(std::string_view name, std::string_view value);
  // Found: value := the item's value, true. Not found: with a default and a non-empty name the
  // item is added with the default and value := the default (the answer is AddItem's);
  // otherwise false and value is left as it was.
  bool GetItem(std::string_view name, std::string& value, const std::string* defaultValue);
  // Found: writes the value when it differs from the stored one (exact comparison) and answers
  // true; false when equal. Not found: with addIfMissing and a non-empty name the item is added
  // (true); otherwise false.
  bool SetItem(std::string_view name, std::string_view value, bool addIfMissing);

  std::string m_strItemName;
  std::string m_strItemValue;
};

}  // namespace galv
