// The model document: change batches and change records.
#include "document/galvwin_doc.h"
#include "document/undo_element.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"

namespace galv {

std::uint8_t CGalvwinDoc::StoredStatus() {
  CModelInfoSet* info = GetModelInfoSet();
  return info ? info->GetModified() : 0;
}

int CGalvwinDoc::BeginUpdate(CViewBase* sender, CViewBase* secondView, unsigned actionId) {
  if (m_nBatchDepth == 0) {
    m_pOpenBatch = std::make_unique<CKTRMultiAction>(sender, secondView, actionId);
    m_byPendingStatus = StoredStatus();
  }
  BatchLevel level;
  level.records = static_cast<std::size_t>(m_pOpenBatch->GetSize());
  level.pendingStatus = m_byPendingStatus;
  level.modified = IsModified();
  if (m_pDatabase && m_pDatabase->IsOpen()) {
    try {
      m_pDatabase->BeginTrans();
      level.transaction = true;
    } catch (const CDaoException& e) {
      // The batch goes on without its transaction: each change is then written at once.
      AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  m_batchLevels.push_back(level);
  return ++m_nBatchDepth;
}

int CGalvwinDoc::EndUpdate() {
  if (m_nBatchDepth == 0) return 0;
  const BatchLevel level = m_batchLevels.back();
  if (m_nBatchDepth > 1) {
    try {
      if (level.transaction && m_pDatabase) m_pDatabase->CommitTrans();
    } catch (const CDaoException& e) {
      AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
      return AbortUpdate();
    }
    m_batchLevels.pop_back();
    return --m_nBatchDepth;
  }

  try {
    if (m_pOpenBatch->GetSize() > 0) {
      const std::uint8_t stored = StoredStatus();
      if (m_byPendingStatus != stored) {
        if ((m_byPendingStatus & MODEL_STATUS_RESULTS_STALE) &&
            !(stored & MODEL_STATUS_RESULTS_STALE))
          m_pOpenBatch->AddAction(CHANGE_RESULTS_STALE, -1, -1);
        if (CModelInfoSet* info = GetModelInfoSet()) info->SetModified(m_byPendingStatus);
        SetModifiedFlag(true);
      }
    }
    if (level.transaction && m_pDatabase) m_pDatabase->CommitTrans();
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    return AbortUpdate();
  }
  m_batchLevels.pop_back();
  m_nBatchDepth = 0;
  std::unique_ptr<CKTRMultiAction> batch = std::move(m_pOpenBatch);
  m_byPendingStatus = 0;
  if (batch->GetSize() > 0) UpdateAllViews(nullptr, HINT_CHANGES, batch.get());
  return 0;
}

void CGalvwinDoc::RollBackLevel(const BatchLevel& level) {
  if (level.transaction && m_pDatabase && m_pDatabase->GetTransactionDepth() > 0) {
    try {
      m_pDatabase->Rollback();
    } catch (const CDaoException& e) {
      AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  if (m_pOpenBatch) m_pOpenBatch->Truncate(level.records);
  m_byPendingStatus = level.pendingStatus;
  SetModifiedFlag(level.modified);
}

void CGalvwinDoc::AbandonOutermostBatch() {
  m_pOpenBatch.reset();
  m_byPendingStatus = 0;
  // The rollback requeried every recordset, and the view that opened the batch may show a
  // change that is gone: every view redraws from the model.
  try {
    UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  } catch (...) {
    // Abandoning runs while an exception unwinds; a view's failure must not end the program.
  }
}

int CGalvwinDoc::AbortUpdate() {
  if (m_nBatchDepth == 0) return 0;
  const BatchLevel level = m_batchLevels.back();
  m_batchLevels.pop_back();
  --m_nBatchDepth;
  RollBackLevel(level);
  if (m_nBatchDepth == 0) AbandonOutermostBatch();
  return m_nBatchDepth;
}

CKTRAction* CGalvwinDoc::AddChange(int kind, int id1, int id2, int level, bool refreshAll) {
  if (!m_pOpenBatch) return nullptr;
  CKTRAction* record = m_pOpenBatch->AddAction(kind, id1, id2);
  if (refreshAll) m_pOpenBatch->m_nRefreshAll = 1;
  if (level >= 1) SetModifiedFlag(true);
  if (level >= 2) m_byPendingStatus |= MODEL_STATUS_RESULTS_STALE;
  if (level >= 4) m_byPendingStatus |= MODEL_STATUS_STRUCTURE_CHANGED;
  return record;
}

CKTRAction* CGalvwinDoc::RecordChange(int kind, int id1, int id2) {
  return RecordChange(kind, id1, id2, StatusBitsOfChange(kind));
}

CKTRAction* CGalvwinDoc::RecordChange(int kind, int id1, int id2, std::uint8_t statusBits) {
  if (!m_pOpenBatch) return nullptr;
  CKTRAction* record = m_pOpenBatch->AddAction(kind, id1, id2);
  m_pOpenBatch->m_nRefreshAll = 1;
  SetModifiedFlag(true);
  m_byPendingStatus |= statusBits;
  return record;
}

void CGalvwinDoc::SelectBranchInViews(int from, int to) {
  CKTRElement element(0, from, to);
  UpdateAllViews(nullptr, HINT_SELECT_BRANCH, &element);
}

}  // namespace galv
