#pragma once
// An open model (every later column, the indexes) with branches to put fans and fixed
// quantities on, for the tests of the point tables and of the undo of the document's fan,
// curve and fixed-quantity operations.
#include <memory>
#include <string>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/schema/model_indexes.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "network/branch_record.h"
#include "tests/document/document_test_support.h"

namespace galv::test {

// Gives a model file the columns later versions added and the look-up indexes: the tables as the
// program works with them.
void GiveLaterColumnsAndIndexes(const std::filesystem::path& model);

// Gives the fan a new curve (a header and its point table holding the points); answers the
// curve's id.
std::int32_t GiveFanCurve(CGalvwinDoc& doc, std::int32_t fan,
                          std::initializer_list<CFanCurvePoint> points);

// Both bits of a fixed quantity in a branch's flag.
inline constexpr int kFixedQBits = BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR;

// Every record the view was sent, in the order it got them.
std::vector<std::vector<int>> AllRecords(const RecordingView& view);

class FanDocumentTest : public DocumentTest {
 protected:
  void SetUp() override;

  // A branch between the junctions, with its flag; answers its id.
  std::int32_t AddBranch(int from, int to, int flag = 0);
  int Flag(std::int32_t branch);
  std::string Scalar(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }
  CKTRUndoRedo& Stacks() { return *doc_.GetUndoRedo(); }

  // A fan on the branch (flag set), with a value in every column; answers its id.
  std::int32_t PlaceFan(std::int32_t branch);
  // A curve with a header and points, linked to the fan; answers its id.
  std::int32_t GiveCurve(std::int32_t fan, std::initializer_list<CFanCurvePoint> points);
  // The points of a curve as "quantity@pressure/efficiency" texts.
  std::string CurvePoints(std::int32_t curve);
  // Every column of a fan but its key, as one text.
  std::string FanRow(std::int32_t fan);

  // The Add Fan command on the branch with a curve drawn in the dialog's editor: the fan
  // "Booster fan" (0.75, two in series) and the curve "Drawn" of two points, both at the air
  // density 1.1.
  std::int32_t AddBoosterFanWithCurve(std::int32_t branch);

  CGalvwinDoc doc_;
  RecordingView view_;
};

}  // namespace galv::test
