/*
 * Carries a TextModel that has been read into the document's tables, one kind of record after
 * another. Two lists link the stages: groupIds_ and branchIds_ hold the table identifiers of the
 * model's groups and branches by their index in the model, since junctions, labels and fans refer
 * to them by that index. A table that cannot be had ends the writing with false, and the rows
 * added before it are not taken back here.
 */
#include "importers/text_model_writer.h"

#include <array>
#include <memory>
#include <string>

#include "document/choice_list_area.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/value_library_sets.h"
#include "network/branch_record.h"
#include "platform/text/number_text.h"

namespace galv {

// The order matters: junctions and labels look up groupIds_, which WriteGroups fills, and fans
// look up branchIds_, which WriteBranches fills. The chain stops at the first stage that fails.
bool TextModelWriter::Write(const TextModel& model) {
  if (!WriteHeader(model.header) || !WriteGroups(model) || !WriteJunctions(model) ||
      !WriteBranches(model) || !WriteFans(model) || !WriteLabels(model))
    return false;
  WriteSettings(model);
  if (!WriteDisplay(model.display)) return false;
  // Refreshed a second time because WriteDisplay has added resistance and K-factor entries since
  // the refresh in WriteGroups.
  doc_.ChoiceLists().UpdateChoiceLists();
  return true;
}

// Turns an index into model.groups into the stored group's identifier, or 0 when the index names
// none. With groupIds_ holding 7 and 9, index 1 gives 9, while -1 and 2 give 0. When the file had
// no groups the list is empty and every index gives 0.
std::int32_t TextModelWriter::GroupId(int group) const {
  return group >= 0 && static_cast<std::size_t>(group) < groupIds_.size() ? groupIds_[group] : 0;
}

bool TextModelWriter::WriteHeader(const TextModelHeader& header) {
  CModelInfoSet* info = doc_.Tables().GetModelInfoSet();
  if (info == nullptr) return false;
  // Also marks the model's results stale and its structure changed.
  info->ReadAll(header.fields.names, header.fields.values);
  return true;
}

bool TextModelWriter::WriteGroups(const TextModel& model) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  if (groups == nullptr) return false;
  groupIds_.clear();
  // A file without groups leaves the new model its default group.
  if (!model.groups.empty()) {
    groups->DeleteAll();
    // One identifier is pushed per group, in model order, so that an index into model.groups is
    // also an index into groupIds_.
    for (const TextGroup& group : model.groups)
      groupIds_.push_back(groups->AddFromFieldList(group.fields.names, group.fields.values));
    // defaultGroup is an index into model.groups and must lie within it; the table is given that
    // group's own number, not its index or its row identifier.
    const std::string* number = model.groups[model.defaultGroup].fields.Find("Group Number");
    groups->SetDefaultGroupNumber(number ? Atol(*number) : 0);
  }
  doc_.ChoiceLists().UpdateChoiceLists();
  return true;
}

bool TextModelWriter::WriteJunctions(const TextModel& model) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  // Asked for after WriteGroups, which may have replaced the groups and set another default. It
  // serves the junctions whose group index is negative, meaning no listed group was matched.
  const std::string defaultGroup = FormatInt(doc_.GetActiveGroupID());
  TextFieldList fields;
  for (const TextJunction& junction : model.junctions) {
    // A copy, because the model is const and the group field is about to change.
    fields = junction.fields;
    const std::string group =
        junction.group >= 0 ? FormatInt(GroupId(junction.group)) : defaultGroup;
    // The file's "GroupID" holds a group number, while the table is given the row identifier. A
    // junction with "3" that was matched to model.groups[0], stored under identifier 12, is
    // written with "12".
    for (std::size_t i = 0; i < fields.names.size(); ++i)
      if (fields.names[i] == "GroupID") fields.values[i] = group;
    junctions->AddFromFieldList(fields.names, fields.values);
  }
  return true;
}

// Each branch with its row number; its ends join junctions (created when the file lists none);
// its contaminant row, and its fixed-quantity row when it has a fixed quantity.
bool TextModelWriter::WriteBranches(const TextModel& model) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  CContaminantsDataSet* contaminants = doc_.Tables().GetContaminantsDataSet();
  CFixedQDataSet* fixedQuantities = doc_.Tables().GetFixedQDataSet();
  if (!branches || !junctions || !contaminants || !fixedQuantities) return false;
  const int units = doc_.GetUnits();
  branchIds_.clear();
  branchIds_.reserve(model.branches.size());
  for (const TextBranch& branch : model.branches) {
    const std::vector<std::string>& names = branch.fields.names;
    const std::vector<std::string>& values = branch.fields.values;
    std::int32_t from = 0;
    std::int32_t to = 0;
    const std::int32_t id =
        branches->ImportFromFieldList(names, values, branch.row, units, &from, &to);
    // Pushed before the identifier is tested, so that a branch without a row still takes its place
    // and the indexes the fans hold stay right.
    branchIds_.push_back(id);
    // An end the model cannot number (a faulty record's) joins no junction.
    for (const std::int32_t end : {from, to})
      if (end <= kTextModelMaxJunctionNumber) junctions->AttachBranch(end, false);
    // The contaminant and fixed-quantity rows are tied to the branch's identifier, so without one
    // neither is written. The ends have been attached by then.
    if (id <= 0) continue;
    contaminants->AddFromFieldList(names, values, id, branch.row);
    if (branch.hasFixedQuantity) fixedQuantities->AddFromFieldList(names, values, id, branch.row);
  }
  return true;
}

// Each fan on its branch, which is marked as carrying one; each curve with its point table,
// linked to its fan when the fan has a row.
bool TextModelWriter::WriteFans(const TextModel& model) {
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (fans == nullptr || curves == nullptr) return false;
  for (const TextFan& fan : model.fans) {
    // Stays -1 when the fan's branch index is out of range or its branch got no row. The curve
    // below is still stored, but no fan is linked to it.
    std::int32_t fanId = -1;
    const std::int32_t branchId =
        fan.branch >= 0 && static_cast<std::size_t>(fan.branch) < branchIds_.size()
            ? branchIds_[fan.branch]
            : -1;
    if (branchId > 0) {
      fanId = fans->AddFromFieldList(fan.fields.names, fan.fields.values, branchId, fan.row);
      doc_.Fans().SetBranchFlagBits(branchId, BRANCH_FLAG_FAN, true);
    }
    if (!fan.curve) continue;
    const TextFanCurve& curve = *fan.curve;
    // AddNamedCurve supplies the name of the curve's point table here, so it has to run before the
    // table is created and opened under that name.
    std::string table;
    const std::int32_t curveId =
        curves->AddNamedCurve(table, curve.comments, curve.setting, curve.name);
    if (!doc_.FanCurves().CreateFanCurvePointTable(table)) return false;
    if (fanId > 0) fans->SetFanCurveID(fanId, curveId);
    // Opened only once the table exists, and owned by this pass of the loop, so each curve's point
    // set is released before the next fan.
    std::unique_ptr<CFanCurvePointTableSet> points = doc_.GetFanCurvePointSet(table);
    if (!points) return false;
    for (const TextCurvePoint& point : curve.points)
      points->AddPointFromFieldList(point.fields.names, point.fields.values);
  }
  return true;
}

// A label of no group the file lists has group 0 (a row of group -1 holds the default font).
bool TextModelWriter::WriteLabels(const TextModel& model) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  if (labels == nullptr) return false;
  for (const TextLabel& text : model.labels) {
    CLabel label;
    label.SetStartPoint(text.x, text.y);
    label.group = GroupId(text.group);
    label.view = text.view;
    label.color = text.colour;
    label.font = text.font;
    label.text = text.text;
    labels->AddLabel(label);
  }
  if (model.labelDefault) labels->AddDefaultLabelWithFont(*model.labelDefault, 0);
  return true;
}

// Returns nothing, unlike the other stages: it asks for no table set, so there is nothing for
// Write to test.
void TextModelWriter::WriteSettings(const TextModel& model) {
  for (const TextSetting& setting : model.settings)
    doc_.SetMiscString(setting.name, setting.value, true);
}

bool TextModelWriter::WriteDisplay(const TextDisplaySettings& display) {
  // These are stored before the table sets are checked, so they remain even when the method then
  // answers false.
  for (const auto& [name, value] : display.items) doc_.SetMiscInt(name, value, true);
  CRperLSet* resistances = doc_.Tables().GetRperLSet();
  CKFactorSet* kFactors = doc_.Tables().GetKFactorSet();
  CBranchCodeSet* codes = doc_.Tables().GetBranchCodeSet();
  if (!resistances || !kFactors || !codes) return false;
  for (const TextListEntry& entry : display.resistancesPerLength)
    resistances->AddRperL(entry.value, entry.description);
  for (const TextListEntry& entry : display.kFactors)
    kFactors->AddKFactor(entry.value, entry.description);
  // The position in the list is the branch code itself. A code without a colour is passed over and
  // keeps the one the table has. Code and colour are both narrowed to a byte, so only 0 to 255
  // come through unchanged.
  for (std::size_t code = 0; code < display.branchCodeColours.size(); ++code)
    if (display.branchCodeColours[code])
      codes->SetCodeColor(static_cast<std::uint8_t>(code),
                          static_cast<std::uint8_t>(*display.branchCodeColours[code]));
  return WriteColourRanges(display);
}

// Each parameter's six ranges as the new model has them, with the maxima and colours the block
// gives in their place.
bool TextModelWriter::WriteColourRanges(const TextDisplaySettings& display) {
  CColorRangesSet* ranges = doc_.Tables().GetColorRangesSet();
  if (ranges == nullptr) return false;
  // The list runs parallel to kTextColourRangeParameters: entry p holds the changes for parameter
  // p, so the two must keep the same order and length.
  for (std::size_t p = 0; p < display.colourRanges.size(); ++p) {
    const TextColourRanges& changes = display.colourRanges[p];
    std::array<double, 6> maxima{};
    std::array<std::uint8_t, 6> colours{};
    // The current values are loaded first because SetRanges takes all six at once. A parameter
    // whose ranges cannot be read is left alone, and the others are still written.
    if (!ranges->GetRanges(kTextColourRangeParameters[p], maxima, colours)) continue;
    // Only the places that are given replace a loaded value: if the block gives just maxima[2] as
    // 5.0, the other five maxima and all six colours go back as they were read.
    for (std::size_t i = 0; i < changes.maxima.size(); ++i)
      if (changes.maxima[i]) maxima[i] = *changes.maxima[i];
    for (std::size_t i = 0; i < changes.colours.size(); ++i)
      if (changes.colours[i]) colours[i] = static_cast<std::uint8_t>(*changes.colours[i]);
    ranges->SetRanges(kTextColourRangeParameters[p], maxima, colours);
  }
  return true;
}

}  // namespace galv
