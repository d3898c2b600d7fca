/*
 * Prepares model contents for the document tests and reads them back as text. SetUp completes the
 * file's columns and indexes through a connection of its own, then opens the file in the document
 * and attaches the recording view last. AddBranch, PlaceFan and GiveCurve write through the
 * recordsets and leave neither an undo action nor a view event, so a test can count from zero
 * after them. AddBoosterFanWithCurve goes through the dialogs instead.
 */
#include "tests/document/fan_document_fixture.h"

#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "tests/document/user_edits.h"
#include "platform/text/number_text.h"

namespace galv::test {

std::vector<std::vector<int>> AllRecords(const RecordingView& view) {
  std::vector<std::vector<int>> records;
  for (const ViewEvent& event : view.events)
    records.insert(records.end(), event.records.begin(), event.records.end());
  return records;
}

void GiveLaterColumnsAndIndexes(const std::filesystem::path& model) {
  CDaoDatabase db;
  db.Open(model);
  ASSERT_TRUE(AddLaterColumns(db));
  CreateModelIndexes(db);
  db.Close();
}

void FanDocumentTest::SetUp() {
  DocumentTest::SetUp();
  GiveLaterColumnsAndIndexes(model_);
  ASSERT_TRUE(OpenModel(doc_, model_));
  doc_.AddView(&view_);
}

std::int32_t FanDocumentTest::AddBranch(int from, int to, int flag) {
  // Through the document's branch recordset, as the program adds branches.
  CBranchInputDataSet& branches = *doc_.Tables().GetBranchInputDataSet();
  return branches.AddRecord([&] {
    branches.m_nFrom = from;
    branches.m_nTo = to;
    branches.m_nFlag = flag;
  });
}

int FanDocumentTest::Flag(std::int32_t branch) {
  return Atoi(Scalar("SELECT Flag FROM BranchData WHERE BranchID = " + FormatInt(branch)));
}

std::int32_t FanDocumentTest::PlaceFan(std::int32_t branch) {
  CFanInputDataSet& fans = *doc_.Tables().GetFanInputDataSet();
  const std::int32_t fan = fans.AddRecord([&] {
    fans.m_nBranchID = branch;
    fans.m_nFrom = 3;
    fans.m_nTo = 4;
    // A third has no short decimal form, so a pressure rounded to a few places by a delete and its
    // undo would show in FanRow.
    fans.m_dFanPressure = 1.0 / 3.0;
    fans.m_dMotorPower = 450.0;
    fans.m_nFansInParallel = 2;
    fans.m_nFansInSeries = 1;
    fans.m_strDescription = "Main fan";
    fans.m_nFanStatus = 0;
    fans.m_nRow = 1;
  });
  // The row alone doesn't mark the branch; without this bit Flag would still answer 0.
  doc_.Fans().SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  return fan;
}

std::int32_t GiveFanCurve(CGalvwinDoc& doc, std::int32_t fan,
                          std::initializer_list<CFanCurvePoint> points) {
  CFanCurveSet& curves = *doc.Tables().GetFanCurveSet();
  std::string table;
  // The call fills table with the point table's name, needed by the two steps below. The texts go
  // in as comments, setting and name.
  const std::int32_t curve = curves.AddNamedCurve(table, "as measured", "blade 25", "Axial");
  EXPECT_TRUE(doc.FanCurves().CreateFanCurvePointTable(table));
  CFan record;
  record.m_points = points;
  doc.GetFanCurvePointSet(table)->ReplaceWithFanPoints(record);
  doc.Tables().GetFanInputDataSet()->SetFanCurveID(fan, curve);
  return curve;
}

std::int32_t FanDocumentTest::GiveCurve(std::int32_t fan,
                                        std::initializer_list<CFanCurvePoint> points) {
  return GiveFanCurve(doc_, fan, points);
}

std::string FanDocumentTest::CurvePoints(std::int32_t curve) {
  CFan fan;
  // "no table" keeps a missing point table apart from an empty one, which gives "".
  if (!doc_.FanCurves().LoadFanCurvePoints(curve, fan)) return "no table";
  std::string text;
  for (const CFanCurvePoint& point : fan.m_points)
    text += (text.empty() ? "" : " ") + FormatRoundTrip(point.m_dQuantity) + "@" +
            FormatRoundTrip(point.m_dPressure) + "/" + FormatRoundTrip(point.m_dEfficiency);
  return text;
}

std::string FanDocumentTest::FanRow(std::int32_t fan) {
  // In SQLite || with a NULL gives NULL, so one unset column would blank the whole text.
  return Scalar(
      "SELECT BranchID || '/' || [From] || '-' || [To] || '/' || [Fan Pressure] || '/' || "
      "[Motor Power] || '/' || FanCurveID || '/' || [Fans in Parallel] || '/' || [Fans in "
      "Series] || '/' || Description || '/' || [Fan Status] || '/' || [Row] FROM FanData WHERE "
      "FanID = " +
      FormatInt(fan));
}

std::int32_t FanDocumentTest::AddBoosterFanWithCurve(std::int32_t branch) {
  return AddFanWithCurveInDialog(
      doc_, branch,
      [](FanDataDialogData& dialog) {
        dialog.description = "Booster fan";
        dialog.fanPressure = 0.75;
        dialog.fansInSeries = 2;
      },
      {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}}, "Drawn",
      [](FanCurveDialogData& editor) { editor.originalDensity = editor.actualDensity = 1.1; });
}

}  // namespace galv::test
