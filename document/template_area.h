#pragma once
// The templates of the model document: the branch template table's rows (template ids are their
// [BranchID]); a template reaches a branch only as the name/value list of the values it applies.
// Changes of the template table alone send the views nothing (the template view refreshes
// itself) but mark the document modified. Reached as doc.Templates() (model_document.h); the
// table's recordset is the tables' (Tables().GetBranchTemplateDataSet).
//
// Defined in areas/template_area.cpp.
// Tests: tests/document/template_operations_test.cpp, template_branches_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

class CBranchInputDataSet;
class CBranchTemplateDataSet;
class ModelDocument;
class CTemplate;
struct CBranchDataDlgData;

class TemplateArea {
 public:
  explicit TemplateArea(ModelDocument& doc) : doc_(doc) {}
  TemplateArea(const TemplateArea&) = delete;
  TemplateArea& operator=(const TemplateArea&) = delete;

  long GetTemplateCount();
  // The apply mask: [Apply] in the low 32 bits, [Apply2] in the high ones. False when the
  // template is not found; the store writes only a changed half (no batch, no undo).
  bool GetTemplateApply(std::int32_t templateId, std::uint64_t* mask);
  bool SetTemplateApply(std::int32_t templateId, const std::uint64_t* mask);
  // Copies the values a template applies into an open branch data dialog (nothing is stored);
  // false when the template is not found.
  bool GetTemplateFieldValues(CBranchDataDlgData* dialog, std::int32_t templateId);
  // The template selection dialog; count in and out (the number of branches to add). The chosen
  // template, or -1 (also after "No templates configured." when there is none).
  std::int32_t SelectTemplate(int* count);

  // A template made from a branch and named "New Template", then the template dialog on it. The
  // template's creation is undoable; the dialog's changes go with it. -1 at the limit (message
  // 949), else whether the dialog changed the template, or the new row's [Row] after Cancel.
  int NewTemplate(std::int32_t branchId);
  // A template from a branch (none: branchId below 1) with a title: not silent, the title dialog
  // (Cancel: -1, nothing made), the limit and undo; silent, none of these. The new id or -1.
  std::int32_t NewTemplateFromBranch(std::int32_t branchId, bool silent);
  // The record added as a template (undoable), then the template dialog on it. -1 at the
  // limit, else whether the dialog changed the template (0 after Cancel).
  int AddTemplateWithDialog(const CTemplate* record);
  // The template dialog on a template; true when it changed it. Not undoable.
  bool EditTemplateData(std::int32_t templateId);
  // One cell of the template grid, undoable: -1 not found, 0 unchanged, 1 stored, 2 stored with
  // the rest of the row changed (the template table's answer).
  int SetTemplateCellText(std::string_view column, std::int32_t templateId, std::string_view text);
  // Deletes a template: undoable (every column kept), or silently (the schematic's temporary
  // template). False when not found. DeleteTemplates deletes in order, one undo action each,
  // stopping at the first that is not found; true when any was deleted.
  bool DeleteTemplate(std::int32_t templateId, bool silent);
  bool DeleteTemplates(const std::vector<std::int32_t>& templateIds);

  // A new branch from `from` to `to` (an end of 0 stays open) made of the values the template
  // applies, in one step (the table's defaults in the other columns, [Row] -1), its resistance
  // worked out; as one undo action with the junctions that count it; its length follows its
  // junctions when automatic. The new id; -1 after message 806 at the limit; 0 when the
  // template is not found.
  std::int32_t AddBranchFromTemplate(std::int32_t templateId, int from, int to);
  // count such branches without ends, each its own undo action, their ids appended to added. 1
  // when any was added, 0 when none; -1 after message 806 when they would pass the limit
  // (nothing added).
  int AddBranchesFromTemplate(std::int32_t templateId, int count, std::vector<std::int32_t>& added);
  // Writes a name/value list into a branch (the caller's batch is open): each changed column
  // logged for undo, geometry and resistance following, the length of an automatic-length
  // branch following its junctions, CHANGE_BRANCH_DATA. True when changed.
  bool ApplyTemplateToBranch(std::int32_t branchId, const std::vector<std::string>& names,
                             const std::vector<std::string>& values);
  // Applies a template to branches, one undo action each, then asks the views to reload the
  // branches when any changed. single: copies the values into the first branch only, with no
  // batch, undo or announcement (the schematic's junction insertion). True when any changed.
  bool ApplyTemplateToBranches(std::int32_t templateId, const std::vector<std::int32_t>& branches,
                               bool single);

 private:
  // Message 949 and true when the model holds MAX_TEMPLATES templates.
  bool TemplateLimitReached();
  // A template just added: CHANGE_TEMPLATE_ADDED and its undo action (the template, its row).
  void RecordTemplateAdded(std::int32_t templateId);
  // Runs the template dialog on a template; whether OK changed it (false after Cancel: *ok).
  bool RunTemplateDialog(std::int32_t templateId, bool* ok);
  // One branch of AddBranchFromTemplate inside the caller's batch (the limit checked).
  std::int32_t AddOneBranchFromTemplate(CBranchTemplateDataSet& templates,
                                        CBranchInputDataSet& branches, std::int32_t templateId,
                                        int from, int to);

  ModelDocument& doc_;
};

}  // namespace galv
