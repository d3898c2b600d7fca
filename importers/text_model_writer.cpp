#include "importers/text_model_writer.h"

#include <memory>
#include <string>

#include "document/galvwin_doc.h"
#include "fancurves/fan_curve_point_table_set.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/branch_record.h"
#include "platform/text/number_text.h"

namespace galv {

bool TextModelWriter::Write(const TextModel& model) {
  return WriteHeader(model.header) && WriteGroups(model) && WriteJunctions(model) &&
         WriteBranches(model) && WriteFans(model) && WriteLabels(model) &&
         (WriteSettings(model), true) && WriteDisplay(model.display);
}

bool TextModelWriter::WriteHeader(const TextModelHeader& header) {
  CModelInfoSet* info = doc_.GetModelInfoSet();
  if (info == nullptr) return false;
  // Also marks the model's results stale and its structure changed.
  info->ReadAll(header.fields.names, header.fields.values);
  return true;
}

bool TextModelWriter::WriteGroups(const TextModel&) {
  // The group table's recordset is still to come: groupIds_ stays empty and the junctions keep
  // the file's group numbers.
  return true;
}

bool TextModelWriter::WriteJunctions(const TextModel& model) {
  CJunctionDataSet* junctions = doc_.GetJunctionDataSet();
  if (junctions == nullptr) return false;
  for (const TextJunction& junction : model.junctions) {
    if (junction.group < 0 || static_cast<std::size_t>(junction.group) >= groupIds_.size()) {
      junctions->AddFromFieldList(junction.fields.names, junction.fields.values);
      continue;
    }
    TextFieldList fields = junction.fields;
    for (std::size_t i = 0; i < fields.names.size(); ++i)
      if (fields.names[i] == "GroupID") fields.values[i] = FormatInt(groupIds_[junction.group]);
    junctions->AddFromFieldList(fields.names, fields.values);
  }
  return true;
}

// Each branch with its row number; its ends join junctions (created when the file lists none);
// its contaminant row, and its fixed-quantity row when it has a fixed quantity.
bool TextModelWriter::WriteBranches(const TextModel& model) {
  CBranchInputDataSet* branches = doc_.GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.GetJunctionDataSet();
  CContaminantsDataSet* contaminants = doc_.GetContaminantsDataSet();
  CFixedQDataSet* fixedQuantities = doc_.GetFixedQDataSet();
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
    branchIds_.push_back(id);
    // An end the model cannot number (a faulty record's) joins no junction.
    for (const std::int32_t end : {from, to})
      if (end <= kTextModelMaxJunctionNumber) junctions->AttachBranch(end, false);
    if (id <= 0) continue;
    contaminants->AddFromFieldList(names, values, id, branch.row);
    if (branch.hasFixedQuantity) fixedQuantities->AddFromFieldList(names, values, id, branch.row);
  }
  return true;
}

// Each fan on its branch, which is marked as carrying one; each curve with its point table,
// linked to its fan when the fan has a row.
bool TextModelWriter::WriteFans(const TextModel& model) {
  CFanInputDataSet* fans = doc_.GetFanInputDataSet();
  CFanCurveSet* curves = doc_.GetFanCurveSet();
  if (fans == nullptr || curves == nullptr) return false;
  for (const TextFan& fan : model.fans) {
    std::int32_t fanId = -1;
    const std::int32_t branchId =
        fan.branch >= 0 && static_cast<std::size_t>(fan.branch) < branchIds_.size()
            ? branchIds_[fan.branch]
            : -1;
    if (branchId > 0) {
      fanId = fans->AddFromFieldList(fan.fields.names, fan.fields.values, branchId, fan.row);
      doc_.SetBranchFlagBits(branchId, BRANCH_FLAG_FAN, true);
    }
    if (!fan.curve) continue;
    const TextFanCurve& curve = *fan.curve;
    std::string table;
    const std::int32_t curveId =
        curves->AddNamedCurve(table, curve.comments, curve.setting, curve.name);
    if (!doc_.CreateFanCurvePointTable(table)) return false;
    if (fanId > 0) fans->SetFanCurveID(fanId, curveId);
    std::unique_ptr<CFanCurvePointTableSet> points = doc_.GetFanCurvePointSet(table);
    if (!points) return false;
    for (const TextCurvePoint& point : curve.points)
      points->AddPointFromFieldList(point.fields.names, point.fields.values);
  }
  return true;
}

bool TextModelWriter::WriteLabels(const TextModel&) {
  // The label table's recordset is still to come: neither the labels nor the default label are
  // written.
  return true;
}

void TextModelWriter::WriteSettings(const TextModel& model) {
  for (const TextSetting& setting : model.settings)
    doc_.SetMiscString(setting.name, setting.value, true);
}

bool TextModelWriter::WriteDisplay(const TextDisplaySettings& display) {
  for (const auto& [name, value] : display.items) doc_.SetMiscInt(name, value, true);
  // The look-up lists, the colour ranges and the branch-code colours wait for their tables'
  // recordsets.
  return true;
}

}  // namespace galv
