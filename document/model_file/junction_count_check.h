#pragma once
// Whether the open road's recount of [Branches Attached] (CGalvwinDoc::ValidateJunctionCounts)
// would store anything, found without reading the records: one pass over the branches' two ends
// and one over the junctions' numbers and counts, not every column of every record loaded.
// CGalvwinDoc::RecountWouldStoreNothing (galvwin_doc.h) asks it.
//
// Tests: tests/document/junction_count_check_test.cpp, tests/document/open_passes_test.cpp.

namespace galv {

class CDaoDatabase;

// True when the recount would store nothing: every row of [JunctionData] holds as its
// [Branches Attached] the number of branch ends ([From] and [To] of [BranchData], a branch whose
// two ends are the same junction counting twice) at its [Junction Number]. Only a table whose
// numbers are all stored as whole numbers of 32 bits is answered here (a null, a fraction or a
// text is read as another number by the recordsets): any other answers false, and the recount's
// own road decides. A table that cannot be read raises CDaoException.
bool BranchesAttachedAllMatch(CDaoDatabase& db);

}  // namespace galv
