#pragma once
// The data of the template dialog: what the template table fills in, what the dialog shows and
// the user changes, and what the table reads back after OK. A plain object: the dialog window
// exchanges its controls with it.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

class IAirwayDialogDocument;

// The dialog's resource id for the dialog seam.
inline constexpr unsigned IDD_TEMPLATE_DATA = 1982;

struct CTemplateDataDlgData {
  // Set by the document before the dialog runs.
  int units = 0;  // 1 metric, 0 imperial
  // The document the library buttons hand over to (document/airway_dialog_document.h);
  // null: those buttons do nothing.
  IAirwayDialogDocument* document = nullptr;

  // The template.
  std::int32_t templateID = -1;
  std::string templateName;
  std::string description;
  std::int32_t apply = 0;   // the low half of the apply mask
  std::int32_t apply2 = 0;  // the high half
  int type = 0;
  double resistance = 0.0;
  double pressureDrop = 0.0;  // shown only
  double quantity = 0.0;      // shown only
  double kFactor = 0.0;
  double rPerL = 0.0;
  double length = 0.0;
  double equivelentLength = 0.0;  // shown only
  double area = 0.0;
  double perimeter = 0.0;
  double parallelFactor = 1.0;
  int autoLength = 0;
  int surfaceState = 0;  // shown only
  int symbol = 0;
  int branchCodePosition = -1;  // position in branchCodeNames; -1 when the code is not listed
  int airwayProfile = 0;
  double diameter = 0.0;
  double invertHeight = 0.0;
  double width = 0.0;
  double height = 0.0;
  double ribHeight = 0.0;
  double archFactor = 0.0;
  std::string note1;
  std::string note2;
  std::string note3;
  std::string note4;
  int autoArea = 1;
  int autoRibHeight = 0;
  int excluded = 0;
  int displayParameter = 1;
  std::int32_t groupID = -1;
  std::string groupName;        // filled
  std::string groupNumberText;  // filled; the chosen group's number text is read back
  double conductivity = 0.0;
  double diffusivity = 0.0;
  double avgRockTemperature = 0.0;
  double ch4EmissionRate = 0.0;
  double ch4EmissionPerUnitArea = 0.0;

  // The lists the dialog offers (copies of the table's).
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
