/*
 * Checks what an open view holds against a fresh reading of the same document and answers the
 * first difference in words, or an empty string. One function reads the branch and junction maps
 * again and compares values. The other opens a second schematic, lays out both and compares where
 * things are drawn. Both go through the branches before the junctions.
 */
#include "tests/view3d/held_views.h"

#include <vector>

#include "document/junction_area.h"
#include "networkviews/branch_fetch.h"

namespace galv::test {

std::string DifferenceFromWholeRead(ModelDocument& doc, const BranchRecordMap& branches,
                                    const JunctionRecordMap& junctions) {
  BranchRecordMap whole;
  if (!FetchBranchData(doc, whole)) return "the branches could not be read whole";
  // Settled before the walk below, which takes one held record for each branch read and would run
  // past the end of `kept` if fewer were held.
  if (whole.Size() != branches.Size())
    return std::to_string(branches.Size()) + " branch records, " + std::to_string(whole.Size()) +
           " read whole";
  // Pairing by place makes the order count too: branches held as 4, 7 but read as 7, 4 give
  // "branch 4 where branch 7 is read whole".
  std::vector<const BranchRecord*> kept;
  branches.ForEach([&](const BranchRecord& record) { kept.push_back(&record); });
  std::string difference;
  std::size_t place = 0;
  whole.ForEach([&](const BranchRecord& read) {
    const BranchRecord& record = *kept[place++];
    // The walk goes on after a difference, so this keeps the first one from being overwritten.
    if (!difference.empty()) return;
    const std::string branch = "branch " + std::to_string(read.data.m_nBranchID);
    if (record.data.m_nBranchID != read.data.m_nBranchID)
      difference = "branch " + std::to_string(record.data.m_nBranchID) + " where " + branch +
                   " is read whole";
    else if (!(record.data == read.data))
      difference = branch + ": other values";
    else if (record.gasFlow != read.gasFlow || record.gasConcentration != read.gasConcentration)
      difference = branch + ": other gas values";
    else if (!(record.fire == read.fire))
      difference = branch + ": other fire values";
  });
  if (!difference.empty()) return difference;
  JunctionMap loaded;
  doc.Junctions().LoadJunctions(loaded);
  if (loaded.size() != junctions.size())
    return std::to_string(junctions.size()) + " junction records, " +
           std::to_string(loaded.size()) + " read whole";
  // Junctions are matched by number, so their order is not compared.
  for (const auto& [number, record] : junctions) {
    const auto read = loaded.find(number);
    if (read == loaded.end()) return "junction " + std::to_string(number) + " is not in the model";
    if (!(read->second == record.data))
      return "junction " + std::to_string(number) + ": other values";
  }
  return std::string();
}

std::string LayoutDifference(ModelDocument& doc, CSchematicView& held) {
  // Declared before the view opened on it, so that it is destroyed after that view.
  RecordingSchematicWindow window;
  const std::unique_ptr<CSchematicView> fresh = OpenSchematicOn(doc, window);
  // Both are laid out now, so that neither is compared by an older layout.
  held.Layout();
  fresh->Layout();
  std::string difference;
  fresh->Branches().ForEach([&](const BranchRecord& read) {
    if (!difference.empty()) return;
    const std::string branch = "branch " + std::to_string(read.data.m_nBranchID);
    const BranchRecord* record = held.Branches().Find(read.data.m_nBranchID);
    // The wording tells of the held view: "is not drawn" means that only the fresh one draws the
    // branch. End points count only where both draw it.
    if (record == nullptr)
      difference = branch + " is not held";
    else if (record->view.drawn != read.view.drawn)
      difference = branch + (read.view.drawn ? " is not drawn" : " is drawn");
    else if (read.view.drawn &&
             (record->view.x1 != read.view.x1 || record->view.y1 != read.view.y1 ||
              record->view.x2 != read.view.x2 || record->view.y2 != read.view.y2))
      difference = branch + " is drawn elsewhere";
  });
  if (!difference.empty()) return difference;
  for (const auto& [number, read] : fresh->Junctions()) {
    const auto record = held.Junctions().find(number);
    if (record == held.Junctions().end())
      return "junction " + std::to_string(number) + " is not held";
    if (record->second.point != read.point || record->second.branchDrawn != read.branchDrawn)
      return "junction " + std::to_string(number) + " is drawn otherwise";
  }
  // Compared exactly, without a tolerance, as the coordinates above are.
  const NetworkExtents& a = held.Geometry().Network();
  const NetworkExtents& b = fresh->Geometry().Network();
  if (a.minX != b.minX || a.minY != b.minY || a.minZ != b.minZ || a.sizeX != b.sizeX ||
      a.sizeY != b.sizeY || a.sizeZ != b.sizeZ)
    return "the network's extents differ";
  return std::string();
}

}  // namespace galv::test
