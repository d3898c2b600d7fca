#pragma once
// What a table view asks of the document it shows: its unit system and where the view's
// settings live (column layout, zoom, frozen columns, page setup), its undo history and whether
// its results are out of date. The model document keeps all of them (CModelTableDocument); a
// document that keeps fewer answers "nothing stored" through the defaults below, so that one
// grid framework serves the model's tables and the fan-curve file alike.
#include <string_view>
#include <vector>
#include <string>

namespace galv {

class CDocumentBase;
class ModelDocument;
class CKTRUndoRedo;
struct PageSettings;

class ITableViewDocument {
 public:
  virtual ~ITableViewDocument() = default;

  virtual CDocumentBase& Document() = 0;
  // 1 metric, 0 imperial.
  virtual int GetUnits() = 0;

  // A stored column layout of the view: true when saved, or when one was found.
  virtual bool SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                               const std::vector<int>& widths) {
    return false;
  }
  virtual bool LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                               std::vector<int>& widths) {
    return false;
  }
  // An integer setting (zoom, frozen columns): value untouched when there is none.
  virtual void GetMiscInt(std::string_view item, int& value) {}
  virtual void SetMiscInt(std::string_view item, int value) {}

  // Whether the document answers a read now (table_view_document.cpp).
  virtual bool AnswersReads() { return true; }

  virtual CKTRUndoRedo* GetUndoRedo() { return nullptr; }
  virtual void UndoLast() {}
  virtual void RedoLast() {}
  virtual bool IsModifiedSinceSimulation() { return false; }

  // The page setup of the view: the dialog, and the settings printing takes (1 when the
  // document has them).
  virtual void DoPageSetup(std::string_view view) {}
  virtual int GetPageSetup(std::string_view view, PageSettings& settings) { return 0; }
};

// The model document as its table views see it.
class CModelTableDocument final : public ITableViewDocument {
 public:
  explicit CModelTableDocument(ModelDocument& doc) : doc_(doc) {}

  ModelDocument& Model() const { return doc_; }

  CDocumentBase& Document() override;
  int GetUnits() override;
  bool SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                       const std::vector<int>& widths) override;
  bool LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                       std::vector<int>& widths) override;
  void GetMiscInt(std::string_view item, int& value) override;
  void SetMiscInt(std::string_view item, int value) override;
  bool AnswersReads() override;
  CKTRUndoRedo* GetUndoRedo() override;
  void UndoLast() override;
  void RedoLast() override;
  bool IsModifiedSinceSimulation() override;
  void DoPageSetup(std::string_view view) override;
  int GetPageSetup(std::string_view view, PageSettings& settings) override;

 private:
  ModelDocument& doc_;
};

}  // namespace galv
