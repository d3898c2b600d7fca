#include "document/branch_flag_set.h"

namespace galv {

CBranchFlagSet::CBranchFlagSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "BranchData") {
  Column("BranchID", m_nBranchID).Flags(kColumnKey);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Flag", m_nFlag);
}

bool CBranchFlagSet::Locate(std::int32_t branchId) {
  // A branch added through the branch table's recordset since this set was taken is found
  // after a requery.
  if (!FindByKey(branchId) && !(Rescan() && FindByKey(branchId))) return false;
  // The row is read afresh: the branch table's own recordset may have changed it meanwhile.
  SetBookmark(GetBookmark());
  return true;
}

bool CBranchFlagSet::GetBranch(std::int32_t branchId, std::int32_t& from, std::int32_t& to,
                               std::int32_t& flag) {
  if (!Locate(branchId)) return false;
  from = m_nFrom;
  to = m_nTo;
  flag = m_nFlag;
  return true;
}

bool CBranchFlagSet::SetBits(std::int32_t branchId, std::int32_t bits, bool set) {
  if (!Locate(branchId)) return false;
  SetMember(branchId, m_nFlag, set ? (m_nFlag | bits) : (m_nFlag & ~bits));
  return true;
}

}  // namespace galv
