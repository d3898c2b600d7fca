#pragma once
// The stored transit-time junction sequences ([OKARTTSequenceLists]): a library of sequences,
// each with a comment, replaced as a whole whenever the transit-time dialog is confirmed. Rows
// come back in the order they were written; [Row] is the position, the ids carry no meaning.
//
// Tests: tests/modeldb/sequence_list_set_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/model_recordset.h"

namespace galv {

class COKARSequenceListSet : public CModelRecordset {
 public:
  explicit COKARSequenceListSet(CDaoDatabase* pDatabase);

  // Appends every stored sequence and its comment, first row to last (nothing on an empty
  // table). True.
  bool GetLists(std::vector<std::string>& lists, std::vector<std::string>& comments);
  // Deletes every stored row, then writes lists[i] with comments[i] (empty where comments is
  // shorter) as row i + 1. True when a row was deleted or written; false when the table was
  // empty and lists is empty.
  bool SaveLists(const std::vector<std::string>& lists, const std::vector<std::string>& comments);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nSequenceID = 0;
  std::int32_t m_nRow = 0;
  std::string m_strSequenceList;
  std::string m_strComments;
};

}  // namespace galv
