// The model document: the stored transit-time sequences and the entry-mode setting.
#include "document/galvwin_doc.h"
#include "document/schema/sequence_list_table.h"
#include "modeldb/sequence_list_set.h"

namespace galv {

COKARSequenceListSet* CGalvwinDoc::GetOKARSequenceListSet() {
  return GetSet<COKARSequenceListSet>();
}

bool CGalvwinDoc::CreateOKARSequenceListsTable() {
  return m_pDatabase && m_pDatabase->IsOpen() && galv::CreateOKARSequenceListsTable(*m_pDatabase);
}

bool CGalvwinDoc::GetTTEntryMode() {
  std::string value;
  return GetMiscString("TTEntryMode", value, nullptr) && value == "1";
}

}  // namespace galv
