#pragma once
// The branch codes and the grids' choice lists of the model document. The lists the branch,
// template and junction tables keep for their grids come from the branch codes and the groups
// and junctions. The getters of those tables (model_tables.h) push them when they create their
// recordsets; the operations that change codes, groups or junctions push them again. Reached as
// doc.ChoiceLists() (model_document.h); the code table's recordset is the tables'
// (doc.Tables().GetBranchCodeSet()).
//
// Defined in areas/choice_list_area.cpp.
// Tests: tests/document/model_lists_test.cpp, model_info_operations_test.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace galv {

class ModelDocument;

class ChoiceListArea {
 public:
  explicit ChoiceListArea(ModelDocument& doc) : doc_(doc) {}
  ChoiceListArea(const ChoiceListArea&) = delete;
  ChoiceListArea& operator=(const ChoiceListArea&) = delete;

  // The code names, numbers and default code into the branch / template table.
  void UpdateBranchCodeLists();
  void UpdateTemplateBranchCodeLists();
  // The groups (ids, numbers, names, heights, shown groups, the active group) and every
  // junction with its group into the branch, template and junction tables, inside a change
  // batch: the branch table gives every branch without a group one, which is recorded as a
  // change of the groups (CHANGE_GROUPS, the document marked modified). A push that finds
  // nothing to give changes nothing.
  void UpdateChoiceLists();

  // The Branch Codes command (32899, also offered by the branch and template grids): the
  // dialog over the eight codes; a stored change pushes the code lists again and records
  // CHANGE_BRANCH_CODES (the model modified, the results as they were). Not undoable. Written in
  // a batch of its own before the dialog is left: codes the model cannot write are said not
  // stored (IDS_BRANCH_CODES_NOT_STORED, then the engine's reason) and shown again in the
  // dialog.
  void OnBranchCodes();
  // The codes' numbers and colours by their order (the schematic's branch colours); 1.
  int LoadBranchCodeColors(std::array<std::uint8_t, 8>& codes, std::array<std::uint8_t, 8>& colors);
  std::string GetBranchCodeName(std::uint8_t code);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
