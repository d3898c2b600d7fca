#pragma once
// The branch table ([BranchData]): one row per airway of the network with the junctions it joins,
// how its resistance is obtained and the inputs of that calculation, its airway profile, code,
// symbol, group, display switches, rock and methane data, four notes and its row in the table
// views. Besides plain access the class carries the branch's model logic: the resistance the
// solver uses and the cross-section from the profile (branch_resistance.h, airway_geometry.h),
// edits by column name with undo logging, field lists, dialog exchange and grid cells.
//
// Conventions (see CModelRecordset): a branch not found answers 0, -1 or FALSE as each operation
// says and writes nothing; an unchanged value writes nothing; database errors pass as
// CDaoException. Every operation may leave the recordset positioned anywhere.
//
// Derived values: [Calculated Resistance] always follows from the inputs of the branch's type;
// with [Auto Area] set, [Area] and [Perimeter] follow from the profile (parallel factor
// included), and with [Auto Rib Height] set an arched profile's [Rib Height] follows from its
// [Arch Factor]. The edits by column name, field list and dialog recompute what follows from
// the inputs they change in the same write, and log each derived value they changed with the
// input, so that undo and redo restore the row exactly. A unit conversion converts area and
// perimeter as it converts the other columns; the Area and Perimeter cells of an auto-area
// branch store its profile's cross-section when they are read.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modeldb/airway_geometry.h"
#include "modeldb/branch_code_lists.h"
#include "modeldb/branch_row_ends.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/choice_list.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/group_lists.h"
#include "modeldb/model_recordset.h"
#include "modeldb/moved_ends.h"
#include "network/airway_profile.h"
#include "network/airway_record.h"
#include "network/branch_record.h"
#include "network/template_record.h"

namespace galv {

// One branch of CBranchInputDataSet::AddBranchesWithAreaEntry.
struct BranchToAdd {
  std::int32_t from = 0, to = 0, row = 0;
  std::optional<double> length;  // the length to store, when it has one
};

class CBranchInputDataSet : public CModelRecordset, public CAirwayProfile {
 public:
  explicit CBranchInputDataSet(CDaoDatabase* pDatabase);

  // ==== Finders (all leave the found record current) ==========================================
  bool FindBranch(std::int32_t id) { return FindByKey(id); }
  // The first branch in the set's order stored from `from` to `to` (not the other way round);
  // -1 when none.
  std::int32_t FindBranchByJunctions(std::int32_t from, std::int32_t to);
  // The first branch whose [Row] is row; -1 when none.
  std::int32_t FindBranchByRow(std::int32_t row);
  // The next branch after currentId, in the table's sort order and wrapping to the first, that
  // starts or ends at the junction (a lone branch finds itself again); from the first record when
  // currentId is not found. -1 when none, on an empty table or when the set cannot be requeried.
  std::int32_t FindNextBranchAtJunction(std::int32_t junction, std::int32_t currentId);
  // With *id > 0 and to = -1: the next branch at junction `from` after *id (1, *id set; 0 and *id
  // unchanged when none). Otherwise the branch from `from` to `to` (1), else from `to` to `from`
  // (2), with its id in *id; 0 with *id = -1 when neither exists. Then the last modified record
  // becomes current again (when there is one).
  int FindBranchBetween(std::int32_t from, std::int32_t to, std::int32_t* id);

  // ==== Reading one branch =====================================================================
  bool GetFromTo(std::int32_t id, std::int32_t& from, std::int32_t& to);
  bool GetArea(std::int32_t id, double& value);
  bool GetResistance(std::int32_t id, double& value);
  bool GetPressureDrop(std::int32_t id, double& value);
  bool GetQuantity(std::int32_t id, double& value);
  bool GetLength(std::int32_t id, double& value);
  bool GetAirwayLength(std::int32_t id, double& value) { return GetLength(id, value); }
  bool GetCalculatedResistance(std::int32_t id, double& value);
  bool GetShockLossFactor(std::int32_t id, double& value);
  bool GetRow(std::int32_t id, std::int32_t& row);
  bool GetBranchCode(std::int32_t id, std::uint8_t& code);
  int GetType(std::int32_t id);           // -1 when not found
  int GetAirwayProfile(std::int32_t id);  // -1 when not found
  int GetSymbol(std::int32_t id);         // 0 when not found
  int IsInAtmosphere(std::int32_t id);    // 0 when not found
  int HasFan(std::int32_t id) { return TestFlag(id, BRANCH_FLAG_FAN); }
  int HasFixedQ(std::int32_t id) { return TestFlag(id, BRANCH_FLAG_FIXED_QUANTITY); }
  // [Flag] AND mask; 0 when not found.
  int TestFlag(std::int32_t id, int mask);
  bool IsExcluded(std::int32_t id);
  bool IsAutoArea(std::int32_t id);
  bool IsAutoLength(std::int32_t id);
  // Both ends are junctions (above 0).
  bool IsConnected(std::int32_t id);

  // ==== Writing one branch =====================================================================
  // The old junction number; -1 when not found or unchanged (nothing opened).
  std::int32_t SetFrom(std::int32_t id, std::int32_t junction);
  std::int32_t SetTo(std::int32_t id, std::int32_t junction);
  // The old [Type]; -1 when not found or unchanged. Nothing is recomputed.
  int SetType(std::int32_t id, int type);
  // The old [Quantity]; -1.0 when not found or unchanged.
  double SetQuantity(std::int32_t id, double quantity);
  // Stores the shock resistance (also when unchanged) and recomputes the resistance; the old
  // value, or -1.0 when not found.
  double SetShockResistance(std::int32_t id, double value, int units);
  // -1 not found; 0 unchanged (nothing opened); 1 stored with the resistance recomputed, the
  // length and every value that followed from it logged into log when given.
  int SetLength(std::int32_t id, double length, int units, FieldValueLists* log = nullptr);
  // 0 not found, else stores (also when unchanged) and answers 1.
  int SetInAtmosphere(std::int32_t id, std::uint8_t value);
  // 0 not found or unchanged, 1 stored.
  int SetSurfaceState(std::int32_t id, std::uint8_t state);
  int SetDisplayParameter(std::int32_t id, std::uint8_t value);
  // set: when none of the mask's bits is set, sets them all; clear: when any is set, clears them
  // all. 1 when [Flag] changed, 0 otherwise or when not found.
  int SetFlagBits(std::int32_t id, int mask, bool set);

  // ==== Adding and deleting ====================================================================
  // A new row with the table's defaults, the default branch code and autoLength; from, to, row
  // and group are set only when above 0. Answers the new id.
  std::int32_t AddBranch(std::uint8_t autoLength, std::int32_t from, std::int32_t to,
                         std::int32_t row, std::int32_t groupId = -1);
  std::int32_t AddBranchWithAreaEntry(std::uint8_t autoLength, std::uint8_t areaEntry,
                                      std::int32_t from, std::int32_t to, std::int32_t row);
  // Many branches at once, in their order, for a writer of many (the DXF import): what
  // AddBranchWithAreaEntry for each, then SetType (type), then SetLength (its length, in
  // units) when it has one, and last AssignMissingGroups, store.
  void AddBranchesWithAreaEntry(std::uint8_t autoLength, std::uint8_t areaEntry, int type,
                                int units, const std::vector<BranchToAdd>& branches);
  // As AddBranch without a row, with the shock resistance switched on and the group when above 0.
  std::int32_t AddBranchWithGroup(std::int32_t from, std::int32_t to, std::int32_t groupId,
                                  std::uint8_t autoLength);
  // 0 when not found; else gives the branch's ends, deletes it and answers 1.
  int DeleteBranch(std::int32_t id, std::int32_t* from = nullptr, std::int32_t* to = nullptr);

  // ==== Whole-table operations =================================================================
  // Every end at junction oldNumber moves to newNumber; 1 when a branch changed, else 0. The
  // branches whose ends moved are added to *moved when given.
  int RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber, MovedEnds* moved = nullptr);
  // The branch ends at the junction number (a branch from and to it counts twice).
  int CountEndsAt(std::int32_t number);
  // Sets the switch of every branch; answers the number of branches changed.
  int SetAutoLengthAll(std::uint8_t value);
  int SetAreaEntryAll(std::uint8_t value);
  // Swaps the ends of the first branch (in sort order) stored from `from` to `to`; 0 when none.
  int ReverseBranch(std::int32_t from, std::int32_t to);
  // The [GroupID] of every branch in row order, repeats kept. 1; 0 when the set cannot be
  // requeried (ids untouched).
  int GetAllGroupIDs(std::vector<std::int32_t>& ids);
  // Each [GroupID] once, in the order first seen. 1.
  int GetUsedGroupIDs(std::vector<std::int32_t>& ids);
  // Every branch id in [Row] order. 1; 0 when the set cannot be requeried (ids untouched).
  int GetBranchIDsByRow(std::vector<std::int32_t>& ids);
  // The [GroupID] of every branch by its id, and the ids of the branches marked [Excluded]
  // (the filters of the branch tables). 1; 0 when the set cannot be requeried (emptied).
  int GetGroupIDsByBranch(std::unordered_map<std::int32_t, std::int32_t>& groups);
  int GetExcludedBranchIDs(std::unordered_set<std::int32_t>& ids);
  // The branches with an end at the junction (in the set's order, each once), through the
  // index on the ends. Answers how many.
  int GetBranchIDsAtJunction(std::int32_t junction, std::vector<std::int32_t>& ids);
  // No check is made; 1.
  int Validate() { return 1; }

  // ==== Lists pushed in by the document ========================================================
  int SetBranchCodeLists(BranchCodeListsData lists);
  // Takes the group and junction lists, then gives every branch without a group one
  // (AssignMissingGroups); answers the number of branches given a group.
  int SetChoiceLists(GroupJunctionLists lists);
  // Every branch whose [GroupID] is below 0 gets the group of its From junction, or the first
  // group when that junction has none (1 or above). Answers the number of branches given a
  // group: 0 also when there are no groups, the table is empty or cannot be requeried.
  int AssignMissingGroups();
  const GroupLists& Groups() const { return groups_; }
  const BranchCodeLists& BranchCodes() const { return codes_; }
  std::string GetGroupName(std::int32_t groupId) const { return groups_.GroupName(groupId); }
  std::string GetGroupNumberText(std::int32_t groupId) const {
    return groups_.GroupNumberText(groupId);
  }
  std::int32_t GetGroupIDByName(std::string_view name) const { return groups_.GroupIDByName(name); }
  std::int32_t GetGroupIDByNumberText(std::string_view text) const {
    return groups_.GroupIDByNumberText(text);
  }
  double GetGroupDefaultZ(std::int32_t groupId) const { return groups_.GroupDefaultZ(groupId); }
  std::int32_t GetJunctionGroupID(std::int32_t junction) const {
    return groups_.JunctionGroupID(junction);
  }
  std::uint8_t GetBranchCodeByName(std::string_view name) const { return codes_.CodeByName(name); }
  std::string GetBranchCodeName(std::uint8_t code) const { return codes_.NameOf(code); }
  int GetBranchCodeIndex(std::uint8_t code) const { return codes_.IndexOf(code); }
  // The height of the group last given to a branch through its grid cell.
  double GetLastGroupZ() const { return m_dLastGroupZ; }

  // ==== Model records ==========================================================================
  // One record per branch for a simulation. A branch with [Auto Area] gets its area and
  // perimeter from the profile (in the record only). With `unconnected` given, a branch that
  // does not join two junctions (an end not above 0) is not loaded and its id is listed there:
  // the solver must not see junction 0 as a node joining unrelated half-made branches.
  int LoadBranches(std::vector<CBranch>& out, std::vector<std::int32_t>* unconnected = nullptr);
  // The records of the rows of those row ids, as LoadBranches makes them, in the order of the
  // ids. False when a row does not exist or does not join two junctions (out is then incomplete).
  bool LoadBranchRows(std::span<const std::int64_t> rowIds, std::vector<CBranch>& out);
  // The row-ordered copy for the fire front end: records in [Row] order, Sequence 1, 2, 3 ...
  // and the fire airway the same. The table's sort order is the same afterwards as before.
  int LoadBranchesByRow(std::vector<CBranch>& out);
  // The same records in the set's order, keyed by their full BranchID.
  int LoadBranchesByID(std::unordered_map<std::int32_t, CBranch>& out);
  // One branch's row-ordered record, with the given Sequence (and that fire airway); 0 when not
  // found.
  int LoadBranchByRow(std::int32_t id, CBranch& record, std::int32_t sequence);
  // The same for many branches in one read: each record is made anew as LoadBranchByRow makes
  // it, of the branch and with the Sequence it names (its BranchID and Sequence on entry). False
  // when a branch is named twice, or is not in the set or there twice (the records are then
  // incomplete).
  bool LoadBranchesByRowOf(std::span<CBranch* const> records);
  // Every branch's key and ends in the order of LoadBranchesByRow, read in one query that leaves
  // the set as it was.
  std::vector<BranchRowEnds> LoadBranchEndsByRow();
  // One cross-section record per branch.
  int LoadAirways(std::vector<CAirway>& out);
  // A template made from a branch ("Made from Branch From/To"); 0 when not found.
  int MakeTemplateRecord(std::int32_t id, CTemplate& record);
  // The branch's identity, ends, resistance, code, group, length and profile; 0 when not found.
  int GetBranchSummary(std::int32_t id, CBranch& record);

  // ==== Resistance and geometry (on the current record's members) ==============================
  // Recomputes [Calculated Resistance] in the members from the stored inputs (an auto-area
  // branch's [Area] and [Perimeter] as they are); the caller stores it with Update.
  void CalcResistance(int units);
  // Recomputes and stores every branch's resistance. 1; 0 when the set cannot be requeried.
  int RecalcAllResistances(int units);
  // The same for the rows of those row ids only (a row that no longer exists is passed over).
  // 1.
  int RecalcResistancesOfRows(std::span<const std::int64_t> rowIds, int units);
  // Area and perimeter from the profile: with edit, stored; without, only in the members (the
  // record is already being edited, or the values are only read). 1, also when the branch is
  // not found; 0 when the profile's dimensions are not usable (nothing assigned).
  int RecalcGeometry(std::int32_t id, bool edit);
  // [Rib Height] from [Arch Factor]; 0 when it cannot be found (nothing assigned).
  int CalcRibHeight();
  // The arched profile's area and perimeter without the parallel factor; 0 when not usable.
  int CalcAreaPerimeterFromProfile(double& area, double& perimeter);
  // [Shock Resistance] from [Shock Loss Factor], the air density and [Area]; false (nothing
  // assigned) when the area is not above 0.
  bool CalcShockResistance(int units, double airDensity);
  // The branch's shock resistance from an air density ([Shock Loss Factor] and [Area]; 0 for an
  // area not above 0), stored with the resistance recomputed, each changed value logged. True
  // when the branch changed; false when it did not or is not found.
  bool RecalcShockResistanceLogged(std::int32_t id, double airDensity, int units,
                                   FieldValueLists& log);

  // ==== Edits by column name ===================================================================
  // Stores a cell text. -1 not found; 0 the value is already stored, the column is unknown or
  // not editable; 1 stored; 2 stored and dependent values changed (or the caller must
  // recompute them). oldValue receives the old junction number of From and To. This plain form
  // serves the K-factor and R-per-L selections and edits only their columns' set.
  int SetCellText(std::string_view column, std::int32_t id, std::string_view text,
                  std::string* oldValue, int units);
  // The grid's edit: as SetCellText for every editable column, logging into element each column
  // it changed as (name, old value, new value), the derived values included. The element is
  // touched only once the row is stored.
  int SetCellTextLogged(std::string_view column, std::int32_t id, std::string_view text,
                        std::string* oldValue, int units, FieldValueLists* element);
  // Undo (useOldValues) or redo of a logged change; entries are applied last to first for undo
  // and first to last for redo. Nothing is recomputed: the element carries derived values.
  bool ApplyElementValues(std::int32_t id, const FieldValueLists& element, bool useOldValues);
  // The undoable deletion: appends every column of the branch (its key excepted) to the
  // element's names and old values (naming those that hold NULL), gives its ends and deletes it. 0 when the element is
  // missing or the branch not found.
  bool DeleteBranchToFieldList(std::int32_t id, std::int32_t* from, std::int32_t* to,
                               FieldValueLists* element);
  // Every column of the current record as names and values (the key excepted, numbers in the
  // form that reads back exactly), as DeleteBranchToFieldList records it and AddFromFieldList
  // reads it.
  void GetFieldList(std::vector<std::string>& names, std::vector<std::string>& values) const;
  // A new branch from a field list (pairs up to the shorter list; unknown names skipped);
  // nothing is recomputed. Answers the new id and gives its ends.
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values,
                                std::int32_t* from = nullptr, std::int32_t* to = nullptr);
  // The text importer's branch: as AddFromFieldList, then [Row] := row and the resistance
  // computed.
  std::int32_t ImportFromFieldList(const std::vector<std::string>& names,
                                   const std::vector<std::string>& values, std::int32_t row,
                                   int units, std::int32_t* from = nullptr,
                                   std::int32_t* to = nullptr);
  // A template applied to a branch: each value that differs is logged into element (when given)
  // and set; geometry and resistance follow. Answers whether anything changed.
  bool UpdateFromFieldList(std::int32_t id, const std::vector<std::string>& names,
                           const std::vector<std::string>& values, int units,
                           FieldValueLists* element);
  // The branch data dialog: fills it from the branch (with copies of the lists it offers); 0
  // when not found.
  bool FillDialog(std::int32_t id, CBranchDataDlgData& dialog);
  // Stores what the dialog changed, logging each change; 1 when anything changed, else 0.
  int UpdateFromDialog(std::int32_t id, const CBranchDataDlgData& dialog, int units,
                       FieldValueLists* element);

  // ==== Grid cells =============================================================================
  std::string GetChoiceList(std::string_view column) const override;
  // The FQi text of the current record: fan, fixed quantity (with IR), then "WR" and "WN".
  std::string GetFlagText() const;

  // ==== Choice lists ===========================================================================
  ChoiceList m_typeChoices;
  ChoiceList m_onOffChoices;
  ChoiceList m_surfaceStateChoices;
  ChoiceList m_symbolChoices;
  ChoiceList m_yesNoChoices;
  ChoiceList m_profileChoices;

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nFlag = 0;
  std::uint8_t m_byType = 0;
  double m_dResistance = 0.0;
  double m_dPressureDrop = 0.0;
  double m_dQuantity = 0.0;
  double m_dKFactor = 0.0;
  double m_dRPerL = 0.0;
  double m_dLength = 0.0;
  double m_dEquivelentLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dParallelFactor = 1.0;
  double m_dCalculatedResistance = 0.0;
  std::uint8_t m_byAutoLength = 0;
  std::uint8_t m_byAreaEntry = 1;
  double m_dShockResistance = 0.0;
  double m_dShockLossFactor = 0.0;
  std::uint8_t m_byShockResistanceEntry = 1;
  std::uint8_t m_byBranchCode = 0;
  std::uint8_t m_bySurfaceState = 0;
  std::uint8_t m_bySymbol = 0;
  std::string m_strDescription;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dAvgRockTemperature = 0.0;
  double m_dCH4EmissionPerUnitArea = 0.0;
  double m_dCH4EmissionRate = 0.0;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;
  std::int32_t m_nGroupID = -1;
  std::uint8_t m_byDisplayParameter = 1;
  // (The airway profile and its dimensions: CAirwayProfile.)
  std::uint8_t m_byAutoRibHeight = 1;
  std::string m_strNote1;
  std::string m_strNote2;
  std::string m_strNote3;
  std::string m_strNote4;
  std::uint8_t m_byAutoArea = 1;
  std::uint8_t m_byExcluded = 0;
  std::uint8_t m_byInAtmosphere = 0;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;
  int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit) override;
  int AfterCellChange(const ModelColumn& column, CellEdit& edit) override;
  void AfterFieldListChange(const std::vector<const ModelColumn*>& changed, int units) override;
  void ConvertRecord(bool toMetric, int* clampCounter) override;
  void ApplyNewFieldDefaults(unsigned bits) override;

 private:
  // The values that follow from others, as they stand in the members.
  struct Derived {
    double calculatedResistance, area, perimeter, ribHeight;
  };
  Derived CurrentDerived() const;
  // The simulation's record of the current row (LoadBranches, LoadBranchRows).
  void FillLoadedBranch(CBranch& branch) const;
  // Recomputes the current row's resistance and stores it when it comes out otherwise.
  void RecalcCurrentResistance(int units);
  // The key of the row of that row id, if there is one.
  std::optional<std::int32_t> KeyOfRow(std::int64_t rowId);
  // Logs each derived value that differs from `before` (the column `except` left out).
  void LogDerivedChanges(const Derived& before, FieldValueLists& log,
                         std::string_view except = {}) const;
  // Recomputes what follows from changed columns (record in Edit): the rib height where it
  // follows from the arch factor, the geometry of an auto-area branch whose profile changed, then
  // the resistance. Answers whether any of the
  // columns is one they depend on.
  bool RecomputeAfter(const std::vector<std::string_view>& changed, int units);
  // The group column cells ("Group Number", "Group Name") store a group id.
  int StoreGroupCell(std::string_view column, std::string_view text, CellEdit& edit);
  // Cancels an edit left pending by a refused write.
  void DropPendingEdit();
  // Cell edits through SetCellText and SetCellTextLogged.
  int EditCell(std::string_view column, std::int32_t id, std::string_view text,
               std::string* oldValue, int units, FieldValueLists* element);
  // The rib height of the current record: found from the arch factor for an arched profile with
  // [Auto Rib Height], else the stored one; empty when it cannot be found.
  std::optional<double> ProfileRibHeight() const;
  // Area and perimeter of the current record from its profile, without assigning anything.
  std::optional<AreaPerimeter> ProfileGeometry() const;
  // The same assigned to the members (the rib height too where it follows from the arch
  // factor): false when not usable.
  bool AssignGeometry();
  // RecalcGeometry(TRUE) of the current record for its Area and Perimeter cells: a store that
  // fails is reported and the members keep the cross-section to show. False when not usable.
  bool StoreProfileGeometry();
  void FillBranchRecord(CBranch& record, std::int32_t sequence) const;
  // Sets a column from the dialog, logging the change; answers whether it changed.
  template <class T>
  bool StoreDialogValue(T& member, const T& value, const char* name, FieldValueLists* log);

  BranchCodeLists codes_;
  GroupLists groups_;
  double m_dLastGroupZ = 0.0;
  bool plainCellEdit_ = false;  // SetCellText (not the logged form) is running
};

}  // namespace galv
