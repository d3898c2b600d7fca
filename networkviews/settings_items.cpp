/*
 * Reads view settings through the document's typed getters, the caller's variable serving as both
 * default and result.
 */
#include "networkviews/settings_items.h"

#include <string>

#include "document/model_document.h"
#include "platform/text/number_text.h"

namespace galv {

void ReadIntItem(ModelDocument& doc, const char* name, int& value) {
  doc.GetMiscInt(name, value, true);
}

void ReadLongItem(ModelDocument& doc, const char* name, std::int32_t& value) {
  doc.GetMiscLong(name, value, true);
}

void ReadByteItem(ModelDocument& doc, const char* name, std::uint8_t& value) {
  // Goes through an int because the getter fills one; only the low byte is kept, so a stored 300
  // gives 44.
  int stored = value;
  doc.GetMiscInt(name, stored, true);
  value = static_cast<std::uint8_t>(stored & 0xFF);
}

std::uint8_t ReadColorCodeItem(ModelDocument& doc, const char* name, std::string& text) {
  doc.GetMiscString(name, text, nullptr);
  return static_cast<std::uint8_t>(Atoi(text) & 0xFF);
}

}  // namespace galv
