/*
 * Routes group lists to the installed bars through one global pointer that is never null.
 */
#include "tableviews/filter_bars.h"

namespace galv {

namespace {

class NeutralFilterBars final : public IFilterBars {
 public:
  void FillGroupList(unsigned, const std::vector<std::string>&, int) override {}
};

NeutralFilterBars g_neutral;
IFilterBars* g_bars = &g_neutral;

}  // namespace

IFilterBars& FilterBars() { return *g_bars; }

IFilterBars* SetFilterBars(IFilterBars* bars) {
  // The neutral bars are reported as null, so passing the answer back to SetFilterBars restores
  // them.
  IFilterBars* before = g_bars == &g_neutral ? nullptr : g_bars;
  g_bars = bars ? bars : &g_neutral;
  return before;
}

}  // namespace galv
