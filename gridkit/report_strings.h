#pragma once
// Resource ids the printed reports share (the model report and the fan-curve catalogue): the
// heading of the comments, the print time of the footer (a strftime format) and its page text
// ("%1" of "%2"). Texts in resources/strings_fancurves.cpp.

namespace galv {

inline constexpr unsigned IDS_PRINT_COMMENTS = 897;
inline constexpr unsigned IDS_PRINT_TIME_FORMAT = 901;
inline constexpr unsigned IDS_PRINT_PAGE_OF = 902;

}  // namespace galv
