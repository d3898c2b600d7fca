#pragma once
// Resource string ids of the new and open roads of the model document (texts in
// resources/strings_model_files.cpp).

namespace galv {

// An opened file still holds fire results of the old layout: convert them? (Yes/No)
inline constexpr unsigned IDS_UPGRADE_DATA_QUESTION = 33176;

// Files refused by the open road ("%1": the path).
inline constexpr unsigned IDS_NOT_A_MODEL_FILE = 39500;
// "%2": the engine's description of the damage.
inline constexpr unsigned IDS_MODEL_FILE_DAMAGED = 39501;
// "%2": the missing table.
inline constexpr unsigned IDS_MODEL_TABLE_MISSING = 39502;
// "%2": the engine's description of what failed.
inline constexpr unsigned IDS_MODEL_NOT_UPGRADED = 39503;
// "%2": the column that could not be added, as [Table].[Column].
inline constexpr unsigned IDS_MODEL_COLUMN_MISSING = 39504;

// A foreign file whose importer this program lacks ("%1": the path).
inline constexpr unsigned IDS_IMPORTER_NOT_AVAILABLE = 39505;

// The compaction tool could not compact the chosen file ("%1": the file, "%2": the reason).
inline constexpr unsigned IDS_COMPACT_FAILED = 39506;

}  // namespace galv
