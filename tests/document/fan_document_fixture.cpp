#include "tests/document/fan_document_fixture.h"

#include "modeldb/branch_input_data_set.h"
#include "platform/text/number_text.h"

namespace galv::test {

void FanDocumentTest::SetUp() {
  DocumentTest::SetUp();
  {
    CDaoDatabase db;
    db.Open(model_);
    ASSERT_TRUE(AddLaterColumns(db));
    CreateModelIndexes(db);
    db.Close();
  }
  ASSERT_TRUE(OpenModel(doc_, model_));
  doc_.AddView(&view_);
}

std::int32_t FanDocumentTest::AddBranch(int from, int to, int flag) {
  // Through the document's branch recordset, as the program adds branches.
  CBranchInputDataSet& branches = *doc_.GetBranchInputDataSet();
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
  CFanInputDataSet& fans = *doc_.GetFanInputDataSet();
  const std::int32_t fan = fans.AddRecord([&] {
    fans.m_nBranchID = branch;
    fans.m_nFrom = 3;
    fans.m_nTo = 4;
    fans.m_dFanPressure = 1.0 / 3.0;
    fans.m_dMotorPower = 450.0;
    fans.m_nFansInParallel = 2;
    fans.m_nFansInSeries = 1;
    fans.m_strDescription = "Main fan";
    fans.m_nFanStatus = 0;
    fans.m_nRow = 1;
  });
  doc_.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  return fan;
}

std::int32_t GiveFanCurve(CGalvwinDoc& doc, std::int32_t fan,
                          std::initializer_list<CFanCurvePoint> points) {
  CFanCurveSet& curves = *doc.GetFanCurveSet();
  std::string table;
  const std::int32_t curve = curves.AddNamedCurve(table, "as measured", "blade 25", "Axial");
  EXPECT_TRUE(doc.CreateFanCurvePointTable(table));
  CFan record;
  record.m_points = points;
  doc.GetFanCurvePointSet(table)->ReplaceWithFanPoints(record);
  doc.GetFanInputDataSet()->SetFanCurveID(fan, curve);
  return curve;
}

std::int32_t FanDocumentTest::GiveCurve(std::int32_t fan,
                                        std::initializer_list<CFanCurvePoint> points) {
  return GiveFanCurve(doc_, fan, points);
}

std::string FanDocumentTest::CurvePoints(std::int32_t curve) {
  CFan fan;
  if (!doc_.LoadFanCurvePoints(curve, fan)) return "no table";
  std::string text;
  for (const CFanCurvePoint& point : fan.m_points)
    text += (text.empty() ? "" : " ") + FormatRoundTrip(point.m_dQuantity) + "@" +
            FormatRoundTrip(point.m_dPressure) + "/" + FormatRoundTrip(point.m_dEfficiency);
  return text;
}

std::string FanDocumentTest::FanRow(std::int32_t fan) {
  return Scalar(
      "SELECT BranchID || '/' || [From] || '-' || [To] || '/' || [Fan Pressure] || '/' || "
      "[Motor Power] || '/' || FanCurveID || '/' || [Fans in Parallel] || '/' || [Fans in "
      "Series] || '/' || Description || '/' || [Fan Status] || '/' || [Row] FROM FanData WHERE "
      "FanID = " +
      FormatInt(fan));
}

void FanDocumentTest::DeleteFanAsRecorded(std::int32_t fan) {
  CFanInputDataSet& fans = *doc_.GetFanInputDataSet();
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_FAN, 0, fan);
  const std::int32_t curve = fans.GetFanCurveID(fan);
  if (curve > 0) {
    CUndoRecording curveUndo(doc_, IDS_UNDO_DELETE_FAN_CURVE, 0, fan);
    auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_DELETED, -1, curve);
    auto points = std::make_unique<CFan>();
    doc_.LoadFanCurvePoints(curve, *points);
    ASSERT_TRUE(doc_.DropFanCurve(curve, -1, element.get()));
    element->m_pBefore = std::move(points);
    doc_.RecordChange(CHANGE_FAN_CURVE_DELETED, curve, -1);
    doc_.AddUndoElement(std::move(element));
    doc_.GetRecordedUndoAction()->m_nID2 = -1;
  }
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DELETED, fan, -1);
  std::int32_t branch = -1;
  ASSERT_TRUE(fans.DeleteFanLogged(fan, branch, *element));
  element->m_nID2 = branch;
  doc_.GetRecordedUndoAction()->m_nID1 = branch;
  doc_.AddUndoElement(std::move(element));
  doc_.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, false);
  doc_.RecordChange(CHANGE_FAN_DELETED, fan, branch);
}

std::int32_t FanDocumentTest::AddFanWithCurveAsRecorded(std::int32_t branch) {
  CFanInputDataSet& fans = *doc_.GetFanInputDataSet();
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_FAN, branch, 0);
  const std::int32_t fan = fans.AddFan(branch);
  doc_.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  doc_.RecordChange(CHANGE_FAN_ADDED, fan, branch);
  auto added = std::make_unique<CKTRElement>(CHANGE_FAN_ADDED, fan, branch);
  FanDataDialogData dialog;
  fans.FillDialog(fan, dialog);
  dialog.description = "Booster fan";
  dialog.fanPressure = 0.75;
  dialog.fansInSeries = 2;
  fans.UpdateFromDialog(fan, dialog, *added);
  doc_.AddUndoElement(std::move(added));

  // The curve the user drew in the curve editor: a new header, its point table, the link.
  CFanCurveSet& curves = *doc_.GetFanCurveSet();
  std::string table;
  const std::int32_t curve = curves.AddCurve(table);
  doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_ADDED, fan, curve));
  EXPECT_TRUE(doc_.CreateFanCurvePointTable(table));
  fans.SetFanCurveID(fan, curve);
  doc_.RecordChange(CHANGE_FAN_CURVE_ADDED, curve, fan);

  FanCurveDialogData editor;
  doc_.LoadFanCurveIntoDlg(curve, editor);
  editor.name = "Drawn";
  editor.actualDensity = 1.1;
  editor.points.rows = {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}};
  auto replaced = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_REPLACED, fan, curve);
  curves.UpdateHeaderLogged(curve, editor, *replaced);
  auto before = std::make_unique<CFan>();
  doc_.LoadFanCurvePoints(curve, *before);
  doc_.GetFanCurvePointSet(table)->StoreFromGrid(editor.points);
  auto after = std::make_unique<CFan>();
  doc_.LoadFanCurvePoints(curve, *after);
  replaced->m_pBefore = std::move(before);
  replaced->m_pAfter = std::move(after);
  doc_.AddUndoElement(std::move(replaced));
  return fan;
}

}  // namespace galv::test
