/*
 * Maps values and branch codes to colour indices by first match, over tables read from the model's
 * libraries and choice lists.
 */
#include "networkviews/color_classes.h"

#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/library_area.h"

namespace galv {

std::uint8_t ClassifyByColorRange(const double* thresholds, const std::uint8_t* colours, int count,
                                  double value) {
  // Limits are inclusive and must ascend: with 10 and 20, the value 10 takes the first colour and
  // 10.5 the second.
  for (int i = 0; i < count; ++i)
    if (thresholds[i] >= value) return colours[i];
  return 0;
}

std::uint8_t GetBranchCodeColor(const std::uint8_t* codes, const std::uint8_t* colours, int count,
                                std::uint8_t code) {
  for (int i = 0; i < count; ++i)
    if (codes[i] == code) return colours[i];
  return 0;
}

ColorRanges ColorRanges::Read(ModelDocument& doc, const std::string& name) {
  ColorRanges ranges;
  // A failed read resets everything, so no partly filled ranges remain.
  if (!doc.Libraries().OpenColorRanges(name, ranges.maxima, ranges.colours)) ranges = ColorRanges{};
  return ranges;
}

void BranchCodeColors::Load(ModelDocument& doc) {
  codes.fill(0);
  colours.fill(0);
  doc.ChoiceLists().LoadBranchCodeColors(codes, colours);
}

}  // namespace galv
