#pragma once
// Whether the open road's recount of [Branches Attached] (CGalvwinDoc::ValidateJunctionCounts)
// would store anything, asked of the tables in SQL without reading their records: a grouped pass
// over each table, not every record loaded. CGalvwinDoc::RecountWouldStoreNothing (galvwin_doc.h)
// asks it.
//
// Tests: tests/document/junction_count_check_test.cpp, tests/document/open_passes_test.cpp.

namespace galv {

class CDaoDatabase;

// True when the recount would store nothing: every row of [JunctionData] holds as its
// [Branches Attached] the number of branch ends ([From] and [To] of [BranchData], a branch whose
// two ends are the same junction counting twice) at its [Junction Number]. Each value is taken
// as the recordsets read it (a whole number, a null as 0); a value the recordsets could not read
// (beyond a whole number of 32 bits) answers false, so that the recount's own road reports it.
// A table that cannot be read raises CDaoException.
bool BranchesAttachedAllMatch(CDaoDatabase& db);

}  // namespace galv
