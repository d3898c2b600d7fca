#pragma once
// The group lists of the main frame's filter bars as the branch tables fill them
// (tableviews/filter_bars.h): view kind 102 the branch input table's bar, 106 the branch
// results table's.
#include "tableviews/filter_bars.h"

namespace galv {

class CGalvwinApp;

class CFilterBarLists final : public IFilterBars {
 public:
  explicit CFilterBarLists(CGalvwinApp& app) : app_(app) {}

  void FillGroupList(unsigned viewKind, const std::vector<std::string>& entries,
                     int selection) override;

 private:
  CGalvwinApp& app_;
};

}  // namespace galv
