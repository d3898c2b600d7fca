// The model document: the airway list of the three-dimensional view, and the junction records
// linked to the airways that end at them.
#include <unordered_map>
#include <vector>

#include "document/galvwin_doc.h"
#include "modeldb/branch_input_data_set.h"

namespace galv {

int CGalvwinDoc::LinkBranchesToJunctions(JunctionMap& junctions) {
  // The records keep pointers into the list: no record may keep one into the list replaced.
  for (auto& [number, junction] : junctions) junction.m_airways.clear();
  m_airways.clear();
  if (CBranchInputDataSet* branches = GetBranchInputDataSet()) branches->LoadAirways(m_airways);
  // The airways at each junction in one pass over the list, in list order.
  std::unordered_map<std::int32_t, std::vector<CAirway*>> atJunction;
  for (CAirway& airway : m_airways) {
    atJunction[airway.m_nFrom].push_back(&airway);
    if (airway.m_nTo != airway.m_nFrom) atJunction[airway.m_nTo].push_back(&airway);
  }
  for (auto& [number, junction] : junctions) {
    auto found = atJunction.find(junction.m_nJunctionNumber);
    if (found != atJunction.end()) junction.m_airways = std::move(found->second);
    const int count = static_cast<int>(junction.m_airways.size());
    if (junction.m_nBranchesAttached != count) junction.m_nBranchesAttached = count;
  }
  return 1;
}

int CGalvwinDoc::FreeBranchRefs() {
  m_airways.clear();
  return 1;
}

}  // namespace galv
