// The model document's areas: made with the document, dropped with it.
#include "document/model_document.h"

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/model_info_area.h"
#include "document/network_edit_area.h"
#include "document/template_area.h"

namespace galv {

ModelDocument::ModelDocument(CGalvwinDoc& doc)
    : branches_(std::make_unique<BranchArea>(doc)),
      choiceLists_(std::make_unique<ChoiceListArea>(doc)),
      groups_(std::make_unique<GroupArea>(doc)),
      junctions_(std::make_unique<JunctionArea>(doc)),
      labels_(std::make_unique<LabelArea>(doc)),
      modelInfo_(std::make_unique<ModelInfoArea>(doc)),
      networkEdits_(std::make_unique<NetworkEditArea>(doc)),
      templates_(std::make_unique<TemplateArea>(doc)) {}

ModelDocument::~ModelDocument() = default;

}  // namespace galv
