/*
 * Builds a column description from the given values, leaving members such as size and position at
 * their defaults.
 */
#include "platform/dao/dao_field_info.h"

namespace galv {

CDaoFieldInfo MakeFieldInfo(std::string_view name, short type, bool required,
                            std::string_view defaultValue, long attributes) {
  CDaoFieldInfo info;
  info.m_strName = std::string(name);
  info.m_nType = type;
  // An AutoNumber dbLong column gets 0x20 | 0x10 = 0x30.
  info.m_lAttributes = dbUpdatableField | attributes;
  const bool text = type == dbText || type == dbMemo;
  if (text) info.m_lAttributes |= dbVariableField;
  info.m_bRequired = required;
  info.m_bAllowZeroLength = text;
  info.m_strDefaultValue = std::string(defaultValue);
  return info;
}

}  // namespace galv
