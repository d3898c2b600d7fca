#pragma once
// The data of the branch data dialog: what the branch table fills in, what the dialog shows and
// the user changes, and what the table reads back after OK. A plain object: the dialog window
// exchanges its controls with it.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

class IAirwayDialogDocument;

struct CBranchDataDlgData {
  // Set by the document before the dialog runs.
  int units = 0;  // 1 metric, 0 imperial
  // The document the dialog's buttons hand over to (document/airway_dialog_document.h);
  // null: those buttons do nothing.
  IAirwayDialogDocument* document = nullptr;
  int transitTimeEntryMode = 0;
  std::vector<std::string> groupDefaultZTexts;

  // The branch.
  std::int32_t branchID = -1;
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t row = -1;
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
  int shockResistanceEntry = 1;
  double shockResistance = 0.0;
  double shockLossFactor = 0.0;
  int surfaceState = 0;
  int symbol = 0;
  int branchCodePosition = -1;  // position in branchCodeNames; -1 when the code is not listed
  double conductivity = 0.0;
  double diffusivity = 0.0;
  double ch4EmissionRate = 0.0;
  double ch4EmissionPerUnitArea = 0.0;
  double avgRockTemperature = 0.0;
  int airwayProfile = 0;
  double diameter = 0.0;
  double invertHeight = 0.0;
  double width = 0.0;
  double height = 0.0;
  double ribHeight = 0.0;
  double archFactor = 93.0;
  std::string note1;
  std::string note2;
  std::string note3;
  std::string note4;
  int autoArea = 1;
  int autoRibHeight = 1;
  int excluded = 0;
  // [In Atmosphere]: one end of the branch opens to the atmosphere (the document chooses which
  // junction after OK).
  int inAtmosphere = 0;
  std::int32_t groupID = -1;
  std::string groupName;        // filled
  std::string groupNumberText;  // filled; the chosen group's number text is read back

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
