#include "bench/mine_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/galvwin_doc.h"
#include "fantables/fan_curve_point_table.h"
#include "modeldb/airway_geometry.h"
#include "modeldb/branch_resistance.h"
#include "network/atmosphere_closure.h"
#include "network/network_solver.h"
#include "network/solver_constants.h"
#include "network/solver_record_callback.h"
#include "platform/dao/dao.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/host/host.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr int kMetric = 1;
constexpr int kLevels = 4;
// Ramps between each two neighbouring levels.
constexpr int kRampsPerLevel = 3;
// Panels three times as long as they are wide.
constexpr double kPanelLength = 3.0;
// Between two junctions of a row, and between two rows.
constexpr double kPillarLength = 30.0, kRowSpacing = 25.0;
constexpr double kFirstLevelDepth = 260.0, kLevelSpacing = 110.0;
// A ramp winds down at about one in seven.
constexpr double kRampWinding = 7.0;
// Shares of the crosscuts inside a panel closed by a stopping, and by a regulator (the rest
// are open).
constexpr double kStoppingShare = 0.8, kRegulatorShare = 0.05;
// Points of a fan curve, from no flow to free delivery.
constexpr int kCurvePoints = 8;
// The least flow a fan works at (m³/s), and the least a face is held at.
constexpr double kLeastFanFlow = 1.0, kLeastFaceFlow = 2.0;

// Uniform numbers from the engine whose output the language fixes (the library's distributions
// may differ from one library to another): the same seed gives the same mine everywhere.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  double Uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
  }
  int Pick(int count) { return static_cast<int>(Uniform(0.0, count)); }

 private:
  std::mt19937 engine_;
};

enum class Kind {
  kEntry,
  kOpenCrosscut,
  kStopping,
  kRegulator,
  kRamp,
  kDuct,  // an auxiliary fan's duct from an entry to the face of a heading
  kHeading,
  kIntake,
  kExhaust,
};

const char* NoteOf(Kind kind) {
  switch (kind) {
    case Kind::kEntry: return "Entry";
    case Kind::kOpenCrosscut: return "Crosscut";
    case Kind::kStopping: return "Stopping";
    case Kind::kRegulator: return "Regulator";
    case Kind::kRamp: return "Ramp";
    case Kind::kDuct: return "Fan duct";
    case Kind::kHeading: return "Heading";
    case Kind::kIntake: return "Intake shaft";
    case Kind::kExhaust: return "Exhaust shaft";
  }
  return "";
}

struct Station {
  double x = 0.0, y = 0.0, z = 0.0;
  bool inAtmosphere = false;
};

struct Airway {
  int from = 0, to = 0;  // junction numbers
  Kind kind = Kind::kEntry;
  AirwayProfileFields profile;
  BranchResistanceInputs inputs;  // its type and what that type needs; area and perimeter
  double resistance = 0.0;        // as the program calculates it from the inputs
};

struct Fan {
  int airway = 0;          // index
  double pressure = 0.0;   // kPa: fixed while fitting, then the operating pressure
  double quantity = 0.0;   // the operating quantity
  int operatingPoint = 0;  // the curve point the fan works at
};

struct Face {
  int airway = 0;
  double quantity = 0.0;
};

struct Mine {
  std::vector<Station> stations;  // junction number - 1
  std::vector<Airway> airways;    // BranchID - 1
  std::vector<Fan> fans;          // the main fans first
  std::vector<Face> faces;
  // The airways of the entries, row by row.
  std::vector<std::vector<int>> rows;
};

double Distance(const Station& a, const Station& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// The airway's cross-section, friction factor and resistance inputs of a type its kind takes,
// its length given; the resistance as the program calculates it.
void Describe(Airway& airway, double length, Dice& dice) {
  AirwayDimensions dimensions;
  double kFactor = 0.0;
  switch (airway.kind) {
    case Kind::kIntake:
    case Kind::kExhaust:  // furnished shafts
      dimensions.airwayProfile = AIRWAY_PROFILE_CIRCULAR;
      dimensions.diameter = RoundToPlaces(dice.Uniform(5.5, 7.0), 1);
      kFactor = dice.Uniform(0.030, 0.045);
      break;
    case Kind::kDuct:
      dimensions.airwayProfile = AIRWAY_PROFILE_CIRCULAR;
      dimensions.diameter = RoundToPlaces(dice.Uniform(0.9, 1.2), 2);
      kFactor = dice.Uniform(0.0025, 0.004);
      break;
    case Kind::kRamp:
      dimensions.width = RoundToPlaces(dice.Uniform(5.0, 5.6), 1);
      dimensions.height = RoundToPlaces(dice.Uniform(4.5, 5.0), 1);
      kFactor = dice.Uniform(0.010, 0.013);
      break;
    case Kind::kEntry:
    case Kind::kHeading:
      dimensions.width = RoundToPlaces(dice.Uniform(5.0, 6.0), 1);
      dimensions.height = RoundToPlaces(dice.Uniform(3.2, 4.0), 1);
      kFactor = dice.Uniform(0.008, 0.014);
      break;
    default:  // crosscuts
      dimensions.width = RoundToPlaces(dice.Uniform(4.5, 5.5), 1);
      dimensions.height = RoundToPlaces(dice.Uniform(3.0, 3.8), 1);
      kFactor = dice.Uniform(0.009, 0.015);
      break;
  }
  airway.profile = dimensions;
  const AreaPerimeter section = *ProfileAreaPerimeter(dimensions);
  BranchResistanceInputs& in = airway.inputs;
  in.kFactor = RoundToPlaces(kFactor, 4);
  in.length = RoundToPlaces(length, 1);
  in.area = section.area;
  in.perimeter = section.perimeter;
  in.autoArea = true;
  in.type = BRANCH_TYPE_KFACTOR;
  const double friction = CalculateResistance(in, kMetric);
  // What else a survey gives: a measured pressure drop and quantity, a resistance per length,
  // a resistance taken from elsewhere; stoppings and regulators have their given resistance.
  int type = BRANCH_TYPE_KFACTOR;
  if (airway.kind == Kind::kStopping || airway.kind == Kind::kRegulator) {
    type = BRANCH_TYPE_RESISTANCE;
    in.resistance = airway.kind == Kind::kStopping ? RoundToPlaces(dice.Uniform(40.0, 600.0), 1)
                                                   : RoundToPlaces(dice.Uniform(2.0, 25.0), 2);
  } else if (airway.kind == Kind::kEntry || airway.kind == Kind::kOpenCrosscut ||
             airway.kind == Kind::kHeading || airway.kind == Kind::kRamp) {
    const double draw = dice.Uniform(0.0, 1.0);
    type = draw < 0.55   ? BRANCH_TYPE_KFACTOR
           : draw < 0.7  ? BRANCH_TYPE_PRESSURE_DROP
           : draw < 0.85 ? BRANCH_TYPE_R_PER_L
                         : BRANCH_TYPE_RESISTANCE;
  }
  in.type = type;
  if (type == BRANCH_TYPE_RESISTANCE && in.resistance == 0.0) {
    in.resistance = RoundToPlaces(friction, 5);
  } else if (type == BRANCH_TYPE_PRESSURE_DROP) {
    in.quantity = RoundToPlaces(dice.Uniform(15.0, 60.0), 1);
    in.pressureDrop = RoundToPlaces(friction * in.quantity * in.quantity, 3);
  } else if (type == BRANCH_TYPE_R_PER_L) {
    in.rPerL = RoundToPlaces(friction / in.length * 1000.0, 5);
  }
  airway.resistance = CalculateResistance(in, kMetric);
}

// Lays the mine out: its stations and airways with their inputs, in the order of the tables.
// Empty when it was laid out; else why the counts make no such mine.
std::string LayOut(const MineCounts& counts, Dice& dice, Mine& mine) {
  const int intakes = std::max(2, static_cast<int>(std::lround(counts.branches * 12.0 / 10000)));
  const int exhausts = std::max(2, static_cast<int>(std::lround(counts.branches * 6.0 / 10000)));
  const int collars = intakes + exhausts;
  const int auxiliaries = counts.fans - exhausts;
  const int ramps = kRampsPerLevel * (kLevels - 1);
  const int underground = counts.junctions - collars - auxiliaries;
  if (auxiliaries < 0 || underground < kLevels * 8) return "too few junctions for the mine";

  // The surface first: junction 1, the reference of the pressures, is an intake's collar.
  mine.stations.assign(collars, Station{});
  // Each level's junctions, row by row: grid[level][row][column] is a junction number.
  std::vector<std::vector<std::vector<int>>> grid(kLevels);
  int crosscutsLeft = counts.branches - collars - ramps - 2 * auxiliaries;
  for (int level = 0; level < kLevels; ++level) {
    const int junctions = underground / kLevels + (level < underground % kLevels ? 1 : 0);
    const int rows =
        std::max(2, static_cast<int>(std::lround(std::sqrt(junctions / kPanelLength))));
    const double depth = kFirstLevelDepth + kLevelSpacing * level;
    grid[level].resize(rows);
    for (int row = 0; row < rows; ++row) {
      const int columns = junctions / rows + (row < junctions % rows ? 1 : 0);
      for (int column = 0; column < columns; ++column) {
        Station station;
        station.x = RoundToPlaces(column * kPillarLength + level * 9.0 + dice.Uniform(-2, 2), 2);
        station.y = RoundToPlaces(row * kRowSpacing + level * 13.0 + dice.Uniform(-2, 2), 2);
        // The seam dips gently to the east.
        station.z = RoundToPlaces(-depth - 0.02 * station.x, 2);
        mine.stations.push_back(station);
        grid[level][row].push_back(static_cast<int>(mine.stations.size()));
      }
    }
    crosscutsLeft -= junctions - rows;  // the entries
  }

  // Every crosscut that may be driven; those at both ends of each panel always are.
  struct Crosscut {
    int level, row, column;
  };
  std::vector<Crosscut> optional;
  for (int level = 0; level < kLevels; ++level)
    for (int row = 0; row + 1 < static_cast<int>(grid[level].size()); ++row) {
      crosscutsLeft -= 2;
      const int shorter =
          static_cast<int>(std::min(grid[level][row].size(), grid[level][row + 1].size()));
      for (int column = 1; column + 1 < shorter; ++column) optional.push_back({level, row, column});
    }
  if (crosscutsLeft < 0 || crosscutsLeft > static_cast<int>(optional.size()))
    return "the branches do not fit the junctions of a mine";
  // A seeded shuffle's first few, driven in the panels' order.
  for (std::size_t i = optional.size(); i > 1; --i)
    std::swap(optional[i - 1], optional[static_cast<std::size_t>(dice.Pick(static_cast<int>(i)))]);
  optional.resize(static_cast<std::size_t>(crosscutsLeft));
  std::set<std::tuple<int, int, int>> driven;
  for (const Crosscut& c : optional) driven.insert({c.level, c.row, c.column});

  auto add = [&](int from, int to, Kind kind, double length) {
    Airway airway;
    airway.from = from;
    airway.to = to;
    airway.kind = kind;
    Describe(airway, length, dice);
    mine.airways.push_back(airway);
    return static_cast<int>(mine.airways.size()) - 1;
  };
  auto plan = [&](int from, int to) {
    return Distance(mine.stations[from - 1], mine.stations[to - 1]);
  };
  for (int level = 0; level < kLevels; ++level) {
    const auto& rows = grid[level];
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      std::vector<int> entries;
      for (std::size_t column = 0; column + 1 < rows[row].size(); ++column)
        entries.push_back(add(rows[row][column], rows[row][column + 1], Kind::kEntry,
                              plan(rows[row][column], rows[row][column + 1])));
      mine.rows.push_back(entries);
      if (row + 1 == static_cast<int>(rows.size())) continue;
      // The crosscuts to the next row: open at both ends of the panel, inside it mostly closed.
      const std::vector<int>& next = rows[row + 1];
      add(rows[row][0], next[0], Kind::kOpenCrosscut, plan(rows[row][0], next[0]));
      for (int column = 1; column + 1 < static_cast<int>(next.size()); ++column) {
        if (driven.count({level, row, column}) == 0) continue;
        const double draw = dice.Uniform(0.0, 1.0);
        const Kind kind = draw < kStoppingShare                     ? Kind::kStopping
                          : draw < kStoppingShare + kRegulatorShare ? Kind::kRegulator
                                                                    : Kind::kOpenCrosscut;
        add(rows[row][column], next[column], kind, plan(rows[row][column], next[column]));
      }
      add(rows[row].back(), next.back(), Kind::kOpenCrosscut, plan(rows[row].back(), next.back()));
    }
  }
  // Ramps between neighbouring levels, each at a place of its own.
  std::set<std::tuple<int, int, int>> ramped;
  while (static_cast<int>(ramped.size()) < ramps) {
    const int level = static_cast<int>(ramped.size()) % (kLevels - 1);
    const int rows = static_cast<int>(std::min(grid[level].size(), grid[level + 1].size()));
    const int row = dice.Pick(rows);
    const int columns =
        static_cast<int>(std::min(grid[level][row].size(), grid[level + 1][row].size()));
    const int column = 1 + dice.Pick(columns - 2);
    if (!ramped.insert({level, row, column}).second) continue;
    const int upper = grid[level][row][column], lower = grid[level + 1][row][column];
    add(upper, lower, Kind::kRamp, plan(upper, lower) * kRampWinding);
  }
  // The headings, each aired by an auxiliary fan: its duct from an entry's first junction to the
  // face, the heading back to the entry's other end. Spread evenly over the rows and along each.
  const int rowCount = static_cast<int>(mine.rows.size());
  for (int a = 0; a < auxiliaries; ++a) {
    const std::vector<int>& row = mine.rows[static_cast<std::size_t>(a % rowCount)];
    const int inRow = auxiliaries / rowCount + (a % rowCount < auxiliaries % rowCount ? 1 : 0);
    const int size = static_cast<int>(row.size());
    const int position =
        std::clamp(static_cast<int>((a / rowCount + 0.5) * size / inRow), 0, size - 1);
    const Airway entry = mine.airways[row[position]];
    const Station& from = mine.stations[entry.from - 1];
    const Station& to = mine.stations[entry.to - 1];
    Station face;
    // Driven off the entry, to the side away from the next row where there is one.
    const double side = (a / rowCount) % 2 == 0 ? 1.0 : -1.0;
    face.x = RoundToPlaces((from.x + to.x) / 2 + dice.Uniform(-3, 3), 2);
    face.y = RoundToPlaces((from.y + to.y) / 2 + side * dice.Uniform(8, 12), 2);
    face.z = RoundToPlaces((from.z + to.z) / 2 + dice.Uniform(-0.5, 0.5), 2);
    mine.stations.push_back(face);
    const int number = static_cast<int>(mine.stations.size());
    add(entry.from, number, Kind::kDuct, plan(entry.from, number) + dice.Uniform(20, 60));
    add(number, entry.to, Kind::kHeading, plan(number, entry.to));
  }
  // The shafts: intakes down to the panels' first junctions, exhausts up from their last, shared
  // out over the levels and spread over the rows; each collar on the surface above.
  auto shafts = [&](int count, int firstCollar, Kind kind) {
    for (int s = 0; s < count; ++s) {
      const int level = s % kLevels;
      const int onLevel = count / kLevels + (level < count % kLevels ? 1 : 0);
      const auto& rows = grid[level];
      const int row = static_cast<int>((2 * (s / kLevels) + 1) * rows.size() / (2 * onLevel));
      const int bottom = kind == Kind::kIntake ? rows[row].front() : rows[row].back();
      const int collar = firstCollar + s;
      Station& top = mine.stations[collar - 1];
      top = mine.stations[bottom - 1];
      top.z = RoundToPlaces(15.0 + dice.Uniform(0.0, 10.0), 2);
      top.inAtmosphere = true;
      // Air runs down an intake and up an exhaust, whose fan pushes from the bottom to the collar.
      if (kind == Kind::kIntake)
        add(collar, bottom, kind, plan(collar, bottom));
      else
        add(bottom, collar, kind, plan(bottom, collar));
    }
  };
  shafts(intakes, 1, Kind::kIntake);
  shafts(exhausts, 1 + intakes, Kind::kExhaust);
  if (static_cast<int>(mine.airways.size()) != counts.branches ||
      static_cast<int>(mine.stations.size()) != counts.junctions)
    return "the layout missed the counts";
  return std::string();
}

// The network solved as the simulation solves it: closed at the atmosphere, the fans at their
// fixed pressures, the faces at their quantities, starting from `start` (or from no flow).
struct Solution {
  std::vector<double> flows;  // per airway, signed
  int sweeps = 0;
  int errors = 0;  // the solver's reports of a fan not placed or a branch in no mesh
};

Solution Solve(const Mine& mine, const std::vector<double>& start) {
  SolverRecords records;
  for (std::size_t i = 0; i < mine.airways.size(); ++i) {
    const Airway& airway = mine.airways[i];
    CBranch branch;
    branch.m_nBranchID = static_cast<int>(i) + 1;
    branch.m_nFrom = airway.from;
    branch.m_nTo = airway.to;
    branch.m_dCalculatedResistance = airway.resistance;
    branch.m_dStartQuantity = start.empty() ? 0.0 : start[i];
    records.branches.push_back(branch);
  }
  for (const Face& face : mine.faces) {
    records.branches[face.airway].m_nType = BRANCH_TYPE_FIXED_QUANTITY;
    records.branches[face.airway].m_dStartQuantity = face.quantity;
  }
  JunctionRecords junctions;
  for (std::size_t j = 0; j < mine.stations.size(); ++j) {
    CJunction junction;
    junction.m_nJunctionNumber = static_cast<int>(j) + 1;
    junction.m_nInAtmosphere = mine.stations[j].inAtmosphere ? 1 : 0;
    junctions.emplace(junction.m_nJunctionNumber, junction);
  }
  CloseAtAtmosphere(records.branches, junctions,
                    AtmosphereJunctionNumber(junctions, records.branches, 1),
                    [](std::int32_t) { return false; });
  for (const Fan& fan : mine.fans) {
    CFan record;
    record.m_nFanID = static_cast<int>(records.fans.size()) + 1;
    record.m_nFrom = mine.airways[fan.airway].from;
    record.m_nTo = mine.airways[fan.airway].to;
    record.m_dFanPressure = fan.pressure;
    records.fans.push_back(record);
  }
  SolverRecordCallback callback(records, kMetric);
  CNetworkSolver solver(callback);
  solver.Solve();
  Solution solution;
  const std::vector<double>& flows = solver.GetFlows();
  solution.flows.assign(flows.begin(),
                        flows.begin() + static_cast<std::ptrdiff_t>(mine.airways.size()));
  solution.sweeps = records.lastIterationCount;
  for (const CError& report : records.reports)
    if (report.m_nKind >= SOLVER_ERR_FAN_NOT_PLACED &&
        report.m_nKind <= SOLVER_ERR_BRANCH_NOT_IN_MESH)
      ++solution.errors;
  return solution;
}

// The fans and faces fitted to the network's flows: the main fans on the exhaust shafts and the
// auxiliary fans on the ducts, at fixed pressures; then the faces, entries held near the air
// they carry, turned to carry it from their From end. Each fan's curve is then drawn through the
// point it works at, so that the network on the curves has the same flows. Empty when fitted;
// else what failed.
std::string FitFansAndFaces(const MineCounts& counts, Dice& dice, Mine& mine) {
  for (std::size_t i = 0; i < mine.airways.size(); ++i)
    if (mine.airways[i].kind == Kind::kExhaust)
      mine.fans.push_back({static_cast<int>(i), RoundToPlaces(dice.Uniform(2.5, 3.5), 3), 0.0, 0});
  for (std::size_t i = 0; i < mine.airways.size(); ++i)
    if (mine.airways[i].kind == Kind::kDuct)
      mine.fans.push_back({static_cast<int>(i), RoundToPlaces(dice.Uniform(0.15, 0.4), 3), 0.0, 0});
  if (static_cast<int>(mine.fans.size()) != counts.fans) return "the fans missed their count";
  Solution solution = Solve(mine, {});
  if (solution.sweeps > SOLVER_MAX_ITERATIONS || solution.errors != 0)
    return "the mine with its fans was not solved";
  std::vector<double>& flows = solution.flows;

  // Faces: entries that carry air, with a crosscut, ramp or heading at both ends (two faces in
  // one row with nothing between them would hold one stretch of air to two quantities), none
  // beside a fan's heading or another face.
  std::vector<int> attached(mine.stations.size() + 1, 0);
  for (const Airway& a : mine.airways) {
    ++attached[a.from];
    ++attached[a.to];
  }
  std::set<int> taken;
  for (const Airway& a : mine.airways)
    if (a.kind == Kind::kDuct || a.kind == Kind::kHeading) {
      taken.insert(a.from);
      taken.insert(a.to);
    }
  std::vector<int> candidates;
  for (const std::vector<int>& row : mine.rows)
    for (int airway : row)
      if (std::abs(flows[airway]) >= kLeastFaceFlow) candidates.push_back(airway);
  for (std::size_t i = candidates.size(); i > 1; --i)
    std::swap(candidates[i - 1],
              candidates[static_cast<std::size_t>(dice.Pick(static_cast<int>(i)))]);
  for (int airway : candidates) {
    if (static_cast<int>(mine.faces.size()) == counts.fixedQuantities) break;
    Airway& a = mine.airways[airway];
    if (taken.count(a.from) != 0 || taken.count(a.to) != 0 || attached[a.from] < 3 ||
        attached[a.to] < 3)
      continue;
    taken.insert(a.from);
    taken.insert(a.to);
    if (flows[airway] < 0.0) {
      std::swap(a.from, a.to);
      flows[airway] = -flows[airway];
    }
    mine.faces.push_back({airway, RoundToPlaces(flows[airway] * dice.Uniform(0.9, 1.1), 1)});
  }
  if (static_cast<int>(mine.faces.size()) != counts.fixedQuantities)
    return "too few entries carry air for the faces";

  // Solved again with the faces, from the flows before.
  solution = Solve(mine, flows);
  if (solution.sweeps > SOLVER_MAX_ITERATIONS || solution.errors != 0)
    return "the mine with its faces was not solved";
  for (Fan& fan : mine.fans) {
    fan.quantity = solution.flows[fan.airway];
    if (fan.quantity < kLeastFanFlow) return "a fan moves no air";
    fan.operatingPoint = 3 + dice.Pick(3);
  }
  return std::string();
}

// Points of a falling quadratic characteristic through the fan's operating point, which is its
// curve point `operatingPoint`: quantity, pressure (kPa), efficiency.
std::vector<CFanCurvePoint> CurveOf(const Fan& fan) {
  const double step = fan.quantity / fan.operatingPoint;
  const auto shape = [](double x) { return 1.0 - 0.3 * x - 0.7 * x * x; };
  const double freeDelivery = step * (kCurvePoints - 1);
  const double shutOff = fan.pressure / shape(fan.quantity / freeDelivery);
  std::vector<CFanCurvePoint> points;
  for (int k = 0; k < kCurvePoints; ++k) {
    const double x = static_cast<double>(k) / (kCurvePoints - 1);
    CFanCurvePoint point;
    point.m_dQuantity = k == fan.operatingPoint ? fan.quantity : step * k;
    point.m_dPressure = k == fan.operatingPoint ? fan.pressure : shutOff * shape(x);
    point.m_dEfficiency = RoundToPlaces(40.0 + 160.0 * x * (1.0 - x), 1);  // best mid-curve
    points.push_back(point);
  }
  return points;
}

std::string Number(double value) { return FormatRoundTrip(value); }
std::string Int(long long value) { return FormatInt(value); }

// Rows written in groups of a few hundred to one statement; Flush writes the last group.
class RowWriter {
 public:
  RowWriter(CDaoDatabase& db, std::string head) : db_(db), head_(std::move(head)) {}
  void Add(const std::string& values) {
    sql_ += (sql_.empty() ? head_ + " VALUES " : std::string(", ")) + "(" + values + ")";
    if (++rows_ == 250) Flush();
  }
  void Flush() {
    const std::string sql = std::exchange(sql_, std::string());
    rows_ = 0;
    if (!sql.empty()) db_.Execute(sql);
  }

 private:
  CDaoDatabase& db_;
  std::string head_;
  std::string sql_;
  int rows_ = 0;
};

void WriteRows(CDaoDatabase& db, const Mine& mine) {
  db.Execute(
      "UPDATE ModelInfo SET Title = 'Largest model', [Avg Air Density] = 1.2, [Cost of Power] = "
      "0.08, [Avg Fan Efficiency] = 70, [Reference Junction] = 1");
  std::vector<int> attached(mine.stations.size() + 1, 0);
  std::vector<int> flags(mine.airways.size(), 0);
  for (const Airway& airway : mine.airways) {
    ++attached[airway.from];
    ++attached[airway.to];
  }
  for (const Fan& fan : mine.fans) flags[fan.airway] |= BRANCH_FLAG_FAN;
  for (const Face& face : mine.faces) flags[face.airway] |= BRANCH_FLAG_FIXED_QUANTITY;
  {
    RowWriter junctions(
        db,
        "INSERT INTO JunctionData ([Junction Number], Row, [X Coord], [Y Coord], "
        "[Z Coord], [Junction Flag], GroupID, [Branches Attached], [In Atmosphere], "
        "Temperature)");
    for (std::size_t j = 0; j < mine.stations.size(); ++j) {
      const Station& s = mine.stations[j];
      const long long number = static_cast<long long>(j) + 1;
      // Rock warms with depth: about 1.5 degrees per 100 m below the surface's 16.
      const double temperature = RoundToPlaces(16.0 + 0.015 * std::max(0.0, -s.z), 1);
      junctions.Add(Int(number) + ", " + Int(number) + ", " + Number(s.x) + ", " + Number(s.y) +
                    ", " + Number(s.z) + ", 7, 1, " + Int(attached[number]) + ", " +
                    (s.inAtmosphere ? "1" : "0") + ", " + Number(temperature));
    }
    junctions.Flush();
  }
  {
    RowWriter branches(
        db,
        "INSERT INTO BranchData (BranchID, Row, [From], [To], Flag, Type, Resistance, Quantity, "
        "[Pressure Drop], KFactor, RPerL, Length, Area, Perimeter, [Parallel Factor], [Calculated "
        "Resistance], [Auto Area], [Airway Profile], Width, Height, Diameter, [In Atmosphere], "
        "Description, GroupID, [Note 1])");
    for (std::size_t i = 0; i < mine.airways.size(); ++i) {
      const Airway& a = mine.airways[i];
      const BranchResistanceInputs& in = a.inputs;
      const long long id = static_cast<long long>(i) + 1;
      const bool open =
          mine.stations[a.from - 1].inAtmosphere || mine.stations[a.to - 1].inAtmosphere;
      branches.Add(Int(id) + ", " + Int(id) + ", " + Int(a.from) + ", " + Int(a.to) + ", " +
                   Int(flags[i]) + ", " + Int(in.type) + ", " + Number(in.resistance) + ", " +
                   Number(in.quantity) + ", " + Number(in.pressureDrop) + ", " +
                   Number(in.kFactor) + ", " + Number(in.rPerL) + ", " + Number(in.length) + ", " +
                   Number(in.area) + ", " + Number(in.perimeter) + ", 1, " + Number(a.resistance) +
                   ", 1, " + Int(a.profile.airwayProfile) + ", " + Number(a.profile.width) + ", " +
                   Number(a.profile.height) + ", " + Number(a.profile.diameter) + ", " +
                   (open ? "1" : "0") + ", 'Branch " + Int(id) + "', 1, '" + NoteOf(a.kind) + "'");
    }
    branches.Flush();
  }
  {
    RowWriter fans(db,
                   "INSERT INTO FanData (FanID, BranchID, Row, [From], [To], [Fan Pressure], "
                   "FanCurveID, [Fans in Parallel], [Fans in Series], Description, [Fan Status], "
                   "[Motor Power])");
    RowWriter curves(db,
                     "INSERT INTO FanCurveData (FanCurveID, Row, Name, Setting, Comments, "
                     "FanCurvePointTableName)");
    for (std::size_t f = 0; f < mine.fans.size(); ++f) {
      const Fan& fan = mine.fans[f];
      const Airway& a = mine.airways[fan.airway];
      const long long id = static_cast<long long>(f) + 1;
      const bool main = a.kind == Kind::kExhaust;
      const std::string name = (main ? "Main fan " : "Auxiliary fan ") + Int(id);
      // The motor: the air power at the operating point at 65 %, to the next 10 kW up.
      const double motor = 10.0 * std::ceil(fan.quantity * fan.pressure / 0.65 / 10.0);
      fans.Add(Int(id) + ", " + Int(fan.airway + 1) + ", " + Int(id) + ", " + Int(a.from) + ", " +
               Int(a.to) + ", " + Number(RoundToPlaces(fan.pressure, 3)) + ", " + Int(id) +
               ", 1, 1, '" + name + "', 0, " + Number(motor));
      const std::string table = FanCurvePointTableName(static_cast<long>(id));
      curves.Add(Int(id) + ", " + Int(id) + ", '" + name + "', 'Blade " +
                 Int(20 + static_cast<long long>(id % 15)) + " deg', 'Fitted', '" + table + "'");
    }
    fans.Flush();
    curves.Flush();
    for (std::size_t f = 0; f < mine.fans.size(); ++f) {
      const std::string table = FanCurvePointTableName(static_cast<long>(f) + 1);
      if (!CreateFanCurvePointTable(db, table))
        throw CDaoException(0, "the point table " + table + " was not made");
      RowWriter points(db, "INSERT INTO [" + table + "] (Quantity, Pressure, Efficiency)");
      for (const CFanCurvePoint& point : CurveOf(mine.fans[f]))
        points.Add(Number(point.m_dQuantity) + ", " + Number(point.m_dPressure) + ", " +
                   Number(point.m_dEfficiency));
      points.Flush();
    }
  }
  {
    RowWriter faces(db,
                    "INSERT INTO FixedQData (FixedQID, BranchID, Row, [From], [To], [Fixed "
                    "Quantity], Description)");
    for (std::size_t q = 0; q < mine.faces.size(); ++q) {
      const Face& face = mine.faces[q];
      const Airway& a = mine.airways[face.airway];
      const long long id = static_cast<long long>(q) + 1;
      faces.Add(Int(id) + ", " + Int(face.airway + 1) + ", " + Int(id) + ", " + Int(a.from) + ", " +
                Int(a.to) + ", " + Number(face.quantity) + ", 'Face " + Int(id) + "'");
    }
    faces.Flush();
  }
}

// Keeps the messages a run shows, so that the maker of the model can say what went wrong.
class MessageKeeper : public IHost {
 public:
  MessageKeeper() : before_(SetHost(this)) {}
  ~MessageKeeper() override { SetHost(before_); }
  int MessageBox(const std::string& text, unsigned, unsigned stringId) override {
    if (messages.empty()) messages = text.empty() ? "message " + std::to_string(stringId) : text;
    return IDOK;
  }
  void SetStatusText(const std::string&) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  std::string messages;

 private:
  IHost* before_;
};

long long QueryCount(CDaoDatabase& db, const std::string& sql) {
  SqliteStatement statement(db.Connection(), sql);
  const long long value = statement.Step() ? statement.ColumnInt64(0) : -1;
  statement.Reset();
  return value;
}

// The model file opened through File Open, run with Execute Simulation and saved again; empty
// when the run solved it, else what went wrong.
std::string RunAndSave(const std::filesystem::path& path, MessageKeeper& messages) {
  CGalvwinDoc doc;
  if (!doc.OnOpenDocument(path)) return "the model did not open: " + messages.messages;
  doc.OnExecuteSimulation();
  if (!messages.messages.empty()) return "the run said: " + messages.messages;
  if (std::string fault = LastRunFault(doc); !fault.empty()) return fault;
  if (!doc.OnSaveDocument(path)) return "the model was not saved after its run";
  return std::string();
}

}  // namespace

MineCounts MineCountsFor(int branches, int junctions) {
  MineCounts counts;
  counts.branches = branches;
  counts.junctions = junctions;
  counts.fans = static_cast<int>(std::lround(branches * 600.0 / 10000));
  counts.fixedQuantities = static_cast<int>(std::lround(branches * 100.0 / 10000));
  return counts;
}

std::string WriteMineModel(const std::filesystem::path& path, const MineCounts& counts) {
  Dice dice(20240917);
  Mine mine;
  if (std::string why = LayOut(counts, dice, mine); !why.empty()) return why;
  if (std::string why = FitFansAndFaces(counts, dice, mine); !why.empty()) return why;
  MessageKeeper messages;
  {
    CGalvwinDoc doc;
    // File New's road, in metric units without asking.
    if (!doc.NewModelForImport(kMetric)) return "no new model was made: " + messages.messages;
    CDaoDatabase& db = *doc.GetDatabase();
    try {
      db.BeginTrans();
      WriteRows(db, mine);
      db.CommitTrans();
    } catch (const CDaoException& e) {
      return "the rows were not written: " + e.GetErrorMessage();
    }
    if (!doc.OnSaveDocument(path)) return "the model was not saved: " + messages.messages;
  }
  std::string why = RunAndSave(path, messages);
  if (!why.empty()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return why;
}

std::string LastRunFault(CGalvwinDoc& doc) {
  CDaoDatabase* db = doc.GetDatabase();
  if (db == nullptr) return "the model is not open";
  const long long sweeps = QueryCount(*db, "SELECT [Number of Iterations] FROM ModelInfo");
  if (sweeps < 1) return "the model has no run";
  if (sweeps > SOLVER_MAX_ITERATIONS) return "the run did not converge: " + Int(sweeps) + " sweeps";
  if (const long long errors = QueryCount(*db, "SELECT count(*) FROM ExecutionErrors"); errors != 0)
    return "the run left " + Int(errors) + " execution errors";
  const long long junctions = QueryCount(*db, "SELECT count(*) FROM JunctionData");
  const long long unknown = QueryCount(
      *db, "SELECT count(*) FROM JunctionData WHERE abs([Relative Pressure] - 99999.9) < 0.01");
  if (unknown != 0)
    return Int(unknown) + " of " + Int(junctions) + " junctions have no pressure (99999.9)";
  return std::string();
}

}  // namespace galv
