/*
 * Builds the page list in stages, each working on the result of the one before, so their order
 * matters: odd and even are picked before reversing, by place in the list and not by page number.
 */
#include "platform/docview/print_pages.h"

#include <algorithm>

namespace galv {

std::vector<int> PagesToPrint(int pageCount, const PageChoice& choice) {
  // 1. The ranges, cut to the printout.
  std::vector<int> pages;
  if (choice.spans.empty()) {
    for (int page = 1; page <= pageCount; ++page) pages.push_back(page);
  }
  for (const PageSpan& span : choice.spans) {
    const int first = std::max(span.first, 1);
    // With 10 pages, a span 5 to 3 gives last = 5, page 5 alone; 12 to 15 gives first 12 and last
    // 10, so nothing.
    const int last =
        std::min(span.last <= 0 ? pageCount : std::max(span.last, span.first), pageCount);
    for (int page = first; page <= last; ++page) pages.push_back(page);
  }
  // 2. The odd or even sheets.
  if (choice.sheets != SheetSet::kAll) {
    // From pages 2, 3, 7, kOdd keeps 2 and 7, kEven keeps 3.
    const std::size_t keep = choice.sheets == SheetSet::kOdd ? 0 : 1;
    std::vector<int> kept;
    for (std::size_t at = keep; at < pages.size(); at += 2) kept.push_back(pages[at]);
    pages = std::move(kept);
  }
  // 3. The order.
  if (choice.reverse) std::reverse(pages.begin(), pages.end());
  // 4. The copies.
  const int copies = std::max(choice.copies, 1);
  std::vector<int> printed;
  printed.reserve(pages.size() * static_cast<std::size_t>(copies));
  if (choice.collate) {
    for (int copy = 0; copy < copies; ++copy)
      printed.insert(printed.end(), pages.begin(), pages.end());
  } else {
    for (const int page : pages)
      printed.insert(printed.end(), static_cast<std::size_t>(copies), page);
  }
  return printed;
}

}  // namespace galv
