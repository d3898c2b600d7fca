/*
 * Composes a whole DXF drawing of the model in memory and then replaces the target file with it.
 * The exporter first loads the letter height, group names, junctions and branches, because the
 * header and the reserved room depend on them, and then writes header, branches, junctions, labels
 * and end in that order into one writer. Branches look up their ends in the loaded junctions, and
 * an end without a full position drops the branch. Group names serve twice, as declared layers and
 * as the layers of the branch lines.
 */
#include "importers/dxf_export.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "document/result_format_area.h"
#include "importers/dxf_branch_symbols.h"
#include "importers/dxf_file.h"
#include "importers/dxf_segment.h"
#include "importers/dxf_writer.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/column_names.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "network/branch_record.h"
#include "platform/fs/replace_file.h"
#include "platform/host/host.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr const char* kLetterHeight = "LetterHeightDxf";
constexpr std::string_view kTextLayer = "text";
constexpr std::string_view kDefaultLayer = "default";
constexpr std::string_view kJunctionLayer = "Schematic";
// The branch flag bit of the branches the schematic can hide.
constexpr int kIRBranchFlag = BRANCH_FLAG_FIXED_QUANTITY_IR;
// The value shown with "Resistance" as the schematic's parameter: no arrows, no symbols.
constexpr int kResistanceParameter = 5;
// What the file takes about, for the room reserved ahead: a branch with its arrow and value, a
// junction with its number, and the header, labels and end.
constexpr std::size_t kBytesPerBranch = 320;
// These sizes are estimates that only feed the reservation in Compose.
constexpr std::size_t kBytesPerJunction = 160;
constexpr std::size_t kBytesOfTheFrame = 64 * 1024;

// The branch result of each entry of the parameter dialog; -1 for "None".
int ResultKindOfParameter(int index) {
  // Kinds 1 and 7 have no entry, so index and kind drift apart: index 1 gives 0, index 4 gives 4
  // and index 7 gives 8. The bound of 9 below must follow the length of this table.
  static constexpr int kKinds[] = {-1, 0, 2, 3, 4, 5, 6, 8, 9};
  return index >= 0 && index < 9 ? kKinds[index] : -1;
}

// The three coordinates of a junction whose position is wholly known.
const CJunction* Placed(const JunctionMap& junctions, std::int32_t number) {
  // The flag test compares with the full mask because a junction may have only some of its
  // coordinates known. The pointer leads into the map, so the map must not change while it is in
  // use.
  const auto found = junctions.find(number);
  if (found == junctions.end()) return nullptr;
  const std::uint8_t flags = found->second.m_byJunctionFlag;
  return (flags & JUNCTION_XYZ_KNOWN) == JUNCTION_XYZ_KNOWN ? &found->second : nullptr;
}

class DxfExporter {
 public:
  // Keeps references to the document and the options, so both must outlive the exporter.
  DxfExporter(ModelDocument& doc, const DxfExportOptions& options) : doc_(doc), options_(options) {}

  std::string Compose() {
    int height = kDxfDefaultLetterHeight;
    // The setting is read as an int, while h_ is a double so that fractions of it, such as 0.25
    // h_, stay exact in the drawing.
    doc_.GetMiscInt(kLetterHeight, height, true);
    h_ = height;
    doc_.Groups().FillGroupNames(groupLayers_);
    doc_.Junctions().LoadJunctions(junctions_);
    const std::vector<DrawnBranch> branches = LoadBranches();
    // For 1000 branches and 800 junctions this reserves 320000 + 128000 + 65536 = 513536 bytes.
    out_.Reserve(kBytesPerBranch * branches.size() + kBytesPerJunction * junctions_.size() +
                 kBytesOfTheFrame);
    out_.WriteHeader(DeclaredLayers());
    WriteBranches(branches);
    WriteJunctions();
    WriteLabels();
    out_.WriteEnd();
    return out_.Take();
  }

 private:
  bool InRange(std::int32_t number) const {
    // Both bounds are inclusive. A branch needs both of its ends in the range, a junction just its
    // own number.
    return options_.ignoreJRange || (number >= options_.jRangeMin && number <= options_.jRangeMax);
  }

  // The LAYER table's entries: each named group's layer, each followed by "text", in group
  // order. The layers "default" and "Schematic" that entities use are not declared.
  std::vector<std::string> DeclaredLayers() const {
    std::vector<std::string> layers;
    for (const std::string& name : groupLayers_) {
      // A group without a name declares nothing; LayerOf puts its branches on "default".
      if (name.empty()) continue;
      layers.push_back(name);
      layers.emplace_back(kTextLayer);
    }
    return layers;
  }

  std::string LayerOf(int groupId) const {
    // The group id is the index into the names. A negative id, one past the end and a group with
    // an empty name all fall through to "default".
    if (groupId >= 0 && static_cast<std::size_t>(groupId) < groupLayers_.size() &&
        !groupLayers_[static_cast<std::size_t>(groupId)].empty())
      return groupLayers_[static_cast<std::size_t>(groupId)];
    return std::string(kDefaultLayer);
  }

  // What the drawing takes of a branch, read in one narrow walk over the table, in row order.
  struct DrawnBranch {
    // The flag here comes from the branch input; booster and regulator bits are looked up later in
    // the results. LoadBranches fills these fields by position, so their order is tied to the
    // braces there.
    std::int32_t id = 0, from = 0, to = 0, flag = 0, group = 0, row = 0;
    int symbol = 0;
  };
  std::vector<DrawnBranch> LoadBranches() {
    std::vector<DrawnBranch> branches;
    CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
    // Without the table the list is empty, and the export goes on with the rest of the drawing.
    if (set == nullptr) return branches;
    branches.reserve(static_cast<std::size_t>(set->GetRecordCount()));
    // The callback reads the set's members for the current record. A new field in DrawnBranch
    // needs its column in this list as well as its member in the braces.
    set->ForEachRecordReading(
        {column::kBranchID, column::kFrom, column::kTo, column::kFlag, column::kGroupID,
         column::kSymbol, column::kRow},
        [&] {
          branches.push_back({set->m_nBranchID, set->m_nFrom, set->m_nTo, set->m_nFlag,
                              set->m_nGroupID, set->m_nRow, set->m_bySymbol});
        });
    // The id settles equal rows, which std::sort would otherwise leave in an unspecified order, so
    // the same branches give the same output.
    std::sort(branches.begin(), branches.end(), [](const DrawnBranch& a, const DrawnBranch& b) {
      return a.row != b.row ? a.row < b.row : a.id < b.id;
    });
    return branches;
  }

  // The value texts and symbols look each branch up in the branch and result tables: while the
  // branches are drawn those look-ups read only the columns they use.
  void WriteBranches(const std::vector<DrawnBranch>& branches) {
    CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
    CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet();
    // Both tables are needed: with either one absent, not even the branch lines are drawn.
    if (set == nullptr || results == nullptr) return;
    // The two column limits are nested so that both hold while DrawBranches runs. A look-up added
    // there that needs a further column needs it listed here too.
    set->WithReadColumns({column::kBranchID, column::kFlag, column::kCalculatedResistance}, [&] {
      results->WithReadColumns(
          {column::kBranchID, column::kFlag, column::kQuantity, column::kPressureDrop,
           column::kAirPowerLoss, column::kOperatingCost},
          [&] { DrawBranches(branches); });
    });
  }

  void DrawBranches(const std::vector<DrawnBranch>& branches) {
    const int resultKind = ResultKindOfParameter(options_.parameterIndex);
    std::string text;
    for (const DrawnBranch& branch : branches) {
      if (!options_.showIRBranches && (branch.flag & kIRBranchFlag)) continue;
      // Number 0 at an end stands for no junction.
      if (branch.from == 0 || branch.to == 0) continue;
      if (!InRange(branch.from) || !InRange(branch.to)) continue;
      const CJunction* from = Placed(junctions_, branch.from);
      const CJunction* to = Placed(junctions_, branch.to);
      if (from == nullptr || to == nullptr) continue;

      DxfSegment segment;
      segment.branchId = branch.id;
      segment.height = h_;
      segment.x1 = from->m_dXCoord, segment.y1 = from->m_dYCoord, segment.z1 = from->m_dZCoord;
      segment.x2 = to->m_dXCoord, segment.y2 = to->m_dYCoord, segment.z2 = to->m_dZCoord;
      segment.layer = LayerOf(branch.group);
      out_.WriteLine(segment.layer, {segment.x1, segment.y1, segment.z1},
                     {segment.x2, segment.y2, segment.z2});
      // Has to come after the coordinates and the height are filled in and before any DxfWrite
      // call, since those place their pieces by the orientation.
      DxfSetOrientation(segment);
      // The string is reused from branch to branch; clearing it keeps the previous branch's value
      // from showing here.
      text.clear();
      if (resultKind >= 0 &&
          doc_.ResultFormat().FormatBranchResult(resultKind, segment.branchId, &text) &&
          !text.empty())
        DxfWriteValueText(out_, segment, text);
      // Tests currentParam, whereas the value text above follows parameterIndex. The line and the
      // value text are already written, so only the arrow and the symbol are left out.
      if (options_.currentParam == kResistanceParameter) continue;
      DxfWriteArrow(out_, segment);
      WriteBranchSymbol(segment, branch.flag, branch.symbol);
    }
  }

  // The booster and regulator bits of the branch's results.
  int ResultFlags(const DxfSegment& segment) {
    CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet();
    return results ? results->TestFlag(segment.branchId,
                                       BRANCH_FLAG_BOOSTER_RESULT | BRANCH_FLAG_REGULATOR_RESULT)
                   : 0;
  }

  // A fan, booster or regulator with its value, or else the branch-code symbol.
  void WriteBranchSymbol(const DxfSegment& segment, int flag, int symbol) {
    // The fan bit comes from the branch input and wins over the results; booster in turn wins over
    // regulator, so at most one of the three is true.
    const int results = ResultFlags(segment);
    const bool fan = (flag & BRANCH_FLAG_FAN) != 0;
    const bool booster = !fan && (results & BRANCH_FLAG_BOOSTER_RESULT) != 0;
    const bool regulator = !fan && !booster && (results & BRANCH_FLAG_REGULATOR_RESULT) != 0;
    if (fan || booster || regulator) {
      std::string value;
      // When no value can be formatted the branch gets neither the symbol nor its branch-code
      // symbol.
      if (!doc_.Fans().FormatFanOrFixedQValue(segment.branchId, value)) return;
      if (regulator)
        DxfWriteRegulator(out_, segment, value);
      else
        DxfWriteFanSymbol(out_, segment, value, booster);
      return;
    }
    // The showSymbols option governs the branch codes only; fans, boosters and regulators are
    // drawn without asking it.
    if (options_.showSymbols && symbol != 0) DxfWriteSymbol(out_, segment, symbol);
  }

  void WriteJunctions() {
    std::vector<std::int32_t> numbers;
    numbers.reserve(junctions_.size());
    for (const auto& [number, junction] : junctions_) numbers.push_back(number);
    // Sorting makes the output follow the junction numbers whatever order the map yields.
    std::sort(numbers.begin(), numbers.end());
    std::string label;
    for (const std::int32_t number : numbers) {
      if (!InRange(number)) continue;
      const CJunction* junction = Placed(junctions_, number);
      if (junction == nullptr) continue;
      const DxfXyz at{junction->m_dXCoord, junction->m_dYCoord, junction->m_dZCoord};
      out_.WriteCircle(kJunctionLayer, at, 0.25 * h_);
      // The circle is written before this test, so a placed junction in range is marked even when
      // numbers are switched off.
      if (!options_.junctionNumbers) continue;
      label = FormatInt(number);
      DxfTextEntity text;
      text.layer = kJunctionLayer;
      // With h_ 10 the number starts 5 to the right of the junction and 15 lower in both y and z.
      text.at = {at.x + 0.5 * h_, at.y - 1.5 * h_, at.z - 1.5 * h_};
      text.height = h_;
      // Junction numbers and labels follow no branch, so they carry no angle.
      text.hasAngle = false;
      text.text = label;
      out_.WriteText(text);
    }
  }

  void WriteLabels() {
    CLabelSet* labels = doc_.Tables().GetLabelSet();
    if (labels == nullptr) return;
    std::vector<std::int32_t> ids;
    labels->GetLabelIDs(ids);
    const std::int32_t activeGroup = doc_.GetActiveGroupID();
    CLabel label;
    for (const std::int32_t id : ids) {
      if (id < 1 || !labels->GetLabel(id, label)) continue;
      // A label with group 0 or below is drawn whichever group is active, one with a positive
      // group only while that group is active. Branches have no such filter.
      if (label.group > 0 && label.group != activeGroup) continue;
      if (label.start.x == COORD_UNSET || label.start.y == COORD_UNSET) continue;
      double z = 0.0;
      // Set to 0 again on failure, so that whatever the call left in z is not used.
      if (!doc_.Groups().GetGroupDefaultZ(label.group, z)) z = 0.0;
      DxfTextEntity text;
      text.layer = kTextLayer;
      text.at = {static_cast<double>(label.start.x), static_cast<double>(label.start.y), z};
      text.height = h_;
      text.hasAngle = false;
      text.text = label.text;
      out_.WriteText(text);
    }
  }

  ModelDocument& doc_;
  const DxfExportOptions& options_;
  double h_ = kDxfDefaultLetterHeight;
  std::vector<std::string> groupLayers_;
  JunctionMap junctions_;
  DxfWriter out_;
};

}  // namespace

std::string ComposeDxfExport(ModelDocument& doc, const DxfExportOptions& options) {
  // The exporter is a temporary used for a single Compose, so each export starts with an empty
  // writer and fresh tables.
  return DxfExporter(doc, options).Compose();
}

bool WriteDxfExport(ModelDocument& doc, const DxfExportOptions& options,
                    const std::filesystem::path& path) {
  std::string bytes;
  {
    // The inner scope ends the wait cursor before the file is written and before an error can be
    // shown.
    CWaitCursor wait;
    bytes = ComposeDxfExport(doc, options);
  }
  // The target is touched only once the whole drawing is composed. A result of 0 means success;
  // another value is shown to the user and turns into false.
  const int error = ReplaceFileContents(path, bytes);
  if (error == 0) return true;
  ShowFileWriteError(path, error);
  return false;
}

}  // namespace galv
