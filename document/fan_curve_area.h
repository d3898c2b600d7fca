#pragma once
// The fans' curves of the model document. A curve is a header row of [FanCurveData] and a point
// table named by it ("FanCurvePointTable<id>"; a name of another form is refused). Reached as
// doc.FanCurves() (model_document.h); the header table's recordset is the tables'
// (Tables().GetFanCurveSet), the point tables' sets the document's (GetFanCurvePointSet). The
// fans themselves: doc.Fans() (fan_area.h).
//
// Defined in areas/fan_curve_area_point_tables.cpp (point tables, removal and re-creation of whole
// curves) and areas/fan_curve_area_edits.cpp (the undoable operations and the curve editor).
//
// Tests: tests/document/fan_curve_points_doc_test.cpp, fan_operations_test.cpp,
// fan_undo_test.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

class CFan;
class CFanCurvePointTableSet;
class CGalvwinDoc;
class CViewBase;
struct FanCurveDialogData;
struct FieldValueLists;

class FanCurveArea {
 public:
  explicit FanCurveArea(CGalvwinDoc& doc) : doc_(doc) {}
  FanCurveArea(const FanCurveArea&) = delete;
  FanCurveArea& operator=(const FanCurveArea&) = delete;

  // The curve's name, setting and comments; false when the curve is not found.
  bool GetFanCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                        std::string& comments);
  // The fan's curve when its header exists; -1 for none (a link to a missing curve counts as
  // none).
  std::int32_t ExistingFanCurve(std::int32_t fanId);

  // ---- The undoable operations (areas/fan_curve_area_edits.cpp) ---------------------------------
  // AssignFanCurve gives the fan (or nothing, -1) a new empty curve; -1 when the header or its
  // point table could not be made (nothing is left of either). DeleteFanCurve removes a curve
  // and unlinks the fan given, keeping header and points for undo.
  std::int32_t AssignFanCurve(std::int32_t fanId);
  bool DeleteFanCurve(std::int32_t curveId, std::int32_t fanId);
  // Applies what the curve editor reported after it closed: FAN_CURVE_EDITED stores its header
  // and points into the curve (a new one, assigned to the fan, when curveId is below 1: curveId
  // then names it), FAN_CURVE_DELETED deletes the curve (its answer). False when the curve to
  // store into is missing or could not be made.
  bool ReplaceFanCurve(std::int32_t fanId, std::int32_t& curveId, FanCurveDialogData& dialog);
  // The curve command of the fan views: the curve editor on the fan's curve, with the fan's
  // counts and last operating point, whose OK (or delete) stores curve and counts as one undo
  // action (false after Cancel); on a fan without a curve, the editor whose OK makes the curve
  // and draws it, two undo actions, and stores the counts without undo (false after Cancel).
  // What the editor confirmed is written in a change batch of its own (sent by `sender`) before
  // the editor is left: what the model cannot write is said not stored (IDS_FAN_CURVE_NOT_CHANGED,
  // then the engine's reason) and shown again in the editor, to be confirmed once the model can
  // be written, or cancelled. Called outside any batch.
  bool EditFanCurves(std::int32_t fanId, CViewBase* sender = nullptr);
  // The curve editor filled for a curve (or for a new one: the unit system's density and
  // frequency).
  void PrepareFanCurveDlg(std::int32_t curveId, FanCurveDialogData& dialog);

  // ---- Point tables and whole curves (areas/fan_curve_area_point_tables.cpp) --------------------
  // Creates an empty point table (false after a message: a refused name, a table of that name
  // exists ...).
  bool CreateFanCurvePointTable(std::string_view tableName);
  // By curve id (through the curve's header row; an unknown curve has no points): the number of
  // points (0 when the table cannot be opened) and the points loaded into a fan record (1, or 0
  // when the table cannot be opened).
  std::int32_t GetFanCurvePointCount(std::int32_t curveId);
  int LoadFanCurvePoints(std::int32_t curveId, CFan& fan);
  // Prepares the curve editor: the model's unit system; for a curve (id above 0) its header and
  // its points in the grid. True.
  bool LoadFanCurveIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog);
  // Removes a curve: its header row (logged into element when given) and its own point table
  // ("FanCurvePointTable<id>", whatever table the header names); a fan given that links to it
  // loses the link. False when the curve does not exist.
  bool DropFanCurve(std::int32_t curveId, std::int32_t fanId, FieldValueLists* element);
  // Re-creates a curve from a header field list and its points (null: none) under a new id with
  // its point table, and links the fan given to it. The new id, or -1 (nothing left) when the
  // point table could not be created.
  std::int32_t RecreateFanCurve(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, const CFan* points,
                                std::int32_t fanId);
  // Shows a message for every curve whose header names another curve's point table (a damaged
  // file). The open road calls it once the model is open.
  void ReportCurvesNamingOtherTables();

 private:
  // The two roads of EditFanCurves: the new curve, or -1; whether the curve was stored.
  std::int32_t EditFanCurveOfFan(std::int32_t fanId, CViewBase* sender);
  bool EditFanResultCurve(std::int32_t curveId, std::int32_t fanId, CViewBase* sender);
  // Shows the curve editor until it is cancelled or store(), run after its OK or its delete, met
  // no database fault (then store()'s answer); a fault is told led by FanCurveNotChanged.
  template <class Store>
  bool StoreEditorAnswer(std::int32_t fanId, FanCurveDialogData& dialog, Store&& store);
  // The words that say the fan's curve was not stored.
  std::string FanCurveNotChanged(std::int32_t fanId);
  // The curve editor's fan counts into the fan, logged into an element of its own (the fan as
  // its first id) when they changed and an undo recording is open.
  void StoreFanCounts(std::int32_t fanId, const FanCurveDialogData& dialog);
  // The point table the curve's header names, opened; null for an unknown curve.
  std::unique_ptr<CFanCurvePointTableSet> OpenCurvePoints(std::int32_t curveId);

  // The whole document: it creates and drops the curves' point tables in the database.
  CGalvwinDoc& doc_;
};

}  // namespace galv
