/*
 * Builds a fan-curve file through the document's own calls: a new document, one store per curve,
 * the order, then the save.
 */
#include "tests/ui/fan_curve_files.h"

#include <gtest/gtest.h>

#include "document/select_units_dialog_data.h"
#include "fancurves/fanfile_doc.h"
#include "tests/support/scripted_host.h"

namespace galv::test {

void MakeMetricFanCurveFile(const std::filesystem::path& path,
                            const std::vector<TestCurve>& curves) {
  ScriptedHost host;
  // Scripted before OnNewDocument, which asks for the units; 1 is metric.
  host.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [](SelectUnitsDialogData& d) {
    d.units = 1;
    return static_cast<int>(IDOK);
  });
  CFanfileDoc doc;
  // A failed ASSERT returns from this helper alone: the calling test goes on, perhaps without a
  // file.
  ASSERT_TRUE(doc.OnNewDocument());
  std::vector<std::int32_t> order;
  for (const TestCurve& curve : curves) {
    FanCurveDialogData data;
    data.name = curve.name;
    data.setting = curve.setting;
    data.comments = curve.comments;
    data.originalDensity = data.actualDensity = data.savedDensity = 1.2;
    data.points.rows = curve.points;
    data.changed = FAN_CURVE_EDITED;
    // Goes in as -1 for a new curve; its value after the store is what the order lists.
    std::int32_t id = -1;
    ASSERT_TRUE(doc.StoreCurveFromDlg(id, data));
    order.push_back(id);
  }
  // New curves come first until listed: the file takes the order given.
  doc.SetCurveOrder(order);
  ASSERT_TRUE(doc.OnSaveDocument(path));
}

}  // namespace galv::test
