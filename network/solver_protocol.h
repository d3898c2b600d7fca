#pragma once
// The one record through which the network solver and its host exchange every datum: the solver
// fills a request, hands it to the host's callback and reads the answer back. The solver works
// on plain numbers with 1-based branch and fan indices; pressures cross in branch-pressure units
// (Pa, or thousandths of an inch of water gauge), quantities in the model's quantity unit.

namespace galv {

// The operations, in the order a run uses them: 0, 1, 2, 5, 6, 7, 10, 9, 8, 3, 4.
enum SolverOp : int {
  SOLVER_GET_UNITS = 0,          // in:  m_nIndex := 1 metric, 0 imperial
  SOLVER_GET_BRANCH_COUNT = 1,   // in:  m_nIndex := number of branches
  SOLVER_GET_BRANCH = 2,         // in:  branch m_nIndex: ends, resistance, type, start quantity
  SOLVER_PUT_BRANCH_RESULT = 3,  // out: branch m_nIndex: quantity and pressure drop
  SOLVER_PUT_FIXEDQ_RESULT = 4,  // out: fixed-quantity branch m_nIndex: regulator or booster
  SOLVER_GET_FAN_COUNT = 5,      // in:  m_nIndex := number of fans
  SOLVER_GET_FAN = 6,            // in:  fan m_nIndex: ends, fixed pressure, curve point count
  SOLVER_GET_FAN_POINT = 7,      // in:  fan m_nIndex, point m_nKind: quantity and pressure
  SOLVER_PUT_FAN_RESULT = 8,     // out: fan m_nIndex: operating point, m_nKind 1 when off curve
  SOLVER_PUT_ITERATIONS = 9,     // out: m_nIndex sweeps made
  SOLVER_ADD_ERROR = 10,         // out: a report of kind m_nKind about m_nIndex
};

// The reports of a run (op 10), in the order a run makes them: 1, 2, 6, 5, 3, 7, 4.
enum SolverErrorKind : int {
  SOLVER_ERR_FAN_NOT_PLACED = 1,      // fan m_nIndex sits on no branch
  SOLVER_ERR_FIXED_JUNCTION = 2,      // branch m_nIndex lost its fixed quantity: all fixed around
  SOLVER_ERR_NO_MESH_PATH = 3,        // chord m_nIndex closes no loop through the tree
  SOLVER_ERR_BRANCH_NOT_IN_MESH = 4,  // branch m_nIndex lies in no mesh
  SOLVER_INFO_MESHES_EXPECTED = 5,    // m_nIndex = branches - junctions + 1
  SOLVER_INFO_CHORDS_FOUND = 6,       // m_nIndex = chords chosen
  SOLVER_INFO_MESHES_BUILT = 7,       // m_nIndex = meshes whose loop was found
};

struct SolverRequest {
  int m_nOp = 0;     // SolverOp
  int m_nIndex = 0;  // 1-based branch or fan index, or a count, units flag or iteration count
  int m_nFrom = 0;   // junction numbers of a branch or fan
  int m_nTo = 0;
  int m_nKind = 0;  // BranchType, curve point number, off-curve flag, regulator (1) or booster
                    // (0), or SolverErrorKind
  double m_dResistance = 0.0;
  double m_dQuantity = 0.0;
  double m_dPressure = 0.0;
  int m_nPoints = 0;  // curve points of a fan
};

// What the solver talks to. The model document implements it; the answer is 1 when the request
// was served and 0 when it was refused (null request, unknown operation, index out of range),
// in which case nothing changed.
class ISolverCallback {
 public:
  virtual ~ISolverCallback() = default;
  virtual int SolverCallback(SolverRequest* request) = 0;
};

}  // namespace galv
