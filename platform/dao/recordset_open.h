#pragma once
// The one way in which the document opens a recordset.
namespace galv {

class CDaoRecordset;

// Opens a recordset that is not open yet, with its default type and source and no options, and
// moves to its last record when it has records. When the engine refuses (a table or column
// missing, a working copy that answers no read), reports the engine's description
// (ReportDatabaseFault) and answers false; the owner then drops the object.
bool OpenRecordsetIfClosed(CDaoRecordset& set);

}  // namespace galv
