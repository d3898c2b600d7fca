// The model document's areas: made with the document, dropped with it.
#include "document/model_document.h"

#include "document/choice_list_area.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/library_area.h"
#include "document/model_info_area.h"
#include "document/model_option_area.h"
#include "document/network_edit_area.h"
#include "document/result_format_area.h"
#include "document/template_area.h"
#include "document/transit_time_area.h"
#include "document/unit_conversion_area.h"
#include "document/view_settings_area.h"

namespace galv {

ModelDocument::ModelDocument(CGalvwinDoc& doc)
    : choiceLists_(std::make_unique<ChoiceListArea>(doc)),
      groups_(std::make_unique<GroupArea>(doc)),
      junctions_(std::make_unique<JunctionArea>(doc)),
      labels_(std::make_unique<LabelArea>(doc)),
      libraries_(std::make_unique<LibraryArea>(doc)),
      modelInfo_(std::make_unique<ModelInfoArea>(doc)),
      modelOptions_(std::make_unique<ModelOptionArea>(doc)),
      networkEdits_(std::make_unique<NetworkEditArea>(doc)),
      resultFormat_(std::make_unique<ResultFormatArea>(doc)),
      templates_(std::make_unique<TemplateArea>(doc)),
      transitTimes_(std::make_unique<TransitTimeArea>(doc)),
      unitConversion_(std::make_unique<UnitConversionArea>(doc)),
      viewSettings_(std::make_unique<ViewSettingsArea>(doc)) {}

ModelDocument::~ModelDocument() = default;

}  // namespace galv
