/*
 * Balances the flows in a network of branches, junctions and fans, using plain 1-based arrays and
 * linear searches. One ISolverCallback supplies the input and takes the reports and results. Load,
 * SelectMeshes, Iterate and Results must run in that order, since each reads arrays the earlier
 * ones filled. A spanning tree is chosen, each branch left out of it (a chord) closes one mesh,
 * and flows are corrected mesh by mesh until the pressures round each loop nearly cancel. The
 * order of the callback requests follows directly from the order of the loops here.
 */
#include "tests/network/reference_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "network/branch_record.h"
#include "network/solver_constants.h"

namespace galv::test {

namespace {

struct Reference {
  explicit Reference(ISolverCallback& target) : callback(target) {}

  ISolverCallback& callback;
  // Carries both the question and the answer, so an answer must be copied out before the next Call
  // or Report clears it.
  SolverRequest r;

  void Call(int op, int index, int kind = 0) {
    r = SolverRequest{};
    r.m_nOp = op;
    r.m_nIndex = index;
    r.m_nKind = kind;
    callback.SolverCallback(&r);
  }
  void Report(int kind, int index) { Call(SOLVER_ADD_ERROR, index, kind); }

  // 1-based throughout, as the algorithm is told.
  int units = 0, N = 0, F = 0, J = 0;
  std::vector<int> From, To;
  // key is the resistance of an ordinary branch, or FIXED_QUANTITY_KEY for a fixed one, whose real
  // resistance is then in Rfix. The same value drives the sort, marks fixed chords and serves as R
  // in the pressure sums.
  std::vector<double> key, Rfix, Q0, Q;
  std::vector<double> FP;
  // n is 0 for a fan of constant pressure FP and otherwise at least 2, so a segment always exists;
  // a one-point curve counts as 0. fb is the first branch running the fan's way, or 0 if there is
  // none.
  std::vector<int> n, fb, fanFrom, fanTo;
  std::vector<std::vector<double>> Qc, Pc;
  // The branches at junction position j are adjacency[start[j]] up to, but not including,
  // adjacency[start[j + 1]]; start therefore has one extra closing entry.
  std::vector<int> list, start, adjacency;
  std::vector<int> meshChord, meshCount;
  // The chord comes first, then the way back from its To end to its From end. A negative entry is
  // walked against its own direction: chord c from 1 to 2 beside tree branch b from 1 to 2 gives
  // {c, -b}.
  std::vector<std::vector<int>> meshEntries;
  std::vector<double> FanP;
  int iterations = 0;

  int Pos(int number) const {
    for (int j = 1; j <= J; ++j)
      if (list[j] == number) return j;
    return 0;
  }

  // Gives pressure p and slope g at branch flow Qb, extending the end segments beyond the curve.
  // With points (20, 1500) and (40, 800) the slope is -35, so a flow of 30 gives 1150 and, if 40
  // is the last point, a flow of 50 gives 450.
  void Evaluate(int f, double Qb, double& p, double& g) const {
    if (n[f] == 0) {
      p = FP[f];
      g = 0.0;
      return;
    }
    const int m = n[f];
    if (Qb > Qc[f][m]) {
      g = (Pc[f][m] - Pc[f][m - 1]) / (Qc[f][m] - Qc[f][m - 1]);
      p = Pc[f][m] + (Qb - Qc[f][m]) * g;
      return;
    }
    for (int k = 2; k <= m; ++k) {
      if (Qb <= Qc[f][k]) {
        g = (Pc[f][k] - Pc[f][k - 1]) / (Qc[f][k] - Qc[f][k - 1]);
        p = Pc[f][k - 1] + (Qb - Qc[f][k - 1]) * g;
        return;
      }
    }
    // Reached only when no comparison above holds, as with a NaN flow, which then carries on into
    // p.
    g = (Pc[f][m] - Pc[f][m - 1]) / (Qc[f][m] - Qc[f][m - 1]);
    p = Pc[f][m - 1] + (Qb - Qc[f][m - 1]) * g;
  }

  void Load() {
    Call(SOLVER_GET_UNITS, 0);
    units = r.m_nIndex;
    Call(SOLVER_GET_BRANCH_COUNT, 0);
    N = std::max(0, r.m_nIndex);
    From.assign(N + 1, 0);
    To.assign(N + 1, 0);
    key.assign(N + 1, 0.0);
    Rfix.assign(N + 1, 0.0);
    Q0.assign(N + 1, 0.0);
    for (int b = 1; b <= N; ++b) {
      Call(SOLVER_GET_BRANCH, b);
      From[b] = r.m_nFrom;
      To[b] = r.m_nTo;
      Q0[b] = r.m_dQuantity;
      if (r.m_nKind == BRANCH_TYPE_FIXED_QUANTITY) {
        key[b] = FIXED_QUANTITY_KEY;
        Rfix[b] = r.m_dResistance;
      } else {
        key[b] = r.m_dResistance;
      }
    }
    Call(SOLVER_GET_FAN_COUNT, 0);
    F = std::max(0, r.m_nIndex);
    FP.assign(F + 1, 0.0);
    n.assign(F + 1, 0);
    fb.assign(F + 1, 0);
    fanFrom.assign(F + 1, 0);
    fanTo.assign(F + 1, 0);
    Qc.assign(F + 1, {});
    Pc.assign(F + 1, {});
    for (int f = 1; f <= F; ++f) {
      Call(SOLVER_GET_FAN, f);
      fanFrom[f] = r.m_nFrom;
      fanTo[f] = r.m_nTo;
      FP[f] = r.m_dPressure;
      n[f] = r.m_nPoints == 1 || r.m_nPoints < 0 ? 0 : r.m_nPoints;
      Qc[f].assign(n[f] + 1, 0.0);
      Pc[f].assign(n[f] + 1, 0.0);
      for (int k = 1; k <= n[f]; ++k) {
        Call(SOLVER_GET_FAN_POINT, f, k);
        Pc[f][k] = r.m_dPressure;
        Qc[f][k] = r.m_dQuantity;
      }
      if (fanFrom[f] != 0 && fanTo[f] != 0) {
        for (int b = 1; b <= N; ++b) {
          if (From[b] == fanFrom[f] && To[b] == fanTo[f]) {
            fb[f] = b;
            break;
          }
        }
      }
      if (fb[f] == 0) Report(SOLVER_ERR_FAN_NOT_PLACED, f);
    }
    // Junctions in first-seen order; adjacency in branch order.
    list.assign(1, 0);
    J = 0;
    auto listed = [&](int number) {
      return std::find(list.begin() + 1, list.end(), number) != list.end();
    };
    if (N >= 1) {
      list.push_back(From[1]);
      J = 1;
    }
    for (int b = 1; b <= N; ++b) {
      // Both ends are looked up before either is added, so a branch 7 to 7 at a new junction lists
      // 7 twice and raises J by two. Pos finds the first copy only.
      const bool fromListed = listed(From[b]);
      const bool toListed = listed(To[b]);
      if (!fromListed) list.push_back(From[b]);
      if (!toListed) list.push_back(To[b]);
      J = static_cast<int>(list.size()) - 1;
    }
    start.assign(J + 2, 0);
    adjacency.assign(1, 0);
    for (int j = 1; j <= J; ++j) {
      start[j] = static_cast<int>(adjacency.size());
      for (int b = 1; b <= N; ++b)
        if (From[b] == list[j] || To[b] == list[j]) adjacency.push_back(b);
    }
    start[J + 1] = static_cast<int>(adjacency.size());
  }

  void SelectMeshes() {
    // Ties go to the first branch in adjacency order. The key changes at once, so a later junction
    // sharing the freed branch no longer counts as all fixed. If no resistance is below 999999,
    // nothing is freed.
    for (int j = 1; j <= J; ++j) {
      bool allFixed = true;
      for (int a = start[j]; a < start[j + 1]; ++a) {
        if (key[adjacency[a]] != FIXED_QUANTITY_KEY) {
          allFixed = false;
          break;
        }
      }
      if (!allFixed) continue;
      double least = 999999.0;
      int best = 0;
      for (int a = start[j]; a < start[j + 1]; ++a) {
        if (Rfix[adjacency[a]] < least) {
          least = Rfix[adjacency[a]];
          best = adjacency[a];
        }
      }
      if (best == 0) continue;
      key[best] = Rfix[best];
      Report(SOLVER_ERR_FIXED_JUNCTION, best);
    }

    std::vector<int> order(N + 1);
    for (int i = 1; i <= N; ++i) order[i] = i;
    // Descending selection sort whose swaps can reorder equal keys, which decides which of them
    // become chords. Keys 1, 1, 2 give the order 3, 2, 1, so branch 1 is tried for the tree before
    // branch 2.
    for (int i = 1; i <= N - 1; ++i) {
      int best = i;
      for (int p = i + 1; p <= N; ++p)
        if (key[order[p]] > key[order[best]]) best = p;
      std::swap(order[i], order[best]);
    }
    std::vector<char> chord(N + 1, 0);
    int chords = 0;
    int i = 1;
    for (; i <= N && key[order[i]] >= FIXED_QUANTITY_KEY; ++i) {
      chord[order[i]] = 1;
      ++chords;
    }
    std::vector<int> label(J + 1, 0);
    int counter = 0;
    // Grows the tree from the smallest key upwards. Equal nonzero labels mean the ends are already
    // joined, so the branch closes a loop and becomes a chord. Label 0 means not yet reached,
    // which is why the first loop branch at a new junction enters the tree.
    for (int k = N; k >= i; --k) {
      const int b = order[k];
      const int p = Pos(From[b]);
      const int q = Pos(To[b]);
      const int lp = label[p];
      const int lq = label[q];
      if (lp == lq && lp != 0) {
        chord[b] = 1;
        ++chords;
      } else if (lp == 0 && lq == 0) {
        ++counter;
        label[p] = label[q] = counter;
      } else if (lp == 0) {
        label[p] = lq;
      } else if (lq == 0) {
        label[q] = lp;
      } else {
        for (int j = 1; j <= J; ++j)
          if (label[j] == lq) label[j] = lp;
      }
    }
    Report(SOLVER_INFO_CHORDS_FOUND, chords);
    // The formula holds for a connected network: two separate parts with 5 branches and 5
    // junctions give 1, though there are two chords. An empty network would give 1, hence the
    // special case.
    Report(SOLVER_INFO_MESHES_EXPECTED, N == 0 ? 0 : N - J + 1);

    int built = 0;
    std::vector<char> visited(N + 1, 0);
    meshChord.assign(1, 0);
    meshCount.assign(1, 0);
    meshEntries.assign(1, {});
    for (int c = 1; c <= N; ++c) {
      if (!chord[c]) continue;
      std::fill(visited.begin(), visited.end(), 0);
      const int target = Pos(From[c]);
      std::vector<int> at{Pos(To[c])};
      std::vector<int> path;
      bool found = true;
      // Depth-first walk over tree branches, with at always one longer than path. Branches stay
      // visited after a step back, so none is tried twice and the walk ends. A chord from a
      // junction to itself meets the target at once and is its own mesh.
      while (at.back() != target) {
        const int junction = at.back();
        const int arrived = path.empty() ? c : std::abs(path.back());
        int next = 0;
        for (int a = start[junction]; a < start[junction + 1]; ++a) {
          const int b = adjacency[a];
          if (!chord[b] && !visited[b] && b != arrived) {
            next = b;
            break;
          }
        }
        if (next != 0) {
          visited[next] = 1;
          const bool forward = Pos(From[next]) == junction;
          path.push_back(forward ? next : -next);
          at.push_back(forward ? Pos(To[next]) : Pos(From[next]));
        } else if (path.empty()) {
          found = false;
          break;
        } else {
          path.pop_back();
          at.pop_back();
        }
      }
      meshChord.push_back(c);
      if (found) {
        std::vector<int> entries{c};
        entries.insert(entries.end(), path.begin(), path.end());
        meshCount.push_back(static_cast<int>(entries.size()));
        meshEntries.push_back(entries);
        ++built;
      } else {
        meshCount.push_back(0);
        meshEntries.push_back({});
        Report(SOLVER_ERR_NO_MESH_PATH, c);
      }
    }
    Report(SOLVER_INFO_MESHES_BUILT, built);
    const int M = static_cast<int>(meshChord.size()) - 1;
    for (int b = 1; b <= N; ++b) {
      bool inMesh = false;
      for (int m = 1; m <= M && !inMesh; ++m)
        for (int e : meshEntries[m])
          if (std::abs(e) == b) inMesh = true;
      if (!inMesh) Report(SOLVER_ERR_BRANCH_NOT_IN_MESH, b);
    }
  }

  // Sums the pressure drops less the fan pressures in the mesh's direction. Fans are evaluated at
  // the branch's own flow Q[b], so their pressure needs the sign s; in the slope the sign appears
  // twice and cancels.
  double Residual(int m, double& derivative) {
    double residual = 0.0;
    derivative = 0.0;
    for (int e : meshEntries[m]) {
      const int b = std::abs(e);
      const double s = e > 0 ? 1.0 : -1.0;
      const double R = key[b];
      const double q = s * Q[b];
      double Pf = 0.0;
      double Gf = 0.0;
      for (int f = 1; f <= F; ++f) {
        if (fb[f] != b) continue;
        double p = 0.0;
        double g = 0.0;
        Evaluate(f, Q[b], p, g);
        FanP[f] = p;
        Pf += p;
        Gf += g;
      }
      residual += R * q * std::fabs(q) - s * Pf;
      derivative += 2.0 * std::fabs(R * q) - Gf;
    }
    return residual;
  }

  void Iterate() {
    const int M = static_cast<int>(meshChord.size()) - 1;
    Q.assign(N + 1, 0.0);
    for (int m = 1; m <= M; ++m) {
      if (meshCount[m] == 0) continue;
      // A chord lies in no mesh but its own, so this gives it exactly its start flow, while tree
      // branches take the signed sum of their chords. Every later change also runs round a whole
      // mesh, which keeps the flow balanced at each junction.
      const double d = Q0[meshChord[m]] - Q[meshChord[m]];
      for (int e : meshEntries[m]) Q[std::abs(e)] += (e > 0 ? 1.0 : -1.0) * d;
    }
    std::vector<double> corr(M + 1, 1.0), prev(M + 1, 90.0), sum(M + 1, 0.0), saved(M + 1, 0.0);
    FanP.assign(F + 1, 0.0);
    const double tol = units == 1 ? 0.4982 : 2.0;
    iterations = 0;
    for (;;) {
      double maxres = 0.0;
      for (int m = 1; m <= M; ++m) {
        if (meshCount[m] == 0 || key[meshChord[m]] == FIXED_QUANTITY_KEY) continue;
        prev[m] = corr[m];
        double derivative = 0.0;
        const double residual = Residual(m, derivative);
        // A NaN stays in maxres for the rest of the sweep, because no later comparison with it is
        // true, and so the sweep cannot pass as converged.
        if (std::fabs(residual) > maxres || std::isnan(residual)) maxres = std::fabs(residual);
        // Newton step, applied at once so the next mesh sees the new flows. With zero slope a unit
        // step gets the loop moving: resistance 2.5 against a fan of 1000 goes from flow 0 to 1,
        // then steps by 997.5 / 5 = 199.5.
        corr[m] = derivative == 0.0 ? (residual == 0.0 ? 0.0 : 1.0) : -residual / derivative;
        for (int e : meshEntries[m]) Q[std::abs(e)] += (e > 0 ? 1.0 : -1.0) * corr[m];
      }
      ++iterations;
      // Tested before convergence, so a run that hits the limit reports 10001 sweeps.
      if (iterations > 10000) break;
      if (maxres <= tol) break;
      bool any = false;
      for (int m = 1; m <= M; ++m)
        if (prev[m] != 90.0 && meshCount[m] > 0) any = true;
      if (!any) break;
      const int u = iterations % 4;
      if (u == 3) {
        for (int m = 1; m <= M; ++m) sum[m] = prev[m] + corr[m];
      } else if (u == 1 && iterations > 1) {
        // From sweep 5 on, every fourth sweep compares the last two pairs of corrections (2+3 with
        // 4+5) and extrapolates. For one mesh with sums 4 then 1, lambda is 3 / 9, adding 1/3, the
        // rest of the series 1/4 + 1/16 and so on.
        for (int m = 1; m <= M; ++m) {
          saved[m] = sum[m];
          sum[m] = prev[m] + corr[m];
        }
        double num = 0.0;
        double den = 0.0;
        // Meshes the sweep skips keep their initial prev and corr, so their sums never change and
        // they add nothing here.
        for (int m = 1; m <= M; ++m) {
          num += (sum[m] - saved[m]) * sum[m];
          den += (sum[m] - saved[m]) * (sum[m] - saved[m]);
        }
        if (den <= SOLVER_ACCELERATION_FLOOR) den = SOLVER_ACCELERATION_FLOOR;
        const double lambda = -num / den;
        for (int m = 1; m <= M; ++m) {
          if (meshCount[m] == 0 || key[meshChord[m]] == FIXED_QUANTITY_KEY) continue;
          for (int e : meshEntries[m]) Q[std::abs(e)] += (e > 0 ? 1.0 : -1.0) * lambda * sum[m];
        }
      }
    }
  }

  void Results() {
    Call(SOLVER_PUT_ITERATIONS, iterations);
    for (int f = 1; f <= F; ++f) {
      if (fb[f] == 0) continue;
      const double Qb = Q[fb[f]];
      double p = 0.0;
      double g = 0.0;
      Evaluate(f, Qb, p, g);
      const bool off = n[f] > 0 && (Qb < Qc[f][1] || Qb > Qc[f][n[f]]);
      FanP[f] = p;
      r = SolverRequest{};
      r.m_nOp = SOLVER_PUT_FAN_RESULT;
      r.m_nIndex = f;
      r.m_nFrom = fanFrom[f];
      r.m_nTo = fanTo[f];
      r.m_nKind = off ? 1 : 0;
      r.m_dPressure = static_cast<float>(p);
      r.m_dQuantity = static_cast<float>(Qb);
      callback.SolverCallback(&r);
    }
    const int M = static_cast<int>(meshChord.size()) - 1;
    std::vector<double> P(N + 1, 0.0);
    for (int b = 1; b <= N; ++b) {
      double p = 0.0;
      if (key[b] != FIXED_QUANTITY_KEY) {
        p = key[b] * Q[b] * std::fabs(Q[b]);
      } else {
        // A fixed branch takes whatever pressure closes its loop, so the sum starts at entry 1 to
        // leave out the branch itself. With 10 through it and a return branch of resistance 2, the
        // loop is 200 and p is -200.
        for (int m = 1; m <= M; ++m) {
          if (meshChord[m] != b || meshCount[m] == 0) continue;
          double loop = 0.0;
          for (int i = 1; i < meshCount[m]; ++i) {
            const int e = meshEntries[m][i];
            const int bb = std::abs(e);
            double fans = 0.0;
            for (int f = 1; f <= F; ++f)
              if (fb[f] == bb) fans += FanP[f];
            loop += (e > 0 ? 1.0 : -1.0) * (key[bb] * Q[bb] * std::fabs(Q[bb]) - fans);
          }
          p = -loop;
        }
      }
      // Both extremes become -99999, which the fixed-quantity pass below recognises as a marker.
      if (p >= 99999.0 || p <= -99999.0) p = -99999.0;
      P[b] = p;
      r = SolverRequest{};
      r.m_nOp = SOLVER_PUT_BRANCH_RESULT;
      r.m_nIndex = b;
      r.m_nFrom = From[b];
      r.m_nTo = To[b];
      r.m_dQuantity = Q[b];
      r.m_dResistance = key[b] == FIXED_QUANTITY_KEY ? Rfix[b] : key[b];
      r.m_dPressure = p;
      callback.SolverCallback(&r);
    }
    for (int b = 1; b <= N; ++b) {
      // Also drops fixed branches without a loop, whose flow and pressure are both zero, and keeps
      // the division below away from tiny flows.
      if (key[b] != FIXED_QUANTITY_KEY || std::fabs(Q[b]) < 0.005 || P[b] == 0.0) continue;
      r = SolverRequest{};
      r.m_nOp = SOLVER_PUT_FIXEDQ_RESULT;
      r.m_nIndex = b;
      r.m_nFrom = From[b];
      r.m_nTo = To[b];
      r.m_dQuantity = Q[b];
      // Pressure falling along the flow can be met by resistance: 400 at flow 10 gives 4.
      // Otherwise pressure must be supplied: p of -200 with own resistance 1 at flow 10 gives 100
      // + 200 = 300.
      if (Q[b] * P[b] >= 0.0) {
        r.m_nKind = 1;
        r.m_dResistance = static_cast<float>(P[b] / (Q[b] * std::fabs(Q[b])));
      } else {
        r.m_nKind = 0;
        r.m_dPressure = static_cast<float>(
            P[b] == -99999.0 ? 99999.0 : Rfix[b] * Q[b] * std::fabs(Q[b]) - P[b]);
      }
      callback.SolverCallback(&r);
    }
  }
};

}  // namespace

// Nothing is kept between calls; the callback is only borrowed and must outlive this one.
void ReferenceSolve(ISolverCallback& callback) {
  Reference reference(callback);
  reference.Load();
  reference.SelectMeshes();
  reference.Iterate();
  reference.Results();
}

}  // namespace galv::test
