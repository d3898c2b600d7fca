// Colouring by colour ranges and by branch codes: the first range whose upper limit reaches the
// value, the code's colour, and the ranges and codes a model stores.
#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_code_set.h"
#include "networkviews/color_classes.h"
#include "tests/support/scripted_host.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

TEST(ColorClasses, AValueTakesTheColourOfTheFirstRangeThatReachesIt) {
  const double limits[6] = {10, 20, 30, 40, 50, 60};
  const std::uint8_t colours[6] = {1, 2, 3, 4, 5, 6};
  struct Case {
    double value;
    std::uint8_t colour;
  };
  const Case cases[] = {{-5, 1}, {0, 1},    {10, 1}, {10.0001, 2},
                        {30, 3}, {59.9, 6}, {60, 6}, {60.1, 0} /* above every limit */};
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyByColorRange(limits, colours, 6, c.value), c.colour) << c.value;
  EXPECT_EQ(ClassifyByColorRange(limits, colours, 0, 1), 0);
}

TEST(ColorClasses, ACodeTakesTheColourPairedWithIt) {
  const std::uint8_t codes[4] = {0, 5, 2, 5};
  const std::uint8_t colours[4] = {9, 3, 7, 11};
  EXPECT_EQ(GetBranchCodeColor(codes, colours, 4, 5), 3);  // the first pair
  EXPECT_EQ(GetBranchCodeColor(codes, colours, 4, 2), 7);
  EXPECT_EQ(GetBranchCodeColor(codes, colours, 4, 4), 0);  // no such code
}

TEST(ColorClasses, TheRangesAndCodesOfAModel) {
  ScriptedHost host;
  BranchTestModel model;
  CGalvwinDoc& doc = model.doc();
  const double limits[6] = {1, 2, 3, 4, 5, 6};
  const std::uint8_t colours[6] = {10, 11, 12, 13, 14, 15};
  ASSERT_TRUE(doc.Libraries().OpenColorRanges2("Quantity", limits, colours));
  const ColorRanges ranges = ColorRanges::Read(doc, "Quantity");
  EXPECT_EQ(ranges.Classify(2.5), 12);
  EXPECT_EQ(ranges.Classify(7), 0);
  // A parameter without ranges: limits of 0.
  const ColorRanges none = ColorRanges::Read(doc, "No Such Parameter");
  EXPECT_EQ(none.maxima[5], 0);
  EXPECT_EQ(none.Classify(1), 0);
  doc.Tables().GetBranchCodeSet()->SetCodeColor(4, 9);
  BranchCodeColors codes;
  codes.Load(doc);
  EXPECT_EQ(codes.ColorOf(4), 9);
}

}  // namespace
}  // namespace galv::test
