/*
 * Reads and writes schematic labels as table rows through members bound to the columns. A method
 * that takes a label id first makes that row current with FindLabel, then either copies the
 * members out or changes them between Edit and Update. GetFont and SetFont skip the search and act
 * on the current row, so their callers must position the set first. The default label font lives
 * in the same table as a row told apart only by its group, which is why the listing methods filter
 * on it.
 */
#include "modeldb/label_set.h"

#include <unordered_set>

#include "modeldb/junction_constants.h"
#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// The default label font: 8-point Arial, normal weight, stroke precision, draft quality,
// variable pitch in the Swiss family.
constexpr std::int32_t kDefaultFontHeight = 8;
constexpr std::int32_t kDefaultFontWeight = 400;
constexpr std::uint8_t kDefaultOutPrecision = 3;
constexpr std::uint8_t kDefaultClipPrecision = 2;
constexpr std::uint8_t kDefaultQuality = 1;
constexpr std::uint8_t kDefaultPitchAndFamily = 34;
constexpr const char* kDefaultFaceName = "Arial";

constexpr double kFeetToMetres = 0.3048;
// Well inside the 32-bit range (about 2.147 billion), so a clamped position can be cast back to
// the integer member.
constexpr double kPositionLimit = 1e9;

}  // namespace

CLabelSet::CLabelSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "LabelData") {
  Column("LabelID", m_nLabelID).Flags(kColumnKey);
  Column("Label Text", m_strLabelText);
  Column("GroupID", m_nGroupID);
  Column("View", m_nView);
  Column("StartX", m_nStartX);
  Column("StartY", m_nStartY);
  Column("Color", m_nColor);
  Column("FontHeight", m_nFontHeight);
  Column("FontWidth", m_nFontWidth);
  Column("FontEscapement", m_nFontEscapement);
  Column("FontOrientation", m_nFontOrientation);
  Column("FontWeight", m_nFontWeight);
  Column("FontItalic", m_byFontItalic);
  Column("FontUnderline", m_byFontUnderline);
  Column("FontStrikeOut", m_byFontStrikeOut);
  Column("FontCharSet", m_byFontCharSet);
  Column("FontOutPrecision", m_byFontOutPrecision);
  Column("FontClipPrecision", m_byFontClipPrecision);
  Column("FontQuality", m_byFontQuality);
  Column("FontPitchAndFamily", m_byFontPitchAndFamily);
  Column("FontFaceName", m_strFontFaceName);
}

int CLabelSet::GetLabelIDs(std::vector<std::int32_t>& ids) {
  ids.clear();
  ForEachRecord([&] {
    if (m_nGroupID != kDefaultLabelGroup) ids.push_back(m_nLabelID);
  });
  return 1;
}

int CLabelSet::GetUsedGroupIDs(std::vector<std::int32_t>& ids) {
  ids.clear();
  std::unordered_set<std::int32_t> seen;
  ForEachRecord([&] {
    // insert reports true only for a group not seen before, so rows in groups 3, 7, 3 give 3, 7.
    if (m_nGroupID != kDefaultLabelGroup && seen.insert(m_nGroupID).second)
      ids.push_back(m_nGroupID);
  });
  return 1;
}

// The label's farCorner and boxCorners keep what the caller had in them, as no column stores them.
int CLabelSet::GetLabel(std::int32_t labelId, CLabel& label) {
  if (!FindLabel(labelId)) return 0;
  label.text = m_strLabelText;
  label.group = m_nGroupID;
  label.view = m_nView;
  label.start = {m_nStartX, m_nStartY};
  label.font = LogFont();
  GetFont(label.font, label.color);
  return 1;
}

// Leaves m_nLabelID alone: UpdateLabel thus keeps the row's id, and AddLabel takes the new one
// from AddRecord. It only sets members, so the caller must bracket it with the calls that store
// the row.
void CLabelSet::AssignLabel(const CLabel& label) {
  m_strLabelText = label.text;
  m_nGroupID = label.group;
  m_nView = label.view;
  m_nStartX = label.start.x;
  m_nStartY = label.start.y;
  SetFontMembers(label.font, label.color);
}

std::int32_t CLabelSet::AddLabel(const CLabel& label) {
  return AddRecord([&] { AssignLabel(label); });
}

void CLabelSet::AddLabels(const std::vector<CLabel>& labels) {
  AddRecords(labels.size(), [&](std::size_t i) { AssignLabel(labels[i]); });
}

int CLabelSet::UpdateLabel(std::int32_t labelId, const CLabel& label) {
  if (!FindLabel(labelId)) return 0;
  // Edit has to come before the members change and Update after; the new values reach the table
  // only with Update.
  Edit();
  AssignLabel(label);
  Update();
  return 1;
}

int CLabelSet::DeleteLabel(std::int32_t labelId) {
  if (!FindLabel(labelId)) return 0;
  Delete();
  return 1;
}

int CLabelSet::GetLabelStart(std::int32_t labelId, int& x, int& y) {
  if (!FindLabel(labelId)) return 0;
  x = m_nStartX;
  y = m_nStartY;
  return 1;
}

int CLabelSet::SetLabelStart(std::int32_t labelId, int x, int y) {
  if (!FindLabel(labelId)) return 0;
  // An unchanged position skips the write, so 1 tells the caller that the row really changed.
  if (m_nStartX == x && m_nStartY == y) return 0;
  Edit();
  m_nStartX = x;
  m_nStartY = y;
  Update();
  return 1;
}

// ---- fonts -------------------------------------------------------------------------------------

void CLabelSet::GetFont(LogFont& font, std::int32_t& color) const {
  font.height = m_nFontHeight;
  font.width = m_nFontWidth;
  font.escapement = m_nFontEscapement;
  font.orientation = m_nFontOrientation;
  font.weight = m_nFontWeight;
  font.italic = m_byFontItalic;
  font.underline = m_byFontUnderline;
  font.strikeOut = m_byFontStrikeOut;
  font.charSet = m_byFontCharSet;
  font.outPrecision = m_byFontOutPrecision;
  font.clipPrecision = m_byFontClipPrecision;
  font.quality = m_byFontQuality;
  font.pitchAndFamily = m_byFontPitchAndFamily;
  // A Windows LOGFONT has room for 32 characters including the terminator, hence 31. Shorter names
  // pass whole; SetFontMembers makes the same cut when storing.
  font.faceName = m_strFontFaceName.substr(0, LogFont::kFaceNameLength);
  color = m_nColor;
}

void CLabelSet::SetFontMembers(const LogFont& font, std::int32_t color) {
  m_nFontHeight = font.height;
  m_nFontWidth = font.width;
  m_nFontEscapement = font.escapement;
  m_nFontOrientation = font.orientation;
  m_nFontWeight = font.weight;
  m_byFontItalic = font.italic;
  m_byFontUnderline = font.underline;
  m_byFontStrikeOut = font.strikeOut;
  m_byFontCharSet = font.charSet;
  m_byFontOutPrecision = font.outPrecision;
  m_byFontClipPrecision = font.clipPrecision;
  m_byFontQuality = font.quality;
  m_byFontPitchAndFamily = font.pitchAndFamily;
  m_strFontFaceName = font.faceName.substr(0, LogFont::kFaceNameLength);
  m_nColor = color;
}

// Changes whichever row is current. SetFontByID and AddDefaultLabelWithFont select the row before
// calling it.
int CLabelSet::SetFont(const LogFont& font, std::int32_t color) {
  Edit();
  SetFontMembers(font, color);
  Update();
  return 1;
}

void CLabelSet::GetFontByID(std::int32_t labelId, LogFont& font, std::int32_t& color) {
  if (FindLabel(labelId)) GetFont(font, color);
}

int CLabelSet::SetFontByID(std::int32_t labelId, const LogFont& font, std::int32_t color) {
  return FindLabel(labelId) ? SetFont(font, color) : 0;
}

int CLabelSet::FindOrAddDefaultLabel() {
  // Spares the search when the default row is already current. The group member alone is not
  // enough, since it can hold a value while no live record stands behind it.
  if (m_nGroupID == kDefaultLabelGroup && IsOnLiveRecord()) return 1;
  if (IsOpen() && FindFirstEqual("GroupID", std::int64_t{kDefaultLabelGroup})) return 1;
  AddRecord([&] {
    m_nGroupID = kDefaultLabelGroup;
    m_nFontHeight = kDefaultFontHeight;
    m_nFontWeight = kDefaultFontWeight;
    m_byFontOutPrecision = kDefaultOutPrecision;
    m_byFontClipPrecision = kDefaultClipPrecision;
    m_byFontQuality = kDefaultQuality;
    m_byFontPitchAndFamily = kDefaultPitchAndFamily;
    m_strFontFaceName = kDefaultFaceName;
  });
  return 1;
}

void CLabelSet::AddDefaultLabelAndGetFont(LogFont& font, std::int32_t& color) {
  // Must run first: it makes the default row current, and GetFont reads from the current row.
  FindOrAddDefaultLabel();
  GetFont(font, color);
}

int CLabelSet::AddDefaultLabelWithFont(const LogFont& font, std::int32_t color) {
  FindOrAddDefaultLabel();
  return SetFont(font, color);
}

// ---- unit conversion -------------------------------------------------------------------------

void CLabelSet::ConvertRecord(bool toMetric, int* clampCounter) {
  // Only the position is converted; font heights are in points and do not depend on the model's
  // units. Rounding to whole units makes the conversion lossy: 100 feet become 30.48, stored as 30
  // metres, and converting back gives 98.43, stored as 98 feet.
  for (std::int32_t* coordinate : {&m_nStartX, &m_nStartY}) {
    // A label that is not placed stays so.
    if (*coordinate == COORD_UNSET) continue;
    double value = toMetric ? *coordinate * kFeetToMetres : *coordinate / kFeetToMetres;
    value = RoundToPlaces(value, 0);
    // Dividing by 0.3048 can leave the 32-bit range: 2 billion metres are about 6.56 billion feet.
    // The clamp therefore has to precede the cast.
    ClampToRange(value, -kPositionLimit, kPositionLimit, clampCounter);
    *coordinate = static_cast<std::int32_t>(value);
  }
}

}  // namespace galv
