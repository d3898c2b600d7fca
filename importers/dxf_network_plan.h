#pragma once
// What a layer's segments become in the model, worked out before anything is written: the
// junctions, one per distinct segment end, and the branches between them.
//
// Two ends share a junction only when their model coordinates are exactly equal: there is no
// tolerance. The ends are sorted once in descending order of Z, then X, then Y, and equal
// neighbours removed; the junctions are numbered in that order, the highest point first.
// Every segment makes a branch: one whose two ends meet at one junction runs from that junction
// to itself, and one that joins the same two junctions as a segment before it is a second branch
// between them. The user edits or deletes them in the model like any other branch.
// Cases: tests/importers/dxf_network_plan_test.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "importers/dxf_drawing.h"

namespace galv {

struct DxfNetworkPlan {
  struct Branch {
    std::uint32_t from = 0;  // positions in points
    std::uint32_t to = 0;
  };
  std::vector<DxfPoint> points;  // model coordinates, highest first
  std::vector<Branch> branches;  // one per segment, in the segments' order
};

// segments: in model coordinates.
DxfNetworkPlan PlanDxfNetwork(const std::vector<DxfLineSegment>& segments);

// The numbers count new junctions get: from start (a start outside 1..maxNumber counts as 1)
// upwards, then from 1, each number that `taken` says is neither in use nor given up, as the
// junction table hands them out one by one. Fewer than count when the numbers run out.
template <class Taken>
std::vector<std::int32_t> PlanJunctionNumbers(std::int32_t start, std::size_t count,
                                              std::int32_t maxNumber, Taken&& taken) {
  std::vector<std::int32_t> numbers;
  numbers.reserve(count);
  if (start < 1 || start > maxNumber) start = 1;
  for (std::int32_t n = start; n <= maxNumber && numbers.size() < count; ++n)
    if (!taken(n)) numbers.push_back(n);
  for (std::int32_t n = 1; n < start && numbers.size() < count; ++n)
    if (!taken(n)) numbers.push_back(n);
  return numbers;
}

}  // namespace galv
