#include "view3d/view3d_settings.h"

#include "schematic/settings_items.h"

namespace galv {

void LoadVisualSettings(ModelDocument& doc, VisualSettings& s) {
  namespace n = visual_settings;
  ReadIntItem(doc, n::kAxisView, s.axisView);
  ReadIntItem(doc, n::kShowIRBranches, s.showIRBranches);
  ReadIntItem(doc, n::kShowSymbols, s.showSymbols);
  ReadIntItem(doc, n::kDisplayLabels, s.displayLabels);
  ReadIntItem(doc, n::kShowJNums, s.showJNums);
  ReadIntItem(doc, n::kShowJNodes, s.showJNodes);
  ReadIntItem(doc, n::kShowRelPress, s.showRelPress);
  ReadIntItem(doc, n::kBGColor, s.bgColor);
  ReadIntItem(doc, n::kFGColor, s.fgColor);
  ReadIntItem(doc, n::kAnimation, s.animation);
  ReadIntItem(doc, n::kTextFade, s.textFade);
  ReadIntItem(doc, n::kCurrentParam, s.currentParam);
  ReadIntItem(doc, n::kColorMode, s.colorMode);
  ReadIntItem(doc, n::kGroupMode, s.groupMode);
  ReadIntItem(doc, n::kBGColorRef, s.bgColorRef);
  ReadIntItem(doc, n::kMaxTimeIndex, s.maxTimeIndex);
  ReadIntItem(doc, n::kTimeIncrement, s.timeIncrement);
}

}  // namespace galv
