#pragma once
// Filter bars that record what the branch tables put into their group lists, installed for the
// test's lifetime.
#include <map>
#include <string>
#include <vector>

#include "tableviews/filter_bars.h"

namespace galv::test {

class RecordingFilterBars : public IFilterBars {
 public:
  RecordingFilterBars() { previous_ = SetFilterBars(this); }
  ~RecordingFilterBars() override { SetFilterBars(previous_); }

  struct GroupList {
    std::vector<std::string> entries;
    int selection = -1;
  };
  void FillGroupList(unsigned viewKind, const std::vector<std::string>& entries,
                     int selection) override {
    lists[viewKind] = {entries, selection};
  }
  // By view kind.
  std::map<unsigned, GroupList> lists;

 private:
  IFilterBars* previous_ = nullptr;
};

}  // namespace galv::test
