#pragma once
// The settings of the three-dimensional view: its "VV_" items of the model's [MiscData] and
// the fire-result items it reads, read when the view opens with the view's own values as their
// defaults (a missing item is added with it). The view holds them as one value and its
// commands change that value; of the "VV_" items only the junction nodes, the letter heights,
// the junction range and "VV_BGColorRef" are written back, by the commands that change them.
//
// Cases: tests/view3d/view3d_view_test.cpp, view3d_view_commands_test.cpp.
#include <cstdint>

#include "networkviews/colorref.h"

namespace galv {

class ModelDocument;

namespace visual_settings {
inline constexpr const char* kAxisView = "VV_AxisView";
inline constexpr const char* kShowIRBranches = "VV_ShowIRBranches";
inline constexpr const char* kShowSymbols = "VV_ShowSymbols";
inline constexpr const char* kDisplayLabels = "VV_DisplayLabels";
inline constexpr const char* kShowJNums = "VV_ShowJNums";
inline constexpr const char* kShowJNodes = "VV_ShowJNodes";
inline constexpr const char* kShowRelPress = "VV_ShowRelPress";
inline constexpr const char* kBGColor = "VV_BGColor";
inline constexpr const char* kFGColor = "VV_FGColor";
inline constexpr const char* kAnimation = "VV_Animation";
inline constexpr const char* kTextFade = "VV_TextFade";
inline constexpr const char* kCurrentParam = "VV_CurrentParam";
inline constexpr const char* kColorMode = "VV_ColorMode";
inline constexpr const char* kGroupMode = "VV_GroupMode";
inline constexpr const char* kBGColorRef = "VV_BGColorRef";
inline constexpr const char* kLetterHeightScreen = "VV_LetterHeightScreen";
inline constexpr const char* kLetterHeightPrint = "VV_LetterHeightPrint";
inline constexpr const char* kLetterHeightDxf = "VV_LetterHeightDxf";
inline constexpr const char* kJRangeMax = "VV_JRangeMax";
inline constexpr const char* kJRangeMin = "VV_JRangeMin";
inline constexpr const char* kIgnoreJRange = "VV_IgnoreJRange";
inline constexpr const char* kMaxTimeIndex = "Max Time Index";
inline constexpr const char* kTimeIncrement = "Sorva Time Incr";
}  // namespace visual_settings

// The background a new view clears to: grey (0x808080).
inline constexpr int kDefaultBackground = 0x808080;

// The view's settings with the values a new view starts from: the stored items, and while the
// view is open the values its commands gave them (the parameter, the colour and group modes,
// the animation and the fading of the labels are the view's own from its opening on).
struct VisualSettings {
  int axisView = 0;
  int showIRBranches = 1, showSymbols = 1, displayLabels = 1, showJNums = 1, showJNodes = 1;
  int showRelPress = 1;
  int bgColor = 0, fgColor = 0;
  bool animation = false, textFade = false;
  int currentParam = 0;
  int colorMode = 0;
  int groupMode = 0;
  Colorref bgColorRef = kDefaultBackground;
  int maxTimeIndex = 0;
  int timeIncrement = 1;
  // Not read when the view opens (it starts from these); written by the commands that set them.
  std::uint8_t letterHeightScreen = 10, letterHeightPrint = 8, letterHeightDxf = 8;
  std::int32_t jRangeMax = 10000, jRangeMin = 1;
  int ignoreJRange = 0;
};

// Reads the fifteen items from "VV_AxisView" to "VV_BGColorRef" in that order, then "Max Time
// Index" and "Sorva Time Incr"; every item missing is added with the value the struct held.
// The letter heights and the junction range are left as they are.
void LoadVisualSettings(ModelDocument& doc, VisualSettings& settings);

}  // namespace galv
