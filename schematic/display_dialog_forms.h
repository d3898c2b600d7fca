#pragma once
// The rules of the schematic's display dialogs without their windows: the zoom window (each
// minimum below its maximum, spans of 50 to 2000000000, the labels of the axes the view shows),
// the positions of the printed title and legend, the drawing grid (an axis's origin and spacing,
// in the model's length unit, editable only while its gridlines are on; at most twenty lines
// across any view that shows the axis), the pen widths and the highlight, and a notice with a box that stops it being shown.
//
// Cases: tests/schematic/schematic_dialog_ranges_test.cpp.
#include "dialogs/dialog_form.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

namespace schematic_dialog_ids {
// The zoom window: the two ranges and the labels of their axes.
inline constexpr unsigned kFirstMinimum = 1125;
inline constexpr unsigned kFirstMaximum = 1127;
inline constexpr unsigned kSecondMinimum = 1126;
inline constexpr unsigned kSecondMaximum = 1128;
inline constexpr unsigned kFirstMinimumLabel = 1121;
inline constexpr unsigned kSecondMinimumLabel = 1122;
inline constexpr unsigned kFirstMaximumLabel = 1123;
inline constexpr unsigned kSecondMaximumLabel = 1124;
// The label positions: two groups of seven radio buttons (none, then the six places).
inline constexpr unsigned kTitlePosition = 1245;
inline constexpr unsigned kLegendPosition = 1252;
inline constexpr int kPositionCount = 7;
// The drawing grid.
inline constexpr unsigned kSnapToGrid = 1152;
inline constexpr unsigned kShowX = 1143;
inline constexpr unsigned kXSpacing = 1144;
inline constexpr unsigned kXOrigin = 1145;
inline constexpr unsigned kShowY = 1146;
inline constexpr unsigned kYSpacing = 1147;
inline constexpr unsigned kYOrigin = 1148;
inline constexpr unsigned kShowZ = 1149;
inline constexpr unsigned kZSpacing = 1150;
inline constexpr unsigned kZOrigin = 1151;
// The captions of the origins' and the spacings' column, with their unit.
inline constexpr unsigned kOriginCaption = 1153;
inline constexpr unsigned kSpacingCaption = 1154;
// The pen widths and the highlight (a group of three radio buttons).
inline constexpr unsigned kScreenWidth = 1259;
inline constexpr unsigned kPrintWidth = 1260;
inline constexpr unsigned kHighlightWidth = 1274;
inline constexpr unsigned kHighlightType = 1921;
inline constexpr int kHighlightTypeCount = 3;
}  // namespace schematic_dialog_ids

class CZoomWindowForm : public CDataForm<ZoomWindowDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;

 protected:
  void DoDataExchange() override;
};

class CLabelPositionsForm : public CDataForm<LabelPositionsDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

class CGridSettingsForm : public CDataForm<GridDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;

 private:
  void EnableAxes();
};

class CLineHighlightForm : public CDataForm<LineHighlightDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

class CWarningForm : public CDataForm<WarningDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
};

}  // namespace galv
