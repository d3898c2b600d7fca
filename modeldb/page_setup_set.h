#pragma once
// The page setup table ([PageSetupData]): one row per printable view, keyed by the view's name
// ("BranchInputView", "SchematicView", ...), with four margins, the orientation, the font size
// of printed tables and whether grid lines are printed. A view that was never set up gets its row,
// with the table's defaults, the first time its page setup is asked for (its page setup dialog,
// a print, a preview). Rows are never deleted.
//
// Tests: tests/modeldb/page_setup_set_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "modeldb/model_recordset.h"
#include "modeldb/page_settings.h"

namespace galv {

class CPageSetupSet : public CModelRecordset {
 public:
  explicit CPageSetupSet(CDaoDatabase* pDatabase);

  // Makes the view's row current (the name is bound, never SQL text). An empty name: false.
  bool FindView(std::string_view name);
  // Adds the view's row with the table's defaults. 1.
  int AddView(std::string_view name);
  // The view's row into the dialog, the row added with the table's defaults when missing. 1; -1
  // when the row can neither be found nor added (an empty name).
  int FillDialog(std::string_view name, CPageSetupDlgData& dialog);
  // The dialog's values into the view's row (added when missing), written also when unchanged.
  // 1; -1 when the row can neither be found nor added.
  int UpdateFromDialog(std::string_view name, const CPageSetupDlgData& dialog);
  // The view's page settings from its row, added when missing. 1 or -1 as FillDialog.
  int GetForView(std::string_view name, PageSettings& settings);

  // ==== The record (exchange order) ============================================================
  std::string m_strViewName;
  double m_dLeftMargin = 0.0;
  double m_dRightMargin = 0.0;
  double m_dTopMargin = 0.0;
  double m_dBottomMargin = 0.0;
  std::uint8_t m_byOrientation = 0;
  std::uint8_t m_byFontSize = 0;
  bool m_bHorizontalLines = false;
  bool m_bVerticalLines = false;

  // Finds the view's row, adding it when missing.
  bool FindOrAddView(std::string_view name);
};

}  // namespace galv
