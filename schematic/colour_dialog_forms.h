#pragma once
// The rules of the schematic's colour dialogs without their windows: the colours of the
// junction marks (three lists of the colour table's names), the background and the text on it
// (never black on black or white on white; a change shows in the sample at once) and the two
// parameters shown at once with their colours (both chosen, different, each with a colour).
//
// Cases: tests/schematic/schematic_dialog_ranges_test.cpp.
#include <array>
#include <cstdint>

#include "dialogs/dialog_form.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

namespace schematic_dialog_ids {
// The junction colours: the junctions, the relative pressures, the critical junctions.
inline constexpr unsigned kJunctionColor = 1113;
inline constexpr unsigned kRelativePressureColor = 1114;
inline constexpr unsigned kCriticalColor = 1304;
// The background colours and their sample.
inline constexpr unsigned kForeground = 1162;
inline constexpr unsigned kBackground = 1118;
inline constexpr unsigned kColorSample = 1161;
// The two parameters.
inline constexpr unsigned kParameter1 = 1916;
inline constexpr unsigned kParameter2 = 1917;
inline constexpr unsigned kColor1 = 1918;
inline constexpr unsigned kColor2 = 1919;
}  // namespace schematic_dialog_ids

class CJunctionColorsForm : public CDataForm<JunctionColorsDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;
};

// The shades of the background (white to black) and of the text (black, white) as colours
// 0xRRGGBB.
std::uint32_t BackgroundShade(int background);
std::uint32_t ForegroundShade(int foreground);

class CBackgroundColorsForm : public CDataForm<BackgroundColorsDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;

 protected:
  void OnSelectionChanged(unsigned id) override;
};

// The parameters the two-parameter list offers, by position ("None" first), as the view's
// parameters (BranchDisplayParameter).
inline constexpr std::array<int, 10> kDualParameterOfPosition = {0, 0, 1, 2, 3, 4, 5, 6, 8, 9};

class CDualParametersForm : public CDataForm<DualParametersDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;
};

}  // namespace galv
