#include "modeldb/sequence_list_set.h"

namespace galv {

COKARSequenceListSet::COKARSequenceListSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "OKARTTSequenceLists") {
  Column("SequenceID", m_nSequenceID).Flags(kColumnKey);
  // The position, written by SaveLists; not the display order of a grid.
  Column("Row", m_nRow);
  Column("Sequence List", m_strSequenceList);
  Column("Comments", m_strComments);
}

bool COKARSequenceListSet::GetLists(std::vector<std::string>& lists,
                                    std::vector<std::string>& comments) {
  ForEachRecord([&] {
    lists.push_back(m_strSequenceList);
    comments.push_back(m_strComments);
  });
  return true;
}

bool COKARSequenceListSet::SaveLists(const std::vector<std::string>& lists,
                                     const std::vector<std::string>& comments) {
  bool changed = false;
  // A fresh scan: every stored row goes, also one added since the set last took its rows.
  Rescan();
  ForEachRecord([&] {
    Delete();
    changed = true;
  });
  for (size_t i = 0; i < lists.size(); ++i) {
    AddRecord([&] {
      m_nRow = static_cast<std::int32_t>(i + 1);
      m_strSequenceList = lists[i];
      m_strComments = i < comments.size() ? comments[i] : std::string();
    });
    changed = true;
  }
  return changed;
}

}  // namespace galv
