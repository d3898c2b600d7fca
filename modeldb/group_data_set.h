#pragma once
// The group table ([GroupData]): the levels the network is divided into. Every branch, junction
// and label carries a GroupID; a group has a number and a name (listed in number order), the
// elevation new junctions of the group get, a status byte (1 shown, 0 hidden) and one group is
// the active one ([IsDefault]): new branches go to it and the views filter on it.
//
// Conventions (see CModelRecordset): a group not found answers 0 (or -1 where said) and writes
// nothing; operations that requery answer their failure value when the set cannot be
// requeried. Tests: tests/modeldb/group_data_set_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/group_lists.h"
#include "modeldb/model_recordset.h"
#include "modeldb/text_grid.h"

namespace galv {

// The columns of the groups dialog grid.
enum GroupGridColumn : int {
  GROUP_GRID_NUMBER = 1,
  GROUP_GRID_NAME = 2,
  GROUP_GRID_DEFAULT_Z = 3,
  GROUP_GRID_STATUS = 4,  // the status text (strings 836 / 837)
  GROUP_GRID_ID = 5,      // the GroupID; below 0 for a row added in the dialog
};

class CGroupDataSet : public CModelRecordset {
 public:
  explicit CGroupDataSet(CDaoDatabase* pDatabase);

  bool FindGroup(std::int32_t groupId) { return FindByKey(groupId); }

  // ==== The active group =======================================================================
  // The GroupID of the first group (number order) marked [IsDefault]; -1 when none or empty.
  std::int32_t GetDefaultGroupID();
  // True when the first group marked [IsDefault] has [Status] 0; false otherwise.
  bool IsDefaultGroupActive();
  // Makes the group at that position (from 0, number order) the only active one. 1 changed;
  // 0 it was active already (the walk stops there); -1 when the position is past the last group
  // (the first group is then made active) or the set cannot be requeried.
  int SetDefaultByIndex(int index);
  // Makes the first group with that number the only active one and answers its GroupID; when
  // no group has it, the first group becomes the only active one. -1 on an empty table.
  std::int32_t SetDefaultGroupNumber(std::int32_t number);

  // ==== One group ==============================================================================
  // 1 and the group's [Default ZCoord]; 0 when not found.
  int GetDefaultZ(std::int32_t groupId, double& z);
  // 0 when not found or unchanged, else 1.
  int SetDefaultZ(std::int32_t groupId, double z);

  // ==== Lists ==================================================================================
  // The [Status] of every group by GroupID. 1.
  int GetStatusMap(std::unordered_map<std::int32_t, std::uint8_t>& map);
  // The group part of the lists the document pushes into the branch and template tables: ids,
  // numbers, names and default heights ("%f") in number order, the ids of the shown groups, and
  // the active group's id (0 when none) and height. The junction part is left alone. 0 when the
  // set cannot be requeried.
  int GetGroupArrays(GroupJunctionLists& lists);
  // Ids, number texts ("%d") and names in number order; index := the position of groupId when
  // listed (left alone otherwise). 0 when the set cannot be requeried.
  int GetGroupLists(std::vector<std::int32_t>& ids, std::vector<std::string>& numberTexts,
                    std::vector<std::string>& names, std::int32_t groupId, int& index);
  // Every default height with one decimal, number order. 0 when the set cannot be requeried.
  int GetDefaultZTexts(std::vector<std::string>& texts);
  // "number: name" of every group in number order and the position of the active group (-1
  // when none). -1 when the set cannot be requeried, else 1.
  int FillGroupList(std::vector<std::string>& entries, int& activeIndex);
  // The names indexed by GroupID, each reduced to the letters, digits and "$-_" it holds (the
  // layer names of a drawing). -1 when the set cannot be requeried, else 1.
  int FillGroupNames(std::vector<std::string>& names);
  // The first number from 1 up that the groups in number order do not use at its position (the
  // first gap); 1 for an empty table; 0 when the set cannot be requeried.
  std::int32_t NextFreeGroupNumber();

  // ==== Adding and deleting ====================================================================
  // The group of a new model: number 1, the default name, height 0, shown, active. 1.
  int AddDefaultGroup();
  // A group with that name and number (the other columns take the table's defaults); its id.
  std::int32_t AddGroup(std::string_view name, std::int32_t number);
  // A group from a field list: "Group Number", "Group Name", "Default ZCoord" and "Status"
  // (nonzero gives 1); other names are skipped. Its id.
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values);
  // Deletes every group. 1.
  int DeleteAll();

  // ==== The groups dialog ======================================================================
  // One grid row per group in number order (GroupGridColumn); activeId := the active group's id.
  // 0 when the set cannot be requeried, else 1.
  int FillDialog(TextGrid& grid, std::int32_t& activeId);
  // Deletes the groups listed in deletedIds, adds the rows whose id is below 0 and writes every
  // row back (a column only where it differs; [IsDefault] := the row's id is activeId). Answers
  // whether anything was stored.
  bool UpdateFromDialog(const TextGrid& grid, const std::vector<std::int32_t>& deletedIds,
                        std::int32_t activeId);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nGroupID = 0;
  std::int32_t m_nGroupNumber = 0;
  std::string m_strGroupName;
  double m_dDefaultZCoord = 0.0;
  std::uint8_t m_byStatus = 1;
  bool m_bIsDefault = false;

 private:
  // Writes the grid row into the current record (in AddNew or Edit); answers whether a column
  // differed.
  bool AssignGridRow(const TextGrid& grid, int row, std::int32_t activeId);
  // Sets [IsDefault] of the current record; answers whether it changed.
  bool MarkActive(bool active);
};

}  // namespace galv
