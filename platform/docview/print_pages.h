#pragma once
// The pages a print prints, in the order it prints them, out of a printout of a number of pages,
// as the print dialog chose them:
//
// 1. the ranges of pages asked for ("2-3, 7"), numbered as in the whole printout (page 2 prints
//    as the printout's page 2, "Page 2 of 36"), each cut to the printout's pages, in the order
//    asked; none asked for: every page;
// 2. of those, only the odd or the even sheets (the first, third, ... page printed, or the
//    second, fourth, ...);
// 3. in reverse order, when asked;
// 4. as many copies as asked, collated (every page of a copy before the next copy) or not (each
//    page as many times as there are copies before the next page).
//
// Cases: tests/platform/print_pages_test.cpp.
#include <vector>

namespace galv {

// Pages first to last of a printout, counted from 1; a last of 0 or less runs to the printout's
// last page, and a last before first is first alone.
struct PageSpan {
  int first = 1;
  int last = 0;
};

enum class SheetSet { kAll, kOdd, kEven };

struct PageChoice {
  std::vector<PageSpan> spans;  // none: every page
  SheetSet sheets = SheetSet::kAll;
  bool reverse = false;
  int copies = 1;  // fewer than 1 is 1
  bool collate = true;
};

// The printout's pages to print, in order, each from 1 to pageCount; none when the choice holds
// no page of the printout.
std::vector<int> PagesToPrint(int pageCount, const PageChoice& choice);

}  // namespace galv
