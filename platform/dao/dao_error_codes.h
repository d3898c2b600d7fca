#pragma once
// The database engine's error numbers, as CDaoException::m_scode carries them. Callers test the
// numbers they can recover from (3265 when a table or column is missing, 3021 when there is no
// current record); every other error is shown to the user with its description.

namespace galv::dao_error {

inline constexpr int kEngineError = 3000;           // any other engine failure; text from SQLite
inline constexpr int kInvalidArgument = 3001;       // an argument out of range
inline constexpr int kUpdateWithoutEdit = 3020;     // Update without AddNew or Edit
inline constexpr int kNoCurrentRecord = 3021;       // no current record
inline constexpr int kDuplicateValue = 3022;        // a unique key would be duplicated
inline constexpr int kFileNotFound = 3024;          // the database file does not exist
inline constexpr int kReadOnly = 3027;              // the database is open read-only
inline constexpr int kNoTransaction = 3034;         // commit or rollback without a transaction
inline constexpr int kFileInUse = 3045;             // the file is held by another connection
inline constexpr int kCorruptDatabase = 3049;       // the file is damaged
inline constexpr int kCannotOpenFile = 3051;        // the file cannot be opened (permissions)
inline constexpr int kInvalidPath = 3044;           // the folder of a path does not exist
inline constexpr int kTableExists = 3010;           // a table of that name exists already
inline constexpr int kUnknownField = 3070;          // a criterion names an unknown column
inline constexpr int kSyntaxError = 3075;           // a criterion or sort cannot be read
inline constexpr int kTableNotFound = 3078;         // the recordset's table does not exist
inline constexpr int kInvalidName = 3125;           // a table or column name is not valid
inline constexpr int kRecordDeleted = 3167;         // the current record was deleted
inline constexpr int kBookmarkInvalid = 3159;       // the bookmark names no record of the set
inline constexpr int kFieldCannotBeUpdated = 3164;  // an AutoNumber key was assigned
inline constexpr int kFieldTooSmall = 3163;         // text longer than its column allows
inline constexpr int kFieldDefinedTwice = 3191;     // a column name used twice in a table
inline constexpr int kDatabaseExists = 3204;        // Create over an existing file
inline constexpr int kTableInUse = 3211;            // a table with an open recordset is dropped
inline constexpr int kInvalidOperation = 3219;      // an operation the object cannot do
inline constexpr int kInvalidFieldType = 3259;      // a column type the engine has not got
inline constexpr int kItemNotFound = 3265;          // table or column not in the collection
inline constexpr int kRequiredFieldNull = 3314;     // a Required column left without value
inline constexpr int kUnrecognizedFormat = 3343;    // the file is not a database
inline constexpr int kNumericOverflow = 3349;       // a number too large for its column
inline constexpr int kQueryTooComplex = 3360;       // a criterion past what the engine takes
inline constexpr int kObjectClosed = 3420;          // the object is not open

}  // namespace galv::dao_error
