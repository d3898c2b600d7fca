#pragma once
// The schematic's labels in the model document. Adding, editing and deleting are one undo action
// each (the label kept whole in the element); moving and choosing a font are not undoable but
// mark the model modified. Reached as doc.Labels() (model_document.h); the label table's
// recordset is the tables' (Tables().GetLabelSet).
//
// Defined in areas/label_area.cpp.
// Tests: tests/document/label_group_operations_test.cpp.
#include <cstdint>

namespace galv {

class ModelDocument;

class LabelArea {
 public:
  explicit LabelArea(ModelDocument& doc) : doc_(doc) {}
  LabelArea(const LabelArea&) = delete;
  LabelArea& operator=(const LabelArea&) = delete;

  // AddLabel: the new id, -1 after Cancel. EditLabel: 1 stored, 0 cancelled, -1 no such label.
  // DeleteLabel: 1, 0 no such label. MoveLabel (mode 1 while dragging, 2 at the drop, which
  // tells the views): 1 when the position changed.
  std::int32_t AddLabel(int x, int y, int view);
  int EditLabel(std::int32_t labelId);
  int DeleteLabel(std::int32_t labelId);
  int MoveLabel(std::int32_t labelId, int x, int y, int mode);
  int GetLabelStart(std::int32_t labelId, int& x, int& y);
  // The font dialog on a label's font (labelId below 1: the default label font, made when the
  // model has none). The font size is stored in points whatever the screen's resolution
  // (pixelsPerInch). 1 when a font was stored; 0 after Cancel or for a missing label.
  int ChooseLabelFont(std::int32_t labelId, int pixelsPerInch);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
