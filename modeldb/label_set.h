#pragma once
// The label table ([LabelData]): the free texts of the schematic, each with its position in the
// model coordinates of one axis view, its group, its colour and a complete font stored column by
// column. The one row with [GroupID] -1 is not a label: it holds the default label font, the
// font a new label starts with; it is made on first request and never listed.
//
// Tests: tests/modeldb/label_set_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/label_record.h"
#include "modeldb/model_recordset.h"

namespace galv {

// The [GroupID] of the default-font row.
inline constexpr std::int32_t kDefaultLabelGroup = -1;

class CLabelSet : public CModelRecordset {
 public:
  explicit CLabelSet(CDaoDatabase* pDatabase);

  bool FindLabel(std::int32_t labelId) { return FindByKey(labelId); }
  // The ids of every label (the default-font row left out), replacing ids' contents. 1.
  int GetLabelIDs(std::vector<std::int32_t>& ids);
  // Each [GroupID] labels belong to once, in the order first seen (the default-font row left
  // out), replacing ids' contents. 1.
  int GetUsedGroupIDs(std::vector<std::int32_t>& ids);
  // Copies text, group, view, position, colour and font into the label. 1; 0 when missing.
  int GetLabel(std::int32_t labelId, CLabel& label);
  // Adds a row from the label; answers its id.
  std::int32_t AddLabel(const CLabel& label);
  // Adds a row from each label at once, in their order, as AddLabel adds each (for a writer of
  // many: the DXF import's texts).
  void AddLabels(const std::vector<CLabel>& labels);
  // Writes every field of the label into the row. 1; 0 when missing.
  int UpdateLabel(std::int32_t labelId, const CLabel& label);
  // 1; 0 when missing.
  int DeleteLabel(std::int32_t labelId);
  // 1 and the position; 0 when missing.
  int GetLabelStart(std::int32_t labelId, int& x, int& y);
  // 1 when the position changed; 0 when unchanged (nothing written) or missing.
  int SetLabelStart(std::int32_t labelId, int x, int y);

  // The font and colour of the current row / written into it.
  void GetFont(LogFont& font, std::int32_t& color) const;
  int SetFont(const LogFont& font, std::int32_t color);
  // The same for a label by id: nothing filled (0 written) when it is missing.
  void GetFontByID(std::int32_t labelId, LogFont& font, std::int32_t& color);
  int SetFontByID(std::int32_t labelId, const LogFont& font, std::int32_t color);

  // Makes the default-font row current, adding it (8-point Arial, weight 400) when the table
  // has none. 1.
  int FindOrAddDefaultLabel();
  // The default label font and colour.
  void AddDefaultLabelAndGetFont(LogFont& font, std::int32_t& color);
  // Stores the default label font and colour. 1.
  int AddDefaultLabelWithFont(const LogFont& font, std::int32_t color);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nLabelID = 0;
  std::string m_strLabelText;
  std::int32_t m_nGroupID = 0;
  std::int32_t m_nView = 0;
  std::int32_t m_nStartX = 0;
  std::int32_t m_nStartY = 0;
  std::int32_t m_nColor = 0;
  std::int32_t m_nFontHeight = 0;
  std::int32_t m_nFontWidth = 0;
  std::int32_t m_nFontEscapement = 0;
  std::int32_t m_nFontOrientation = 0;
  std::int32_t m_nFontWeight = 0;
  std::uint8_t m_byFontItalic = 0;
  std::uint8_t m_byFontUnderline = 0;
  std::uint8_t m_byFontStrikeOut = 0;
  std::uint8_t m_byFontCharSet = 0;
  std::uint8_t m_byFontOutPrecision = 0;
  std::uint8_t m_byFontClipPrecision = 0;
  std::uint8_t m_byFontQuality = 0;
  std::uint8_t m_byFontPitchAndFamily = 0;
  std::string m_strFontFaceName;

 protected:
  // The position in metres or feet, rounded to whole units and kept within a billion; a
  // position that is not set stays so.
  void ConvertRecord(bool toMetric, int* clampCounter) override;

 private:
  // Writes the label's fields into the current row (in AddNew or Edit).
  void AssignLabel(const CLabel& label);
  // Writes the font and colour into the current row's members.
  void SetFontMembers(const LogFont& font, std::int32_t color);
};

}  // namespace galv
