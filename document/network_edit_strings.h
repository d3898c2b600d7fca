#pragma once
// Resource string ids of the document's branch and junction operations (texts in
// resources/strings_document_network.cpp).

namespace galv {

// The model holds the most branches it may ("%1": the limit).
inline constexpr unsigned IDS_TOO_MANY_BRANCHES = 806;
// The model holds the most junctions it may ("%1": the limit).
inline constexpr unsigned IDS_TOO_MANY_JUNCTIONS = 808;
// A branch end typed into the grid: both ends at one junction; a branch already joins the two
// junctions in that direction, or in the other ("%1", "%2": From and To).
inline constexpr unsigned IDS_BRANCH_TO_ITSELF = 829;
inline constexpr unsigned IDS_BRANCH_EXISTS = 830;
inline constexpr unsigned IDS_BRANCH_EXISTS_REVERSED = 831;
// The transit-time command given the schematic's selection: the branches make no single path;
// the path's junction list is longer than a sequence may be.
inline constexpr unsigned IDS_TRANSIT_NOT_ONE_PATH = 39798;
inline constexpr unsigned IDS_TRANSIT_PATH_TOO_LONG = 39799;
// A junction that branches still use cannot be deleted.
inline constexpr unsigned IDS_JUNCTION_HAS_BRANCHES = 851;
// Two junctions too far apart for a length ("%1", "%2": the junctions).
inline constexpr unsigned IDS_JUNCTION_DISTANCE_TOO_LARGE = 878;
// Delete Branches whose deletion could not be written leads its message with this.
inline constexpr unsigned IDS_BRANCHES_NOT_DELETED = 39809;

}  // namespace galv
