#pragma once
// The new model the open road makes before an import fills it: a working copy with every table
// of the current schema, the model-information row, the eight default branch codes, the default
// group and the default colour ranges. (Header only: the benchmarks use it too.)
#include "document/galvwin_doc.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/group_data_set.h"
#include "tests/support/model_files.h"

namespace galv::test {

inline bool MakeNewImportModel(CGalvwinDoc& doc) {
  if (!doc.CreateWorkingCopy({}, false) || !doc.OpenDatabase(doc.GetWorkingCopyPath(), true) ||
      !BuildCurrentModel(*doc.GetDatabase()))
    return false;
  CBranchCodeSet* codes = doc.GetBranchCodeSet();
  CGroupDataSet* groups = doc.GetGroupDataSet();
  CColorRangesSet* ranges = doc.GetColorRangesSet();
  return codes && groups && ranges && codes->CreateDefaultCodes() && groups->AddDefaultGroup() &&
         ranges->WriteDefaultRanges();
}

}  // namespace galv::test
