#pragma once
// The document's narrow access to the branches for the fan and fixed-quantity operations: a
// branch's junctions and its [Flag] bits (BRANCH_FLAG_FAN, BRANCH_FLAG_FIXED_QUANTITY,
// BRANCH_FLAG_FIXED_QUANTITY_IR), which must stay in step with the fan and fixed-quantity rows.
// It binds only [BranchID], [From], [To] and [Flag] of [BranchData].
#include <cstdint>

#include "modeldb/model_recordset.h"

namespace galv {

class CBranchFlagSet : public CModelRecordset {
 public:
  explicit CBranchFlagSet(CDaoDatabase* pDatabase);

  // The branch's junctions and flag; false when there is no such branch.
  bool GetBranch(std::int32_t branchId, std::int32_t& from, std::int32_t& to, std::int32_t& flag);
  // Sets (set) or clears the bits; false when there is no such branch. Writes only a change.
  bool SetBits(std::int32_t branchId, std::int32_t bits, bool set);

  std::int32_t m_nBranchID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nFlag = 0;

 private:
  // Makes the branch current, read afresh from the table.
  bool Locate(std::int32_t branchId);
};

}  // namespace galv
