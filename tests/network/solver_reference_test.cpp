// The solver against the plain step-by-step form of its algorithm, request for request and bit
// for bit, on random networks that exercise ties between equal resistances, parallel and loop
// branches, junction number 0, networks in several parts, fixed quantities (also all-fixed
// junctions), fans that cannot be placed, curves of any length and runs that never converge.
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "network/network_solver.h"
#include "network/selection_order.h"
#include "tests/network/reference_solver.h"
#include "tests/network/solver_test_support.h"

namespace galv::test {
namespace {

// Compares the bytes, so 0.0 and -0.0 count as different, and a NaN matches a NaN of the same
// bits, which == would deny.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The sizes are compared first because the loop indexes both lists by the expected one. An ASSERT
// leaves only this function, so the caller has to check for a fatal failure itself.
void ExpectSameRequests(const std::vector<SolverRequest>& expected,
                        const std::vector<SolverRequest>& actual, int seed) {
  ASSERT_EQ(expected.size(), actual.size()) << "seed " << seed;
  for (size_t i = 0; i < expected.size(); ++i) {
    const SolverRequest& e = expected[i];
    const SolverRequest& a = actual[i];
    const bool same = e.m_nOp == a.m_nOp && e.m_nIndex == a.m_nIndex && e.m_nFrom == a.m_nFrom &&
                      e.m_nTo == a.m_nTo && e.m_nKind == a.m_nKind &&
                      SameDouble(e.m_dResistance, a.m_dResistance) &&
                      SameDouble(e.m_dQuantity, a.m_dQuantity) &&
                      SameDouble(e.m_dPressure, a.m_dPressure) && e.m_nPoints == a.m_nPoints;
    ASSERT_TRUE(same) << "seed " << seed << ", request " << i << ": op " << e.m_nOp << "/"
                      << a.m_nOp << " index " << e.m_nIndex << "/" << a.m_nIndex << " kind "
                      << e.m_nKind << "/" << a.m_nKind << " Q " << e.m_dQuantity << "/"
                      << a.m_dQuantity << " P " << e.m_dPressure << "/" << a.m_dPressure;
  }
}

// Everything is drawn from the one generator in a fixed order, so a seed names a network. Adding,
// removing or moving a draw changes what follows it for every seed. The distributions are not
// specified bit for bit by the standard, so another standard library may build other networks from
// the same seed.
NetworkBuilder RandomNetwork(std::mt19937& random) {
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto chance = [&](int percent) { return uniform(1, 100) <= percent; };
  // 1.0 and 2.0 stand twice to make ties between resistances more frequent; the draw below relies
  // on there being eight entries.
  const double resistances[] = {0.0, 0.25, 0.5, 1.0, 1.0, 2.0, 2.0, 3.5};

  NetworkBuilder net;
  net.units = uniform(0, 1);
  const int junctions = chance(10) ? uniform(30, 80) : uniform(2, 14);
  // The second part is numbered from 100 up. With at most 80 junctions in a part, the two ranges
  // cannot meet, so the parts stay unconnected.
  const int parts = chance(25) ? 2 : 1;
  const int branches = uniform(1, 3 * junctions);
  for (int b = 0; b < branches; ++b) {
    const int part = uniform(0, parts - 1);
    const int base = part * 100 - (chance(5) ? 1 : 0);  // now and then junction number 0
    int from = base + uniform(1, junctions);
    int to = chance(6) ? from : base + uniform(1, junctions);
    double r = resistances[uniform(0, 7)];
    if (chance(30)) r = uniform(1, 400) / 100.0;
    if (chance(18))
      net.FixedQuantity(from, to, r, uniform(1, 30) / 2.0);
    else
      net.Branch(from, to, r, chance(20) ? uniform(-20, 20) / 3.0 : 0.0);
  }
  // A fan in a pair of branches without resistance: a run that never converges.
  if (chance(3)) {
    // The next junction, wrapping from the last to 1. As there are at least two junctions, a and b
    // always differ.
    const int a = uniform(1, junctions);
    const int b = a % junctions + 1;
    net.Branch(a, b, 0.0);
    net.Branch(b, a, 0.0);
    net.Fan(b, a, 0.1);
  }
  const int placed = static_cast<int>(net.records.branches.size());
  const int fans = uniform(0, 4);
  for (int f = 0; f < fans; ++f) {
    // The upper bound is never negative, as at least one branch was drawn. The reference stays
    // valid because the loop adds only fans.
    const CBranch& on = net.records.branches[uniform(0, placed - 1)];
    int from = on.m_nFrom;
    int to = on.m_nTo;
    // Turned round or led to junction 0, the fan may match no branch, which gives the cases of
    // fans that cannot be placed.
    if (chance(15)) std::swap(from, to);
    if (chance(8)) to = 0;
    std::vector<std::pair<double, double>> curve;
    const int points = chance(40) ? 0 : uniform(1, 6);
    double q = uniform(0, 10);
    double p = uniform(5, 30) / 10.0;
    // Each quantity is at least 2 above the last, so no segment has zero width and its slope can
    // be computed.
    for (int k = 0; k < points; ++k) {
      curve.emplace_back(q, p);
      q += uniform(2, 15);
      p -= uniform(0, 6) / 10.0;
    }
    net.Fan(from, to, uniform(0, 20) / 10.0, curve);
    if (chance(10)) net.records.fans.back().m_nFanStatus = 1;
  }
  return net;
}

TEST(SolverReference, RandomNetworksGiveTheSameRequestsAsTheStepByStepForm) {
  int converged = 0;
  int capped = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    std::mt19937 random(seed);
    NetworkBuilder expectedNet = RandomNetwork(random);
    // Copied before either run, because results are written back into the records and the second
    // solver must start from the same input.
    NetworkBuilder actualNet = expectedNet;
    RecordingCallback expected(expectedNet.records, expectedNet.units);
    ReferenceSolve(expected);
    RecordingCallback actual(actualNet.records, actualNet.units);
    CNetworkSolver solver(actual);
    solver.Solve();
    ExpectSameRequests(expected.sent, actual.sent, seed);
    if (HasFatalFailure()) return;
    (solver.GetIterationCount() > 10000 ? capped : converged) += 1;
  }
  // Both ends of the iteration were exercised.
  EXPECT_GT(converged, 200);
  EXPECT_GT(capped, 0);
}

// Gives indices in descending order of key. The strict comparison picks the first of equal keys,
// and the swap may move others: {1, 3, 3} goes from 0 1 2 to 1 0 2 and then to 1 2 0.
std::vector<int> NaiveSelectionSort(const std::vector<double>& keys) {
  std::vector<int> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    size_t best = i;
    for (size_t p = i + 1; p < order.size(); ++p)
      if (keys[order[p]] > keys[order[best]]) best = p;
    std::swap(order[i], order[best]);
  }
  return order;
}

TEST(SelectionSortOrder, MatchesTheSortItReplacesIncludingTies) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = std::uniform_int_distribution<int>(0, 120)(random);
    // At most eight different keys among up to 120 elements, so long lists are full of ties; a
    // length of 0 covers the empty list.
    const int distinct = std::uniform_int_distribution<int>(1, 8)(random);
    std::vector<double> keys(n);
    for (double& key : keys) key = std::uniform_int_distribution<int>(1, distinct)(random);
    EXPECT_EQ(SelectionSortOrder(keys), NaiveSelectionSort(keys)) << "trial " << trial;
  }
}

TEST(SelectionSortOrder, IsNotAStableSort) {
  // The swap of the 2 into the front carries the first 1 behind the second.
  EXPECT_EQ(SelectionSortOrder({1.0, 1.0, 2.0}), (std::vector<int>{2, 1, 0}));
}

}  // namespace
}  // namespace galv::test
