// Real mine networks solved by the solver reach their published flows to within what the
// solver's tolerance allows.
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "network/solver_constants.h"
#include "tests/network/mine_network.h"

namespace galv::test {
namespace {

// Inverts a dense symmetric matrix by Gauss-Jordan elimination with partial pivoting.
std::vector<std::vector<double>> Inverse(std::vector<std::vector<double>> a) {
  const size_t n = a.size();
  std::vector<std::vector<double>> inverse(n, std::vector<double>(n, 0.0));
  for (size_t i = 0; i < n; ++i) inverse[i][i] = 1.0;
  for (size_t col = 0; col < n; ++col) {
    size_t pivot = col;
    for (size_t row = col + 1; row < n; ++row)
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    std::swap(a[col], a[pivot]);
    std::swap(inverse[col], inverse[pivot]);
    const double scale = a[col][col];
    for (size_t k = 0; k < n; ++k) {
      a[col][k] /= scale;
      inverse[col][k] /= scale;
    }
    for (size_t row = 0; row < n; ++row) {
      if (row == col || a[row][col] == 0.0) continue;
      const double factor = a[row][col];
      for (size_t k = 0; k < n; ++k) {
        a[row][k] -= factor * a[col][k];
        inverse[row][k] -= factor * inverse[col][k];
      }
    }
  }
  return inverse;
}

// How far each branch's flow may lie from the published one when every adjustable mesh's
// residual is within the solver's tolerance and the published flows leave the residuals they
// leave in this model (their own stopping rule, and for fans the curve's sampling): the mesh
// equations linearised at the published flows, dq = B^T J^-1 dr with J = B diag(2 R |q| - fan
// slope) B^T, bound |dq_b| <= sum_m |(B^T J^-1)_bm| |dr_m|.
std::vector<double> AllowedDeviation(const MineNetwork& network, const MeshTable& meshes,
                                     const std::vector<double>& published) {
  const auto& branches = network.model.records.branches;
  const auto fans = FansOnBranches(network.model);
  std::vector<int> adjustable;
  for (int m = 0; m < meshes.MeshCount(); ++m)
    if (!meshes.Entries(m).empty() &&
        branches[meshes.chords[m]].m_nType != BRANCH_TYPE_FIXED_QUANTITY)
      adjustable.push_back(m);
  const size_t count = adjustable.size();

  std::vector<std::vector<std::pair<size_t, double>>> meshesOf(branches.size());
  std::vector<double> allowance(count);
  for (size_t i = 0; i < count; ++i) {
    const auto entries = meshes.Entries(adjustable[i]);
    for (int e : entries) meshesOf[std::abs(e) - 1].emplace_back(i, e > 0 ? 1.0 : -1.0);
    allowance[i] =
        SOLVER_TOLERANCE_METRIC + std::fabs(MeshResidual(network.model, fans, entries, published));
  }
  std::vector<std::vector<double>> jacobian(count, std::vector<double>(count, 0.0));
  for (size_t b = 0; b < branches.size(); ++b) {
    const double q = published[b];
    double slope = 0.0;
    for (const CFan* fan : fans[b])
      slope += (FanPressureAt(*fan, q + 1e-4) - FanPressureAt(*fan, q - 1e-4)) / 2e-4;
    const double d = 2.0 * branches[b].m_dCalculatedResistance * std::fabs(q) - slope;
    for (const auto& [m, sm] : meshesOf[b])
      for (const auto& [n, sn] : meshesOf[b]) jacobian[m][n] += sm * sn * d;
  }
  const auto inverse = Inverse(jacobian);
  std::vector<double> bound(branches.size(), 0.0);
  for (size_t b = 0; b < branches.size(); ++b) {
    for (size_t n = 0; n < count; ++n) {
      double k = 0.0;
      for (const auto& [m, sm] : meshesOf[b]) k += sm * inverse[m][n];
      bound[b] += std::fabs(k) * allowance[n];
    }
  }
  return bound;
}

struct PublishedCase {
  const char* folder;
  double totalQuantity;  // from the data's README
};
void PrintTo(const PublishedCase& c, std::ostream* os) { *os << c.folder; }

class MineNetworkTest : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(MineNetworkTest, ReachesThePublishedFlows) {
  const PublishedCase& c = GetParam();
  MineNetwork network = LoadMineNetwork(c.folder, c.totalQuantity);
  ASSERT_FALSE(network.published.empty());
  SolvedNetwork solved(network.model);
  ExpectSoundSolution(network.model, solved);
  for (const auto& [kind, index] : solved.callback.Reports())
    EXPECT_GE(kind, SOLVER_INFO_MESHES_EXPECTED) << "report of kind " << kind << ": " << index;

  // The published flows on the edges; the surface branches carry what balances them.
  std::vector<double> published(network.model.records.branches.size(), 0.0);
  for (size_t b = 0; b < network.edgeIds.size(); ++b)
    published[b] = network.published.at(network.edgeIds[b]);
  for (size_t b = network.edgeIds.size(); b < published.size(); ++b)
    published[b] = solved.callback.Flow(static_cast<int>(b) + 1);
  const std::vector<double> bound = AllowedDeviation(network, solved.solver.GetMeshes(), published);

  const std::vector<double>& flow = solved.solver.GetFlows();
  for (size_t b = 0; b < network.edgeIds.size(); ++b) {
    // A fifth more for the linearisation.
    EXPECT_NEAR(flow[b], published[b], 1.2 * bound[b] + 1e-9) << "edge " << network.edgeIds[b];
  }
}

INSTANTIATE_TEST_SUITE_P(Published, MineNetworkTest,
                         ::testing::Values(PublishedCase{"A_hongshagang_1", 151.295},
                                           PublishedCase{"B_hongshagang_difficult", 154.09},
                                           PublishedCase{"C_data_mine", 100.0},
                                           PublishedCase{"D_daxing", 1000.0}),
                         [](const auto& info) {
                           return std::string(info.param.folder).substr(0, 1);
                         });

}  // namespace
}  // namespace galv::test
