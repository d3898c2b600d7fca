// The model document: the branch template table.
#include "document/galvwin_doc.h"
#include "modeldb/branch_template_data_set.h"

namespace galv {

CBranchTemplateDataSet* CGalvwinDoc::GetBranchTemplateDataSet() {
  return GetSet<CBranchTemplateDataSet>(
      [this](CBranchTemplateDataSet&) { UpdateTemplateBranchCodeLists(); });
}

}  // namespace galv
