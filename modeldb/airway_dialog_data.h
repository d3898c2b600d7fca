#pragma once
// What the data of the branch data dialog and of the template dialog have in common
// (branch_data_dialog_data.h, template_dialog_data.h): the values a template column shares with
// the branch column of the same name, the profile among them, and the lists both dialogs offer.
// Either table fills them in one place (branch_shared_values.h). A plain object: the dialog
// windows exchange their controls with it.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/airway_geometry.h"

namespace galv {

class IAirwayDialogDocument;

struct AirwayDialogData : AirwayProfileFields {
  // Set by the document before the dialog runs.
  int units = 0;  // 1 metric, 0 imperial
  // The document the dialog's buttons hand over to (document/airway_dialog_document.h);
  // null: those buttons do nothing.
  IAirwayDialogDocument* document = nullptr;

  // The values (the profile and its dimensions: AirwayProfileFields).
  std::string description;
  int type = 0;
  double resistance = 0.0;
  double pressureDrop = 0.0;
  double quantity = 0.0;
  double kFactor = 0.0;
  double rPerL = 0.0;
  double length = 0.0;
  double equivelentLength = 0.0;
  double area = 0.0;
  double perimeter = 0.0;
  double parallelFactor = 1.0;
  int autoLength = 0;
  int surfaceState = 0;
  int symbol = 0;
  int branchCodePosition = -1;  // position in branchCodeNames; -1 when the code is not listed
  double conductivity = 0.0;
  double diffusivity = 0.0;
  double avgRockTemperature = 0.0;
  double ch4EmissionRate = 0.0;
  double ch4EmissionPerUnitArea = 0.0;
  std::string note1;
  std::string note2;
  std::string note3;
  std::string note4;
  int autoArea = 1;
  int excluded = 0;
  std::int32_t groupID = -1;
  std::string groupName;        // filled
  std::string groupNumberText;  // filled; the chosen group's number text is read back

  // The lists the dialogs offer (copies of the table's).
  std::vector<std::string> onOffChoices;
  std::vector<std::string> branchCodeNames;
  std::vector<std::string> surfaceStateChoices;
  std::vector<std::string> symbolChoices;
  std::vector<std::string> typeChoices;
  std::vector<std::string> profileChoices;
  std::vector<std::string> groupNames;
  std::vector<std::string> groupNumberTexts;
};

}  // namespace galv
