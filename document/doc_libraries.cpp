// The model document: the K-factor and R-per-L libraries and the colour ranges.
#include "document/galvwin_doc.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/value_library_sets.h"

namespace galv {

CKFactorSet* CGalvwinDoc::GetKFactorSet() { return GetSet<CKFactorSet>(); }

CRperLSet* CGalvwinDoc::GetRperLSet() { return GetSet<CRperLSet>(); }

CColorRangesSet* CGalvwinDoc::GetColorRangesSet() { return GetSet<CColorRangesSet>(); }

// Reads the named ranges into the caller's two spans; false when there is no table or the table's
// GetRanges fails.
bool CGalvwinDoc::OpenColorRanges(std::string_view name, std::span<double> maxima,
                                  std::span<std::uint8_t> colours) {
  CColorRangesSet* ranges = GetColorRangesSet();
  return ranges != nullptr && ranges->GetRanges(name, maxima, colours);
}

// Writes the named ranges through the table. There is no batch and no recorded change here, so the
// modified flag is set directly, and only after the table has accepted the values.
bool CGalvwinDoc::OpenColorRanges2(std::string_view name, std::span<const double> maxima,
                                   std::span<const std::uint8_t> colours) {
  CColorRangesSet* ranges = GetColorRangesSet();
  if (ranges == nullptr || !ranges->SetRanges(name, maxima, colours)) return false;
  SetModifiedFlag(true);
  return true;
}

}  // namespace galv
