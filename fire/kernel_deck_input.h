#pragma once
// What the fire kernel's input deck is written from: the records a fire run gathers from the
// model through its recordsets, in the model's unit system. The deck writer converts to the
// kernel's imperial units on the way out.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "network/branch_record.h"
#include "network/fan_record.h"
#include "network/fire_input_records.h"
#include "network/junction_record.h"

namespace galv {

// A fan's operating point of the last simulation run, in the model's units.
struct FanRunResult {
  double quantity = 0.0;
  double pressure = 0.0;
};

struct KernelDeckInput {
  int units = 0;  // 1 metric, 0 imperial

  // The airways in the kernel's numbering: element i is airway i + 1. The model's branches as
  // the run loaded them, then the atmosphere branches the run added (BranchID -1).
  std::vector<CBranch> airways;
  // Fixed quantities by the branch's BranchID.
  std::unordered_map<std::int32_t, double> fixedQuantities;

  // The fans in the fan table's order, their curves combined for fans in parallel and in series,
  // and the last run's operating points by FanID (a fan without a row has none).
  std::vector<CFan> fans;
  std::unordered_map<std::int32_t, FanRunResult> fanResults;

  // Every junction of the model and the run's atmosphere junction.
  std::vector<CJunction> junctions;
  std::int32_t atmosphereJunction = 0;

  // The parameters record.
  SRControlCard1Data card1;
  SRControlCard2Data card2;
  SRAvgValuesData averages;
  std::string comments;

  // The fire sources in their grid's order and the time table's events in the table's order.
  std::vector<CSRContaminant> sources;
  std::vector<CSRTimeTable> events;
};

}  // namespace galv
