// The model document: the questions asked about junctions, and the plain setters that the
// schematic uses while it places a junction inside an undo action of its own.
#include <cmath>
#include <memory>

#include "platform/text/format_string.h"
#include "document/junction_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/schematic_planes.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// A distance above this is no length of a branch.
constexpr double kMaxJunctionDistance = 1e9;

// A coordinate as a whole number: 0.5 added and the rest cut toward zero, as the schematic's
// projection places junctions (-2.7 gives -2).
int HalfUpToInt(double value) { return static_cast<int>(value + 0.5); }

}  // namespace

// ---- questions ---------------------------------------------------------------------------------

bool JunctionArea::JunctionExists(int number) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  return junctions != nullptr && junctions->JunctionExists(number);
}

long JunctionArea::GetJunctionCount() {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  // A missing table counts as no junctions, while GetBranchesAttached below answers -1 for it,
  // which keeps it apart from a junction with 0 branches.
  return junctions ? junctions->GetRecordCount() : 0;
}

int JunctionArea::GetBranchesAttached(int number) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  return junctions ? junctions->GetBranchesAttached(number) : -1;
}

bool JunctionArea::GetAllJunctionNumbers(std::vector<std::int32_t>& numbers) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  // RenumberRows is the call that fills the vector; its 0 becomes false, the same answer as for a
  // missing table.
  return junctions != nullptr && junctions->RenumberRows(numbers) != 0;
}

int JunctionArea::FirstJunctionWithoutXY() {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  return junctions ? junctions->FirstWithoutXY() : -1;
}

bool JunctionArea::GetJunctionCoords(int number, JunctionPoint& point, int plane) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  const auto [first, second] = PlaneAxes(plane);
  // Both coordinates are read into locals first, so point is unchanged when either cannot be read.
  double a = 0.0, b = 0.0;
  if (!junctions->GetCoordinate(number, first, a) || !junctions->GetCoordinate(number, second, b))
    return false;
  point.x = HalfUpToInt(a);
  point.y = HalfUpToInt(b);
  return true;
}

bool JunctionArea::GetJunctionXYZ(int number, int& x, int& y, int& z) {
  double values[3] = {0.0, 0.0, 0.0};
  // The outputs are written only after all three values were read. Rounding follows HalfUpToInt:
  // 12.4 gives 12 and 12.5 gives 13.
  if (!GetJunctionPosition(number, values[0], values[1], values[2])) return false;
  x = HalfUpToInt(values[0]);
  y = HalfUpToInt(values[1]);
  z = HalfUpToInt(values[2]);
  return true;
}

bool JunctionArea::GetJunctionPosition(int number, double& x, double& y, double& z) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  return junctions != nullptr && junctions->GetXYZ(number, x, y, z);
}

// Answers 1 with the distance set, 0 when the table or a coordinate is missing, and -2 when the
// length is refused after a message. In the last two cases distance keeps the caller's value.
int JunctionArea::JunctionDistance(int first, int second, double& distance) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return 0;
  double p[3], q[3];
  // Axes are numbered from 1 (x, y, z) and the arrays from 0, hence the axis - 1.
  for (int axis = 1; axis <= 3; ++axis)
    if (!junctions->GetCoordinate(first, axis, p[axis - 1]) ||
        !junctions->GetCoordinate(second, axis, q[axis - 1]))
      return 0;
  // The straight line in space, rounded to one place: from (0, 0, 0) to (10, 10, 0) the root of
  // 200 is 14.142..., which gives 14.1.
  const double rounded =
      RoundToPlaces(std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                              (p[2] - q[2]) * (p[2] - q[2])),
                    1);
  // Written as a negated comparison so that a NaN, for which every ordered comparison is false, is
  // refused too. A plain > would let it through.
  if (!(rounded <= kMaxJunctionDistance)) {
    Host().MessageBox(FormatString2(LoadResString(IDS_JUNCTION_DISTANCE_TOO_LARGE),
                                    FormatInt(first), FormatInt(second)),
                      MB_OK | MB_ICONEXCLAMATION, IDS_JUNCTION_DISTANCE_TOO_LARGE);
    return -2;
  }
  distance = rounded;
  return 1;
}

int JunctionArea::LoadJunctions(JunctionMap& junctions) {
  CJunctionDataSet* set = doc_.Tables().GetJunctionDataSet();
  return set ? set->LoadJunctions(junctions) : 0;
}

int JunctionArea::FillJunction(int number, CJunction& junction) {
  CJunctionDataSet* set = doc_.Tables().GetJunctionDataSet();
  return set ? set->FillJunction(number, junction) : 0;
}

// ---- plain setters -----------------------------------------------------------------------------

int JunctionArea::StoreJunctionCoordinate(int number, int axis, double value) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return 0;
  // Outside an undo action the value is written without a log. Inside one, the old and new values
  // go into an element that joins the caller's action, so undoing that action also takes the
  // coordinate back.
  if (doc_.GetChangeSet().UndoDepth() == 0) return junctions->SetCoordinate(number, axis, value);
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DATA, number, 0);
  const int result = junctions->SetCoordinateLogged(number, axis, value, *element);
  // Only a stored value is recorded; otherwise the element is destroyed on return and the undo
  // action gains nothing.
  if (result > 0) {
    doc_.RecordChange(CHANGE_JUNCTION_DATA, number, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return result;
}

int JunctionArea::SetJunctionX(int number, double value) {
  // The result is dropped: the 1 returned does not tell whether a coordinate was written.
  // SetJunctionY and SetJunctionDefaultZ answer in the same way.
  StoreJunctionCoordinate(number, 1, value);
  return 1;
}

int JunctionArea::SetJunctionY(int number, double value) {
  StoreJunctionCoordinate(number, 2, value);
  return 1;
}

int JunctionArea::SetJunctionDefaultZ(int number) {
  double height = 0.0;
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  const std::int32_t active = doc_.GetActiveGroupID();
  // The height is set back to 0.0 because a failed GetDefaultZ may have left something in it. With
  // no group table or no active group (-1) the junction is placed at height 0 too.
  if (groups == nullptr || active == -1 || !groups->GetDefaultZ(active, height)) height = 0.0;
  // Cut toward zero, not rounded as in HalfUpToInt: a default of 12.7 is stored as 12.
  StoreJunctionCoordinate(number, 3, std::trunc(height));
  return 1;
}

int JunctionArea::ToggleJunctionVisible(int number) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  // Goes straight to the table: no undo element is added and no change recorded here, even inside
  // an undo action.
  return junctions ? junctions->ToggleVisible(number) : 0;
}

}  // namespace galv
