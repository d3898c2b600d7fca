#pragma once
// A small document/view arrangement: a document keeps its attached views, its path and title
// and a modified flag, and announces changes to every view but the sender.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/docview/object.h"

namespace galv {

class CDocumentBase;

class CViewBase {
 public:
  virtual ~CViewBase();

  // Called by the document's UpdateAllViews for every attached view except the sender.
  virtual void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) = 0;

  CDocumentBase* GetDocument() const { return document_; }

  // Whether the view holds what the user typed and the document could not store (a full disk):
  // the document counts as modified while a view does, whatever a save wrote meanwhile.
  virtual bool HoldsUnstoredEdits() const { return false; }

 private:
  friend class CDocumentBase;
  CDocumentBase* document_ = nullptr;
};

class CDocumentBase {
 public:
  CDocumentBase() = default;
  virtual ~CDocumentBase();
  CDocumentBase(const CDocumentBase&) = delete;
  CDocumentBase& operator=(const CDocumentBase&) = delete;

  // A view belongs to at most one document; adding it to another detaches it from the first.
  void AddView(CViewBase* view);
  void RemoveView(CViewBase* view);
  const std::vector<CViewBase*>& GetViews() const { return views_; }

  // Sends OnUpdate to every view except the sender, in the order they were attached. A view
  // removed during the pass is not called afterwards.
  void UpdateAllViews(CViewBase* sender, long hint = 0, CObject* hintObject = nullptr);
  // How many announcements UpdateAllViews has begun. What a view keeps of the document's data
  // between two idle passes stands while the count does: every change of the data is announced.
  std::uint64_t UpdatesAnnounced() const { return updatesAnnounced_; }

  // Modified: changed since the last save, or a view holds what the user typed and the document
  // could not store.
  bool IsModified() const;
  // Whether a view holds what the user typed and the document could not store.
  bool ViewsHoldUnstoredEdits() const;
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  const std::filesystem::path& GetPathName() const { return path_; }
  // Sets the path and, unless keepTitle, the title to the path's file name.
  void SetPathName(const std::filesystem::path& path, bool keepTitle = false);
  void ClearPathName() { path_.clear(); }

  const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

 private:
  std::vector<CViewBase*> views_;
  bool modified_ = false;
  std::filesystem::path path_;
  std::string title_;
  unsigned updateGeneration_ = 0;
  std::uint64_t updatesAnnounced_ = 0;
};

}  // namespace galv
