#pragma once
// The model information of the model document ([ModelInfo]), as the model-information view
// shows and edits it. Reached as doc.ModelInfo() (model_document.h); the table's recordset and
// its small questions (units, air density, reference junction) are the document's.
//
// Defined in areas/model_info_area.cpp.
// Tests: tests/document/model_info_operations_test.cpp, model_info_undo_test.cpp.

namespace galv {

class ModelDocument;
struct ModelInfoFields;

class ModelInfoArea {
 public:
  explicit ModelInfoArea(ModelDocument& doc) : doc_(doc) {}
  ModelInfoArea(const ModelInfoArea&) = delete;
  ModelInfoArea& operator=(const ModelInfoArea&) = delete;

  // The model-information view: its fields filled from [ModelInfo] with the record counts of
  // the branch, fan, junction, fixed-quantity and execution-error tables (1; 0, the fields left
  // as they were, when a table cannot be read), and its edits
  // stored as one undo action (CHANGE_MODEL_INFO). Another unit system converts the model into
  // it (ConvertUnits, in the same action). A change of the air density, the reference junction,
  // the fan efficiency, the cost of power or the unit system makes the results stale and
  // recomputes every branch's shock resistance with the model's density (each branch's change
  // kept for undo). False when nothing changed (nothing recorded).
  int GetModelSummary(ModelInfoFields& view);
  bool ChangeModelInfo(const ModelInfoFields& view);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
