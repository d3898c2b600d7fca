#pragma once
// The junction dialog and the junction numbering dialog without their windows. The junction
// dialog refuses a number out of 1 to 10000 and, when the number was changed, one already in use
// (editing a junction, message 850) or one no junction has (the junction at a clicked point of
// the schematic, message 854); an unchanged number is never looked up.
//
// Cases: tests/dialogs/small_forms_test.cpp.
#include "dialogs/dialog_form.h"
#include "document/model_dialog_data.h"  // IDD_JUNCTION_DATA, IDD_JUNCTION_CREATION
#include "modeldb/junction_dialog_data.h"

namespace galv {

namespace junction_ids {
inline constexpr unsigned kNumber = 1194;
inline constexpr unsigned kX = 1195;
inline constexpr unsigned kY = 1192;
inline constexpr unsigned kZ = 1193;
inline constexpr unsigned kTemperature = 1336;
inline constexpr unsigned kMethane = 1337;
inline constexpr unsigned kInAtmosphere = 1342;
inline constexpr unsigned kXUnit = 1187;
inline constexpr unsigned kYUnit = 1189;
inline constexpr unsigned kZUnit = 1191;
inline constexpr unsigned kTemperatureUnit = 1340;
inline constexpr unsigned kUseLeastNumber = 1228;
inline constexpr unsigned kNextNumber = 1227;
}  // namespace junction_ids

class CJunctionDataForm : public CDataForm<JunctionDialogFields> {
 public:
  using CDataForm::CDataForm;

  // Mode 1: the junction at a clicked point of the schematic.
  bool AtPoint() const { return m_.presetFromPoint; }

  void Initialise() override;
  bool OnOK() override;

 protected:
  void DoDataExchange() override;

 private:
  // A coordinate edit: empty for an unknown coordinate, and an empty text keeps it unknown.
  void ExchangeCoordinate(unsigned id, double& member);

  std::int32_t openingNumber_ = 0;
};

class CJunctionCreationForm : public CDataForm<JunctionCreationFields> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

}  // namespace galv
