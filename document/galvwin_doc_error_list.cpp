// The execution errors: the rows a simulation run writes from its reports, and the document's
// list of the last run's rows with the branches they name.
#include "document/error_list_window.h"
#include "document/execution_error_rows.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_run.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/error_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

long CGalvwinDoc::GetErrorCount() {
  CErrorSet* errors = Tables().GetErrorSet();
  return errors != nullptr ? errors->GetRecordCount() : 0;
}

void CGalvwinDoc::OnErrorList() {
  ErrorListContents contents;
  contents.count = static_cast<int>(GetErrorCount());
  if (contents.count > 0)
    Tables().GetErrorSet()->GetAllErrors(contents.texts);
  else
    contents.texts.push_back(LoadResString(IDS_NO_EXECUTION_ERRORS));
  ErrorListWindow().OpenErrorList(*this, contents);
}

int ExecutionErrorBranch(const SimulationOutcome& lastRun, ModelTables& tables, int row, int* from,
                         int* to) {
  if (row < 0) return -1;
  int position = row;
  if (HasIterationRow(lastRun.iterations) && position-- == 0) return -1;
  const CError* report = nullptr;
  for (const CError& candidate : lastRun.reports) {
    if (ErrorRowText(candidate.m_nKind) == 0) continue;
    if (position-- == 0) {
      report = &candidate;
      break;
    }
  }
  if (report == nullptr || report->m_nID == 0) return -1;
  if (from != nullptr) *from = report->m_nFrom;
  if (to != nullptr) *to = report->m_nTo;
  CBranchInputDataSet* branches = tables.GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  // The branch between the report's junctions (for a fan, the branch carrying it), as the
  // model stands now.
  return branches->FindBranchByJunctions(report->m_nFrom, report->m_nTo);
}

}  // namespace galv
