#pragma once
// What a command may change of an open document, as numbers to compare before and after it: the
// changes its connection has made, whether it is modified, and a model's undo and redo counts.
#include <vector>

#include <sqlite3.h>

#include "document/galvwin_doc.h"
#include "fancurves/fanfile_doc.h"
#include "platform/dao/dao_database.h"

namespace galv::test {

// Appended to state.
inline void AppendDocumentState(CDocumentBase& document, std::vector<long long>& state) {
  CDaoDatabase* db = nullptr;
  long long undo = 0, redo = 0;
  if (auto* model = dynamic_cast<CGalvwinDoc*>(&document)) {
    db = model->GetDatabase();
    undo = model->GetUndoRedo()->GetUndoCount();
    redo = model->GetUndoRedo()->GetRedoCount();
  } else if (auto* curves = dynamic_cast<CFanfileDoc*>(&document)) {
    db = curves->GetDatabase();
  }
  state.push_back(db ? sqlite3_total_changes(db->Connection()) : -1);
  state.push_back(document.IsModified() ? 1 : 0);
  state.push_back(undo);
  state.push_back(redo);
}

}  // namespace galv::test
