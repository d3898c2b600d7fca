#pragma once
// The model document's narrow face: the areas of its operations, each an object of its own that
// the document owns for its whole life. A caller reaches an area through its accessor
//     doc.Templates().NewTemplate(branchId);
// and includes the area's header (document/template_area.h ...), not the whole document.
// CGalvwinDoc (galvwin_doc.h) derives from this class and keeps the document's life (new, open,
// save, close), the database with its recordset getters, the change set and the update protocol.
//
//   Branches()       branch_area.h        branch questions, edits and lengths
//   Templates()      template_area.h      the branch template table's operations
//   Labels()         label_area.h         the schematic's labels
//   Groups()         group_area.h         the groups and the active group
//   ChoiceLists()    choice_list_area.h   branch codes and the grids' choice lists
//   ModelInfo()      model_info_area.h    the model information
//   Junctions()      junction_area.h      junction questions, setters and edits
//   NetworkEdits()   network_edit_area.h  the schematic's edits of several steps
//
// Tests: tests/document/ (one file per area, e.g. template_operations_test.cpp).
#include <memory>

#include "platform/docview/document.h"

namespace galv {

class BranchArea;
class CGalvwinDoc;
class ChoiceListArea;
class GroupArea;
class JunctionArea;
class LabelArea;
class ModelInfoArea;
class NetworkEditArea;
class TemplateArea;

class ModelDocument : public CDocumentBase {
 public:
  ~ModelDocument() override;

  BranchArea& Branches() { return *branches_; }
  ChoiceListArea& ChoiceLists() { return *choiceLists_; }
  GroupArea& Groups() { return *groups_; }
  JunctionArea& Junctions() { return *junctions_; }
  LabelArea& Labels() { return *labels_; }
  ModelInfoArea& ModelInfo() { return *modelInfo_; }
  NetworkEditArea& NetworkEdits() { return *networkEdits_; }
  TemplateArea& Templates() { return *templates_; }

 protected:
  // The areas work through the document (its recordsets, batches and undo recording); they are
  // made here and used only once the document is whole.
  explicit ModelDocument(CGalvwinDoc& doc);

 private:
  std::unique_ptr<BranchArea> branches_;
  std::unique_ptr<ChoiceListArea> choiceLists_;
  std::unique_ptr<GroupArea> groups_;
  std::unique_ptr<JunctionArea> junctions_;
  std::unique_ptr<LabelArea> labels_;
  std::unique_ptr<ModelInfoArea> modelInfo_;
  std::unique_ptr<NetworkEditArea> networkEdits_;
  std::unique_ptr<TemplateArea> templates_;
};

}  // namespace galv
