/*
 * Writes and reads the list of run problems, cutting each message to the column's length before it
 * is stored.
 */
#include "modeldb/error_set.h"

#include "modeldb/table_rows.h"

namespace galv {

namespace {

// The text cut to at most `limit` bytes without splitting a UTF-8 character.
std::string_view CutToLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  // Steps back while the first byte cut off is a continuation byte (10xxxxxx). A two-byte
  // character at bytes 254 and 255 with limit 255 moves the end to 254, dropping it whole.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

CErrorSet::CErrorSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "ExecutionErrors") {
  Column("Error Code", m_nErrorCode);
  Column("Error", m_strError);
}

bool CErrorSet::DeleteAll() { return DeleteAllRecords(*this); }

bool CErrorSet::AddError(std::int32_t code, std::string_view text) {
  AddRecord([&] {
    m_nErrorCode = code;
    m_strError = std::string(CutToLength(text, kMaxTextLength));
  });
  return true;
}

bool CErrorSet::GetAllErrors(std::vector<std::string>& texts) {
  if (IsEmptySet()) {
    texts.clear();
    return true;
  }
  ForEachRecord([&] { texts.push_back(m_strError); });
  return true;
}

}  // namespace galv
