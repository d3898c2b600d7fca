/*
 * Fills the view's settings from the model's stored items. Each field goes in as the default for
 * its item and comes out with the stored value, so the struct must hold usable values before the
 * call.
 */
#include "view3d/view3d_settings.h"

#include "document/fire_area.h"
#include "document/model_document.h"
#include "networkviews/settings_items.h"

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
  // The two switches are read as numbers (any but 0 is on).
  int animation = s.animation ? 1 : 0, textFade = s.textFade ? 1 : 0;
  ReadIntItem(doc, n::kAnimation, animation);
  ReadIntItem(doc, n::kTextFade, textFade);
  s.animation = animation != 0;
  s.textFade = textFade != 0;
  ReadIntItem(doc, n::kCurrentParam, s.currentParam);
  ReadIntItem(doc, n::kColorMode, s.colorMode);
  ReadIntItem(doc, n::kGroupMode, s.groupMode);
  // The colour passes through an int seeded with the present one, so a missing item keeps that
  // colour.
  int background = static_cast<int>(s.bgColorRef);
  ReadIntItem(doc, n::kBGColorRef, background);
  s.bgColorRef = static_cast<Colorref>(background);
  // The value read here is replaced just below; the call still matters because it adds the item
  // when missing.
  ReadIntItem(doc, n::kMaxTimeIndex, s.maxTimeIndex);
  s.maxTimeIndex = doc.Fire().ResultSteps().last;  // a run that stopped early ends before it
  ReadIntItem(doc, n::kTimeIncrement, s.timeIncrement);
}

}  // namespace galv
