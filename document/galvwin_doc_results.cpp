// The model document: the result tables of the last simulation run.
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_results_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_text.h"

namespace galv {

void CGalvwinDoc::FollowBranchKey(std::int32_t oldKey, std::int32_t newKey) {
  if (oldKey <= 0 || oldKey == newKey || !m_pDatabase || !m_pDatabase->IsOpen()) return;
  struct Follower {
    const char* table;
    CModelRecordset* (*recordset)(CGalvwinDoc&);
  };
  static const Follower kFollowers[] = {
      {"BranchResults",
       [](CGalvwinDoc& doc) -> CModelRecordset* { return doc.Tables().GetBranchResultsSet(); }},
      {"Contaminants",
       [](CGalvwinDoc& doc) -> CModelRecordset* { return doc.Tables().GetContaminantsDataSet(); }},
      {"Sorvanta Contaminants",
       [](CGalvwinDoc& doc) -> CModelRecordset* {
         return doc.Tables().GetSRContaminantsDataSet();
       }},
  };
  for (const Follower& follower : kFollowers) {
    if (!m_pDatabase->TableExists(follower.table)) continue;
    m_pDatabase->Execute("UPDATE " + QuoteIdentifier(follower.table) + " SET BranchID = " +
                         FormatInt(newKey) + " WHERE BranchID = " + FormatInt(oldKey));
    if (m_pDatabase->GetRecordsAffected() == 0) continue;
    // The recordset's rows are the same rows (the key is not their row id): only its current
    // record, which may be one of them, is read anew under its new key. Each branch an Undo
    // brings back used to take every row of the results again.
    if (CModelRecordset* recordset = follower.recordset(*this)) recordset->ReadCurrentAgain();
  }
}

}  // namespace galv
