// The listing parser's blocks of rows: their framing lines, their row loops and what each row
// does (the line loop is in listing_parser.cpp).
#include "fire/listing_parser_state.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_fan_data_set.h"
#include "fire/sorva_listing_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "platform/text/number_text.h"

namespace galv::listing_detail {

namespace {

constexpr int kReadOk = 0;

// The record of an airway in the common data, or null.
CSorvantaData* CommonRecord(SorvaCommonMap& common, int airway) {
  // The map's key has 16 bits: without this test the cast would turn airway 65537 into 1 and give
  // another airway's record.
  if (airway < 1 || airway > 0xFFFF) return nullptr;
  const auto found = common.find(static_cast<std::uint16_t>(airway));
  return found == common.end() ? nullptr : found->second.get();
}

}  // namespace

template <class Row>
void ListingParser::Rows(int firstRow, Row&& row) {
  ReadToBlockLine(firstRow - 1);
  for (;;) {
    // A listing that ends before the block's empty line stops part-way.
    const ListingLine line = Require();
    if (line.text.empty()) return;
    ShowProgress(lines_.Number());
    if (!row(line.text)) return;
  }
}

// Looks in names_ and values_, which the last pairs parser filled, so it must be called after that
// parse and before the next one. Gives 0 when no pair is named AirwayID.
int ListingParser::PairAirway() const {
  for (std::size_t i = 0; i < names_.size() && i < values_.size(); ++i)
    if (names_[i] == "AirwayID") return Atol(values_[i]);
  return 0;
}

// ---- the network and its airways -----------------------------------------------------------

void ListingParser::NetworkResults(const ListingLine& header) {
  BeginBlock(header);
  Rows(4, [&](std::string_view row) {
    CSorvantaData read;
    if (Checked(row, ParseSorvaNetCalcLine(row, read, &fault_)) != kReadOk) return true;
    RequireRunAirway(read.m_nAirwayID, row);
    // This block only updates records: the values of an airway without an entry in common_ are
    // dropped.
    if (CSorvantaData* data = CommonRecord(common_, read.m_nAirwayID)) {
      data->m_dResistance = read.m_dResistance;
      data->m_dAirflow = read.m_dAirflow;
      data->m_dHeadloss = read.m_dHeadloss;
    }
    return true;
  });
}

void ListingParser::BasicData(const ListingLine& header) {
  BeginBlock(header);
  // In quasi-equilibrium the block's rows are not read: its third line is tested as a header.
  if (quasi_) {
    ReadToBlockLine(2);
    return;
  }
  if (!FramingHolds(2, "PERI.")) return;
  Rows(4, [&](std::string_view row) {
    auto read = std::make_unique<CSorvantaData>();
    if (Checked(row, ParseSorvaBasicDataLine(row, *read, &fault_)) != kReadOk) return true;
    RequireRunAirway(read->m_nAirwayID, row);
    // Adds the airway's record, which the network, fan and concentration blocks only fill in. A
    // second row for the same airway replaces the whole record, with whatever those blocks had put
    // in it, and still counts in basicRows_. The key is read before the pointer is emptied, since
    // std::move is only a cast and the move happens in the assignment.
    common_[static_cast<std::uint16_t>(read->m_nAirwayID)] = std::move(read);
    ++basicRows_;
    return true;
  });
}

void ListingParser::Fans(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(2, "AIRFLOW")) return;
  Rows(4, [&](std::string_view row) {
    // Only a row read whole is stored: a line that is no fan's row adds nothing.
    if (Checked(row, ParseSorvaFanPairs(row, names_, values_, &fault_)) != kReadOk) return true;
    CSorvantaData read;
    // The row is parsed a second time, into a record, for the airway's number and airflow; the
    // pairs parsed above go to the fan table.
    Checked(row, ParseSorvaFanLine(row, read, &fault_));
    RequireRunAirway(read.m_nAirwayID, row);
    tables_.fans->AddFromParser(names_, values_);
    if (CSorvantaData* data = CommonRecord(common_, read.m_nAirwayID))
      data->m_dAirflow = read.m_dAirflow;
    return true;
  });
}

void ListingParser::Reversals(const ListingLine& header) {
  // Tested before BeginBlock, so a heading without these words starts no block and reads no
  // further line.
  if (!header.Holds("HAS OCC")) return;
  BeginBlock(header);
  Rows(2, [&](std::string_view row) {
    int airway = 0;
    if (Checked(row, ParseSorvaReversalLine(row, airway, &fault_)) != kReadOk) return true;
    RequireRunAirway(airway, row);
    if (!EndsAtAtmosphere(airway)) tables_.phases->SetBackflow(airway, timeIndex_);
    return true;
  });
}

void ListingParser::ConcentrationAndTemperature(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(2, "AIRWAY")) return;
  Rows(4, [&](std::string_view row) {
    CSorvantaData read;
    if (Checked(row, ParseSorvaConcTempLine(row, read, &fault_)) != kReadOk) return true;
    RequireRunAirway(read.m_nAirwayID, row);
    if (CSorvantaData* data = CommonRecord(common_, read.m_nAirwayID)) {
      data->m_dElevDiff = read.m_dElevDiff;
      data->m_dRockTemp = read.m_dRockTemp;
      data->m_dCH4Prod = read.m_dCH4Prod;
      data->m_dConductivity = read.m_dConductivity;
      data->m_dDiffusivity = read.m_dDiffusivity;
    }
    return true;
  });
}

void ListingParser::HeatAndContaminants(const ListingLine& header) {
  // "NO" on the header line: the kernel was given no source.
  if (header.Holds("NO")) return;
  BeginBlock(header);
  if (!FramingHolds(3, "FUMES")) return;
  Rows(5, [&](std::string_view row) {
    if (Checked(row, ParseSorvaHeatContamPairs(row, names_, values_, &fault_)) != kReadOk)
      return true;
    // PairAirway depends on the pairs parsed just above; there is no record of the row here to
    // take the number from.
    RequireRunAirway(PairAirway(), row);
    tables_.sources->AddFromParser(names_, values_);
    return true;
  });
}

// ---- the airways' state at each time step ----------------------------------------------------

void ListingParser::FirstTemperatures(const ListingLine& header) {
  BeginBlock(header);
  // The opening block belongs to step 0, except in quasi-equilibrium, where the step comes from
  // TimeIndex().
  BeginStep(quasi_ ? TimeIndex() : 0);
  Require();
  while (!Require().Holds("TEMP. AND CONCENTRA.")) {
  }
  Require();
  bool deltaQ = false;
  for (;;) {
    const ListingLine line = Require();
    // Tested before the loop can end, so that DELTA Q counts on any line of the column heading,
    // the T AT END line included.
    deltaQ = deltaQ || line.Holds("DELTA Q");
    if (line.Holds("T AT END")) break;
  }
  TemperatureRows(BlockLine() + 2, deltaQ);
}

void ListingParser::Temperatures(const ListingLine& header) {
  BeginBlock(header);
  const ListingLine columns = ReadToBlockLine(2);
  if (!columns.Holds("T AT END")) return;
  TemperatureRows(4, columns.Holds("DELTA Q"));
}

void ListingParser::TemperatureRows(int firstRow, bool deltaQ) {
  Rows(firstRow, [&](std::string_view row) {
    CSRPhaseData phase;
    // Unlike the input tables above, which skip a line they cannot read, this one ends at the
    // first such line.
    if (Checked(row, ParseSorvaTempConcLine(row, phase, timeIndex_, timeValue_, timeUnits_, deltaQ,
                                            &fault_)) != kReadOk)
      return false;
    RequireRunAirway(phase.m_nAirwayID, row);
    tables_.phases->AddRecord(phase);
    MarkStepAirway(phase.m_nAirwayID);
    return true;
  });
}

void ListingParser::HeatSources(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(2, "O2 LEFT")) return;
  Rows(4, [&](std::string_view row) {
    CHeatData heat;
    // Two parses of the same row serve two stores: the record goes to the airway's phase data, the
    // pairs to the heat source table. A failure of this first parse does not end the block; only
    // the pairs parse below decides that.
    if (Checked(row, ParseSorvaHeatSourceLine(row, heat, timeIndex_, timeValue_, &fault_)) ==
        kReadOk) {
      RequireRunAirway(heat.m_nAirwayID, row);
      // An airway the run does not have gets no phase data, but its row still goes on to the
      // table. One that ends at the atmosphere leaves the handler early and reaches neither.
      if (RunHasAirway(heat.m_nAirwayID)) {
        // A source on an airway to the atmosphere is none of the mine's.
        if (EndsAtAtmosphere(heat.m_nAirwayID)) return true;
        tables_.phases->SetHeatSource(heat.m_nAirwayID, heat);
      }
    }
    if (Checked(row, ParseSorvaHeatSourcePairs(row, names_, values_, timeIndex_, timeValue_,
                                               &fault_)) != kReadOk)
      return false;
    tables_.heatSources->AddFromParser(names_, values_);
    return true;
  });
}

void ListingParser::FumeFronts(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(3, "FUME")) return;
  Rows(5, [&](std::string_view row) {
    CFumeFrontData front;
    const bool read = Checked(row, ParseSorvaFumeFrontLine(row, front, timeIndex_, timeValue_,
                                                           &fault_)) == kReadOk;
    if (read) {
      RequireRunAirway(front.m_nAirwayID, row);
      if (RunHasAirway(front.m_nAirwayID)) {
        if (EndsAtAtmosphere(front.m_nAirwayID)) return true;
        tables_.phases->SetFumeFront(front.m_nAirwayID, front);
      }
    }
    if (Checked(row, ParseSorvaFumeFrontPairs(row, names_, values_, timeIndex_, timeValue_,
                                              &fault_)) != kReadOk)
      return false;
    tables_.fumeFronts->AddFromParser(names_, values_);
    // A row that only the pairs parser could read is still stored, and then ends the block; in
    // HeatSources such a row lets the reading go on.
    return read;
  });
}

void ListingParser::CriticalConditions(const ListingLine& header) {
  if (header.Holds("AIRWAYS"))
    AirwayCriticalConditions(header);
  else
    JunctionCriticalConditions(header);
}

void ListingParser::AirwayCriticalConditions(const ListingLine& header) {
  BeginBlock(header);
  Rows(5, [&](std::string_view row) {
    CAirwayCriticalData critical;
    if (Checked(row, ParseSorvaAirwayCritLine(row, critical, timeIndex_, timeValue_, &fault_)) !=
        kReadOk)
      return false;
    RequireRunAirway(critical.m_nAirwayID, row);
    // A row for an airway to the atmosphere stores nothing, but the rows after it are still read.
    if (RunHasAirway(critical.m_nAirwayID) && !EndsAtAtmosphere(critical.m_nAirwayID))
      tables_.phases->SetCriticalCondition(critical.m_nAirwayID, critical);
    return true;
  });
}

// ---- junctions and recirculation paths: groups side by side ---------------------------------

template <class ReadGroup, class Store>
void ListingParser::GroupRows(int firstRow, int groupsPerRow, ReadGroup&& read, Store&& store) {
  // Each row holds several groups side by side. read takes the position to start from and gives
  // the one to go on from, or 0 when there is no further group, which ends the whole block. With
  // two groups a row, three junctions fill one row and half the next; the fourth read gives 0, and
  // the three are already stored.
  Rows(firstRow, [&](std::string_view row) {
    int pos = 0;
    for (int group = 0; group < groupsPerRow; ++group) {
      pos = read(row, pos);
      if (pos == 0) return false;
      // Stored before the next read, because every group is parsed into the same names_ and
      // values_.
      store(row);
    }
    return true;
  });
}

void ListingParser::JunctionAir(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(2, "JUNCTION   TEMP.")) return;
  GroupRows(
      4, 2,
      [&](std::string_view row, int start) {
        // The result passed through here is a position, so 0 means stop, the opposite of kReadOk
        // in the blocks of single rows.
        return Checked(row, ParseSorvaJunctionAirPairs(row, names_, values_, start, timeIndex_,
                                                       timeValue_, timeUnits_, &fault_));
      },
      [&](std::string_view) { tables_.junctionAir->AddFromParser(names_, values_); });
}

void ListingParser::JunctionCriticalConditions(const ListingLine& header) {
  BeginBlock(header);
  if (!FramingHolds(2, "TEMP. F")) return;
  GroupRows(
      5, 2,
      [&](std::string_view row, int start) {
        return Checked(row, ParseSorvaJunctionCritPairs(row, names_, values_, start, timeIndex_,
                                                        timeValue_, &fault_));
      },
      [&](std::string_view) { tables_.junctionCritical->AddFromParser(names_, values_); });
}

void ListingParser::Recirculation(const ListingLine& header) {
  BeginBlock(header);
  GroupRows(
      4, 4,
      [&](std::string_view row, int start) {
        return ParseSorvaRecircPairs(row, names_, values_, start, timeIndex_, timeValue_);
      },
      [&](std::string_view row) {
        RequireRunAirway(PairAirway(), row);
        // The table gives back the airway of the pairs it took, and that airway's phase data is
        // then marked for the current step. This happens for each of up to four groups in a row.
        const std::int32_t airway = tables_.recirculation->AddFromParser(names_, values_);
        tables_.phases->SetRecirculation(airway, timeIndex_);
      });
}

}  // namespace galv::listing_detail
