#pragma once
// The junction table ([JunctionData]): one record per junction, the numbered node where branch
// ends meet. Junctions are known everywhere by their number; branches, fans and fixed
// quantities refer to them by number only. The document creates, attaches, detaches, moves,
// edits and deletes junctions only through this class.
//
// Coordinates: a coordinate counts only while its JunctionFlag bit is set; setting one always
// sets its bit and nothing here clears a bit except a field list that restores the whole flag
// byte. A coordinate argument equal to COORD_UNSET (truncated) means "unknown" and is not stored.
//
// Numbers: new junctions take the first free number counting up from a start (see
// NextFreeNumber). A number given up by a deletion (or a renumbering) is not handed out again
// until ClearDeletedNumbers (the document calls it after a save; the object itself ends with
// every save and close), so that undoing the deletion never meets a namesake. No operation
// creates a second junction with a number in use, nor renumbers a junction onto one.
//
// Speed: the object keeps every number in use with its row in memory, so a look-up by number
// and the next-free-number search cost no query; the map follows every change made through
// this object and is rebuilt, at the next look-up, whenever the set took its rows anew (a
// requery, or the requery after a rolled-back batch).
//
// Text exchange: field lists, undo logs and cells share one vocabulary, the column names without
// brackets ("Junction Number", "X Coord", "GroupID", "In Atmosphere" ...); the grid adds the
// group columns "Group Number" and "Group Name", resolved through the group lists the document
// hands in (SetChoiceLists). Undo logs carry the shortest exact text of every value, and a cell
// edit logs every column it changed (a group change also logs the height and flag it set), so
// that replaying the log restores each value exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/choice_list.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_dialog_data.h"
#include "modeldb/junction_group_choices.h"
#include "modeldb/junction_numbering.h"
#include "modeldb/model_recordset.h"
#include "network/junction_record.h"

namespace galv {

// Junction records by number, as the loaders fill them for the calculations.
using JunctionMap = std::unordered_map<std::int32_t, CJunction>;

// One junction of CJunctionDataSet::AddJunctions.
struct JunctionToAdd {
  std::int32_t number = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  std::int32_t groupId = 0;
  std::int32_t branchEnds = 0;  // the ends of new branches it counts
};

// The smallest and largest known value of each axis.
struct JunctionExtents {
  double minX = 0.0, maxX = 0.0;
  double minY = 0.0, maxY = 0.0;
  double minZ = 0.0, maxZ = 0.0;
};

class CJunctionDataSet : public CModelRecordset {
 public:
  // The upgrade step that added Temperature, Methane and In Atmosphere.
  static constexpr unsigned kUpgradeFireColumns = 0x1;

  explicit CJunctionDataSet(CDaoDatabase* pDatabase);

  // ---- finding -------------------------------------------------------------------------------
  // Makes the junction with that number current: false on an empty or closed set or when no
  // junction has the number (the position is then undefined). Reads the record afresh.
  bool FindJunction(std::int32_t number);
  // The base's key look-up goes through the number map too.
  bool FindByKey(std::int32_t number) override { return FindJunction(number); }
  bool JunctionExists(std::int32_t number);
  // Whether the number was given up since the model was opened or saved.
  bool IsDeletedNumber(std::int32_t number) const { return numbering_.IsGivenUp(number); }
  // Forgets the given-up numbers (after the model was saved).
  void ClearDeletedNumbers() { numbering_.ClearGivenUp(); }
  // Gives up a number as a deletion does, for a junction that a command made and removed
  // again without the table keeping it (the fire run's atmosphere junction).
  void GiveUpNumber(std::int32_t number) { numbering_.AddGivenUp(number); }
  // [Branches Attached], or -1 when the junction is missing.
  std::int32_t GetBranchesAttached(std::int32_t number);
  // True and the flag (0/1), false when the junction is missing.
  bool GetInAtmosphere(std::int32_t number, int& value);

  // ---- coordinates (axis 1 X, 2 Y, 3 Z) ------------------------------------------------------
  // On the current record: nonzero when the axis's bit is set; axis 0 answers 1 only when all
  // three are set; any other axis 0.
  int IsCoordinateSet(int axis) const;
  int IsJunctionCoordinateSet(std::int32_t number, int axis);
  // Nonzero and the value when the axis is known; 0 (value untouched) when it is unknown, the
  // junction is missing or the axis is not 1..3.
  int GetCoordinate(std::int32_t number, int axis, double& value);
  // True when at least one axis is known; writes only the known axes.
  bool GetXYZ(std::int32_t number, double& x, double& y, double& z);
  // Stores the value and sets the axis bit: 1 when the value differed or the bit was clear;
  // 0 when nothing changed, the junction is missing, the axis is not 1..3 or the value is
  // COORD_UNSET.
  int SetCoordinate(std::int32_t number, int axis, double value);
  // The same without comparing, logging (coordinate, old, new) and ("Junction Flag", before,
  // after) into element: 1, or 0 (nothing logged) as SetCoordinate's failures.
  int SetCoordinateLogged(std::int32_t number, int axis, double value, FieldValueLists& element);
  // The known extents over all junctions (an axis without a known value, and every axis of an
  // empty table, is 0..0). Answers 1.
  int GetExtents(JunctionExtents& extents);
  // The number of the first junction in number order whose X or Y is unknown; -1 when every
  // junction has both or the table is empty.
  std::int32_t FirstWithoutXY();

  // ---- counts, flags and values ----------------------------------------------------------------
  // A count below 1 deletes the junction (as DeleteJunction) and answers 1; an equal count
  // answers 0; else stored, 1. 0 when missing.
  int SetBranchesAttached(std::int32_t number, std::int32_t count);
  // Stores the count, 0 included (the junction stays, as the schematic creates it); 1 stored,
  // 0 when it was the stored count or the junction is missing.
  int StoreBranchesAttached(std::int32_t number, std::int32_t count) {
    return SetMember(number, m_nBranchesAttached, count);
  }
  int ToggleVisible(std::int32_t number);
  // Stores the flag; 1 when found.
  int SetInAtmosphere(std::int32_t number, bool value);
  // 1 stored, 0 unchanged or missing.
  int SetRelativePressure(std::int32_t number, double value);
  int SetTemperature(std::int32_t number, double value);

  // ---- creation --------------------------------------------------------------------------------
  // The number a new junction gets, counting up from start (see JunctionNumbering::NextFree);
  // -1 when none is free or the set is closed.
  std::int32_t NextFreeNumber(std::int32_t start);
  // The document's creation road: a junction with NextFreeNumber(start), the temperature of the
  // unit system (1 metric: 23.9, else 75), the active group and its default height (Z known);
  // logs its number, group, height, flags and temperature into element (old and new equal).
  // Answers the number, or -1 (nothing added).
  std::int32_t AddJunctionLogged(std::int32_t start, FieldValueLists& element, int units);
  // A branch end arrives: number 0 answers 0. An existing junction counts the branch (unless
  // noCount) and answers 1; a missing one (number 1 or above) is created in the active group at
  // its default height, counting the branch unless noCount, and answers 2; a missing number
  // below 1 answers 0.
  int AttachBranch(std::int32_t number, bool noCount);
  // As AttachBranch; a junction it creates is logged as AddJunctionLogged logs one, with its
  // count, so that its redo makes it again in the group it had, not in the one active then.
  int AttachBranchLogged(std::int32_t number, bool noCount, FieldValueLists& element);
  // A junction with the given number, the coordinates that are not COORD_UNSET and the group;
  // answers the number, or -1 when the number is in use (nothing added).
  std::int32_t AddJunction(std::int32_t number, double x, double y, double z, std::int32_t groupId);
  // Many junctions at once, in their order, for a writer of many (the DXF import): what
  // AddJunction for each, then AttachBranch (counting) once for each of its branch ends, store.
  // A number in use (or met before in the list) adds nothing: its ends are counted on the
  // junction that has it.
  void AddJunctions(const std::vector<JunctionToAdd>& junctions);
  // mode -1: a record of the table's defaults; else a junction with NextFreeNumber(start) in
  // the active group at its default height. Answers its number; -1 when no number is free or
  // the number is in use (nothing added).
  std::int32_t AddJunctionWithNumber(std::int32_t start, int mode);

  // ---- deletion --------------------------------------------------------------------------------
  // Deletes the junction and gives up its number; 1, or 0 when missing.
  int DeleteJunction(std::int32_t number);
  // A branch end leaves: 0 for number 0 or a missing junction; a count above 1 is decremented
  // (1); otherwise the junction is deleted (2).
  int DetachBranch(std::int32_t number);
  // Takes back a counted branch end (the undo of AttachBranch on a junction that existed): the
  // count goes down by one, never below 0, and the junction stays, even one that no branch
  // reached before. 1, or 0 for a missing junction.
  int UncountBranch(std::int32_t number);
  int DetachBranchLogged(std::int32_t number, FieldValueLists& element);
  // Logs every column of the junction into the names and old values of element (the
  // coordinates before the flags, so that restoring them gives the exact flags), then deletes
  // it as DeleteJunction. 1, or 0 when missing.
  int DeleteJunctionLogged(std::int32_t number, FieldValueLists& element);

  // ---- whole-table passes ----------------------------------------------------------------------
  // ConvertUnits (inherited): known coordinates x 0.3048 (or / 0.3048) rounded to 1 place and
  // kept within -1e9..1e9 (each correction counts); every temperature between °F and °C rounded
  // to 2 places; unknown coordinates, pressures and methane are left alone.
  //
  // The schema upgrade: Methane, Temperature and In Atmosphere of every record become 0. 1 (also
  // on an empty table), 0 when the set cannot be requeried.
  int SetDefaultsForNewFields();
  // Every record whose temperature is 0 gets the temperature of the unit system (1 metric).
  int DefaultTemperatures(int units);
  // [Relative Pressure] := 0 in every record; 1.
  int ClearRelativePressures();
  // [Relative Pressure] of every record from the map by junction number, `unreached` for a
  // number the map lacks, in one walk (only where it differs); 1.
  int SetRelativePressures(const std::unordered_map<std::int32_t, double>& pressures,
                           double unreached);
  // Records whose GroupID equals oldIds[i] (first match, i below the shorter list) get
  // newIds[i]. 0 for an empty table, else 1.
  int RemapGroupIDs(const std::vector<std::int32_t>& oldIds,
                    const std::vector<std::int32_t>& newIds);
  // Every number and its GroupID in number order; 0 (lists untouched) for an empty table.
  int GetNumbersAndGroups(std::vector<std::int32_t>& numbers, std::vector<std::int32_t>& groupIds);

  // ---- model records ---------------------------------------------------------------------------
  // One record per live junction, under its number (an entry already there is replaced). 1.
  int LoadJunctions(JunctionMap& junctions);
  // Number, coordinates, group, pressure, flags and count of one junction; 1, or 0 when missing.
  int FillJunction(std::int32_t number, CJunction& junction);
  // One junction's record as LoadJunctions makes it (every other value as a new record has it);
  // 1, or 0 when missing (the record is then unchanged).
  int LoadJunction(std::int32_t number, CJunction& junction);

  // ---- field lists and undo --------------------------------------------------------------------
  // Adds a junction from parallel lists (to the shorter one's length): every column by name;
  // a coordinate that is not COORD_UNSET also sets its bit, and "Junction Flag" replaces the
  // whole byte. Answers the junction's number, or -1 when that number is in use (nothing added).
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values);
  // Replays a logged change of the junction `number` with the element's old values (useOld) or
  // new values, undo taking the entries last to first and redo first to last (a column logged
  // twice gets its first old or last new value). A "Junction Number" entry renumbers the
  // junction, which is then found under the number on the other side of the entry; renumbered
  // (when given) receives the junction's number before and after. The group columns of the grid
  // resolve through the group lists; a coordinate leaves its bit alone. True when any entry was
  // applied; false when none was or the junction is missing.
  struct Renumbering {
    std::int32_t before = 0;
    std::int32_t after = 0;
  };
  bool UpdateFromFieldList(std::int32_t number, const FieldValueLists& element, bool useOld,
                           Renumbering* renumbered = nullptr);

  // ---- grid cells ------------------------------------------------------------------------------
  // The value of a column as a log carries it (every column and both group columns); 1, or 0
  // when the junction is missing or the column unknown (text untouched).
  int GetFieldText(std::string_view column, std::int32_t number, std::string& text);
  // Stores a text typed into a cell: 0 nothing changed (equal value, refused text or number,
  // unknown column, missing junction); 1 a value stored; 2 a coordinate changed (also the
  // height that a group change brings). Branches Attached, Relative Pressure, Temperature and
  // Methane are stored without comparing (1 also for the stored value). With a log, every
  // column stored is logged.
  int SetCellText(std::string_view column, std::int32_t number, std::string_view text,
                  FieldValueLists* log = nullptr);
  // GetCellValue (the base's, through the number map): numbers, the text of string 725 for an
  // unknown coordinate, the choice text of In Atmosphere. False for a missing junction and for
  // any other column, the group columns among them.
  std::string GetChoiceList(std::string_view column) const override;
  // The replay of an undo log under the name the other tables use (UpdateFromFieldList).
  bool ApplyElementValues(std::int32_t number, const FieldValueLists& element,
                          bool useOld) override {
    return UpdateFromFieldList(number, element, useOld);
  }

  // ---- group lists -----------------------------------------------------------------------------
  void SetChoiceLists(const std::vector<std::int32_t>& ids,
                      const std::vector<std::int32_t>& numbers,
                      const std::vector<std::string>& names,
                      const std::vector<std::string>& defaultZTexts, std::int32_t activeGroupId,
                      double activeDefaultZ);
  // The id of the group with that number text (or name), exactly; 0 when none.
  std::int32_t LookupGroupID(std::string_view numberText) const;
  std::int32_t LookupGroupIDByName(std::string_view name) const;
  std::string GetGroupNameByID(std::int32_t groupId) const;
  std::string GetGroupNumberByID(std::int32_t groupId) const;
  double GetGroupDefaultZByID(std::int32_t groupId) const;
  const JunctionGroupChoices& Groups() const { return groups_; }

  // ---- junction dialog -------------------------------------------------------------------------
  // Fills the dialog: number; for a new junction with an active group, that group's height and
  // texts; otherwise the junction's coordinates (COORD_UNSET where unknown), temperature,
  // methane, in-atmosphere flag and group texts. Always the numbers in use. 0 when missing.
  int FillDialog(std::int32_t number, JunctionDialogFields& dialog, bool newJunction);
  // Stores what the dialog changed, logging each change, in this order: number (when free),
  // X, Y, Z (when not COORD_UNSET and the value differs or the axis was unknown), the flags
  // (when a coordinate changed), temperature, methane, in-atmosphere flag, group (when its text
  // names a group). -1 missing; 0 nothing changed; 1 changed; 2 a coordinate changed.
  int UpdateFromDialog(std::int32_t number, const JunctionDialogFields& dialog,
                       FieldValueLists& element);

  // ---- bound columns, in table order -----------------------------------------------------------
  std::int32_t m_nJunctionNumber = 0;
  double m_dXCoord = 0.0;
  double m_dYCoord = 0.0;
  double m_dZCoord = 0.0;
  std::int32_t m_nGroupID = -1;
  std::int32_t m_nBranchesAttached = 0;
  double m_dRelativePressure = 0.0;
  std::uint8_t m_byJunctionFlag = 0;
  double m_dTemperature = 0.0;
  double m_dMethane = 0.0;
  bool m_bInAtmosphere = false;
  bool m_bVisible = true;
  std::int32_t m_nRow = -1;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;
  int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit) override;
  void ConvertRecord(bool toMetric, int* clampCounter) override;

 private:
  // The map of numbers in use, rebuilt when the set took its rows anew. Never call it while an
  // edit is pending (the rebuild moves).
  void RefreshNumbers();
  // Moves to a row the map names; false when it is gone or no longer has the number.
  bool MoveToNumberRow(std::int32_t number, JunctionNumbering::Bookmark row);
  // Visits every junction in number order, each current in turn, while visit() answers true.
  // When a row turns out to have changed behind the map's back, the map is rebuilt and the walk
  // starts again from the first number: begin() runs before every start.
  template <class Begin, class Visit>
  void ForEachInNumberOrder(Begin&& begin, Visit&& visit);
  // Adds a record (AddRecord) and notes its number.
  template <class Assign>
  std::int32_t AddJunctionRecord(Assign&& assign);
  // Sets up a new junction in the active group at its default height (record in AddNew).
  void AssignActiveGroup();
  // Logs the junction just created (number, group, height, flags, temperature, and with
  // withCount its count of branches; old and new equal) into element.
  void LogCreated(FieldValueLists& element, bool withCount);
  // Deletes the current record and gives up its number.
  void DeleteCurrent();
  int Detach(std::int32_t number, FieldValueLists* log);
  // Every column of the current record into the names and old values of log, the coordinates
  // before the flags.
  void AppendSnapshot(FieldValueLists& log) const;
  // Whether the current junction may take that number: 1..MAX_JUNCTION_NUMBER, no other
  // junction has it.
  bool CanRenumberTo(std::int32_t number) const;
  // After the Update of a renumbering of the current record.
  void NoteRenumbered(std::int32_t oldNumber);

  // Number, coordinates, group, pressure, flags and count of the current record.
  void CopyLocation(CJunction& junction) const;
  // The record LoadJunctions makes of the current row.
  CJunction LoadedJunction() const;

  double& CoordinateOf(int axis);
  double CoordinateOf(int axis) const;
  // Stores a known coordinate and its bit (record in Edit or AddNew); false for COORD_UNSET.
  bool StoreCoordinate(int axis, double value);
  // The same only when the value differs or the axis was unknown, logging the coordinate and,
  // with logFlags, a changed flag byte. False when nothing changed (or COORD_UNSET).
  bool ChangeCoordinate(int axis, double value, FieldValueLists* log, bool logFlags);
  // Sets a column by name from a value text as field lists and logs carry it (record in Edit or
  // AddNew): the group columns of the grid resolve through the group lists, In Atmosphere also
  // takes its choice texts. False for an unknown name or an unresolved group.
  bool SetColumnFromText(std::string_view name, std::string_view value);
  // The group id a group-column text names; 0 when none.
  std::int32_t GroupIdOfText(std::string_view column, std::string_view text) const;
  // Reads an In Atmosphere text: a choice text gives its position, other text its number.
  bool InAtmosphereOfText(std::string_view text) const;
  // Cell edits of the group columns and of the coordinates (record in Edit).
  int StoreGroupCell(std::int32_t groupId, FieldValueLists* log);
  int StoreCoordinateCell(int axis, std::string_view text, FieldValueLists* log);

  ChoiceList m_inAtmosphereChoices;  // choice 0 "no" (string 723), choice 1 "yes" (722)
  JunctionGroupChoices groups_;
  JunctionNumbering numbering_;
  std::uint64_t numberedGeneration_ = 0;
  bool numbersStale_ = true;
};

template <class Begin, class Visit>
void CJunctionDataSet::ForEachInNumberOrder(Begin&& begin, Visit&& visit) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    RefreshNumbers();
    begin();
    bool intact = true;
    numbering_.ForEachUsed([&](std::int32_t number, JunctionNumbering::Bookmark row) {
      if (!MoveToNumberRow(number, row)) {
        intact = false;
        return false;
      }
      return visit();
    });
    if (intact) return;
    numbersStale_ = true;
  }
}

// The column names of the coordinates, by axis 1..3 (empty for any other axis), and the axis of
// a column name (0 for any other name).
const char* CoordinateColumnName(int axis);
int AxisOfColumn(std::string_view name);

}  // namespace galv
