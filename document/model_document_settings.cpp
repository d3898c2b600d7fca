// The model document: typed access to the model's named settings.
#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/misc_data_set.h"
#include "platform/dao/dao.h"
#include "platform/dao/default_stores.h"
#include "platform/dao/fault_reports.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

std::string IntText(std::int32_t value) { return StringPrintf("%d", value); }
// Small values are lost in the text: 0.0000004 becomes "0.000000" and reads back as 0.
std::string DoubleText(double value) { return FormatFixed(value, 6); }

}  // namespace

bool ModelDocument::SetMiscString(std::string_view name, std::string_view value,
                                  bool addIfMissing) {
  if (name.empty()) return false;
  // Runs before the stored text is compared or replaced, so that a pending item is not overtaken
  // by this write.
  OnMiscItemUse(name);
  CMiscDataSet* set = Tables().GetMiscDataSet();
  if (set == nullptr) return false;
  bool changed = false;
  try {
    changed = set->SetItem(name, value, addIfMissing);
  } catch (const CDaoException& e) {
    // Drops the edit the failed write may have left open on the shared recordset, before the fault
    // is reported.
    set->CancelUpdate();
    ReportDatabaseFault(e);
    return false;
  }
  if (changed) SetModifiedFlag(true);
  // False is not only failure: writing 5 over a stored "5" also answers false and leaves the
  // modified flag alone.
  return changed;
}

bool ModelDocument::SetMiscInt(std::string_view name, int value, bool addIfMissing) {
  return SetMiscString(name, IntText(value), addIfMissing);
}

bool ModelDocument::SetMiscLong(std::string_view name, std::int32_t value, bool addIfMissing) {
  // Takes the same text form as SetMiscInt, so an item written through one can be read through the
  // other.
  return SetMiscString(name, IntText(value), addIfMissing);
}

bool ModelDocument::SetMiscDouble(std::string_view name, double value, bool addIfMissing) {
  return SetMiscString(name, DoubleText(value), addIfMissing);
}

bool ModelDocument::GetMiscText(std::string_view name, std::string& text,
                                const std::string* defaultText) {
  if (name.empty()) return false;
  OnMiscItemUse(name);
  CMiscDataSet* set = Tables().GetMiscDataSet();
  if (set == nullptr) return false;
  try {
    // Without a default, or when nothing has to wait, a single GetItem does the whole work, adding
    // a missing item if a default is given.
    if (defaultText == nullptr || !DefaultStoresWaiting())
      return set->GetItem(name, text, defaultText);
    // While the stores of defaults wait: the default is the answer, and is stored later.
    if (set->GetItem(name, text, nullptr)) return true;
    text = *defaultText;
    // The lambda copies the name and the default, since the caller's view and pointer may be gone
    // when it runs. It then comes back through GetMiscText with the default, so an item stored in
    // the meantime keeps its value.
    StoreDefaultLater("MiscData " + std::string(name),
                      [this, item = std::string(name), value = *defaultText] {
                        std::string stored;
                        return GetMiscText(item, stored, &value);
                      });
    return true;
  } catch (const CDaoException& e) {
    set->CancelUpdate();
    ReportDatabaseFault(e);
    return false;
  }
}

template <class T, class Format, class Parse>
bool ModelDocument::GetMiscNumber(std::string_view name, T& value, bool addDefault, Format format,
                                  Parse parse) {
  // Formatted before the read, while value still holds the caller's number. A default takes the
  // same road through text as a stored item: 1.23456789 becomes "1.234568", and value ends as
  // 1.234568 even if the item was missing. When the read fails, value is left untouched.
  const std::string defaultText = format(value);
  std::string text;
  if (!GetMiscText(name, text, addDefault ? &defaultText : nullptr)) return false;
  value = parse(text);
  return true;
}

bool ModelDocument::GetMiscString(std::string_view name, std::string& value,
                                  const std::string* defaultValue) {
  return GetMiscText(name, value, defaultValue);
}

bool ModelDocument::GetMiscInt(std::string_view name, int& value, bool addDefault) {
  return GetMiscNumber(name, value, addDefault, IntText, Atoi);
}

bool ModelDocument::GetMiscLong(std::string_view name, std::int32_t& value, bool addDefault) {
  return GetMiscNumber(name, value, addDefault, IntText, Atol);
}

bool ModelDocument::GetMiscDouble(std::string_view name, double& value, bool addDefault) {
  return GetMiscNumber(name, value, addDefault, DoubleText, Atof);
}

}  // namespace galv
