#pragma once
// The listing parser on a real model file: the result recordsets it fills, a run of three
// airways (1: 1 -> 2, 2: 2 -> 3, 3: 3 -> 9, junction 9 the atmosphere), and listing excerpts to
// build listings from.
#include <string>

#include "fire/listing_parser.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_fan_data_set.h"
#include "fire/sorva_listing_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "tests/fire/fire_tables_fixture.h"

namespace galv::test {

// The basic data of the three airways.
inline constexpr const char* kBasicData =
    " BASIC DATA\n"
    " INPUT OF THE AIRWAYS\n"
    " AIRWAY  FROM    TO     AIRFLOW TYPE   LENGTH    AREA    RESIST.   PERI.\n"
    "                        (CFM)          (FT)      (SQFT)  (PU X 10) (FT)\n"
    "    1     1    2     50000.0  0   1000.0   100.0      125.0    40.0\n"
    "    2     2    3     40000.0  1    800.0    90.0       80.0    38.0\n"
    "    3     3    9     10000.0  2    500.0    50.0       25.0    30.0\n"
    "\n";

// A block of the airways' state, without the change of airflow, for every airway.
inline std::string AirwayState(int averageTemperature = 75) {
  std::string block =
      " TEMP. AND CONCENTRA. IN AIRWAYS\n"
      " STATE OF THE AIR AT THE END OF THE STEP\n"
      " AIRWAY  FROM    TO    AIRFLOW  AVG TEMP  T AT END     FUMES    CH4   HEADLOSS\n"
      "                        (CFM)      (F)       (F)      (PCT)   (PCT)  (IN. W.G.)\n";
  const char* ends[] = {"    1     1    2", "    2     2    3", "    3     3    9"};
  for (const char* triple : ends)
    block += std::string(triple) + "   50000.0     " + std::to_string(averageTemperature) +
             ".00     76.00    0.1234  0.010     1.2500\n";
  return block + "\n";
}

// A time step: its time line and the airways' state.
inline std::string Step(int minutes, int averageTemperature = 75) {
  return " TIME AT " + std::to_string(minutes) + " MIN\n" + AirwayState(averageTemperature);
}

class ListingParseTest : public FireTablesTest {
 protected:
  void SetUp() override {
    FireTablesTest::SetUp();
    for (CSorvaResultSet* set : std::initializer_list<CSorvaResultSet*>{
             &statements_, &references_, &fans_, &sources_, &heatSources_, &junctionAir_,
             &recirculation_, &junctionCritical_, &fumeFronts_, &phases_})
      set->Open();
    tables_ = {&statements_,  &references_,  &fans_,          &sources_,
               &heatSources_, &junctionAir_, &recirculation_, &junctionCritical_,
               &fumeFronts_,  &phases_};
    run_.airways = {{1, 2}, {2, 3}, {3, 9}};
    run_.atmosphereJunction = 9;
    run_.timeIncrement = 30;
  }

  ListingParseResult Parse(const std::string& listing) {
    common_.clear();
    return ParseListing(listing, run_, tables_, common_, progress_);
  }
  // The rows a query lists, joined by blanks.
  std::string Rows(const std::string& sql) {
    return Scalar("SELECT group_concat(x, ' ') FROM (" + sql + ")");
  }
  // The phase rows as airway@index, in index and airway order, those with the flag when given.
  std::string Phases(const std::string& flag = std::string()) {
    return Rows("SELECT AirwayID || '@' || [Time Index] AS x FROM SorvaPhaseData" +
                (flag.empty() ? std::string() : " WHERE [" + flag + "]") +
                " ORDER BY [Time Index], AirwayID");
  }
  std::string Count(const std::string& table) {
    return Scalar("SELECT count(*) FROM [" + table + "]");
  }

  CSorvaAttDataSet statements_{&db_};
  CSorvaRefDataSet references_{&db_};
  CSorvaFanDataSet fans_{&db_};
  CSorvaHcpDataSet sources_{&db_};
  CSorvaHsdDataSet heatSources_{&db_};
  CSorvaAjpDataSet junctionAir_{&db_};
  CSorvaRcpDataSet recirculation_{&db_};
  CSorvaJccDataSet junctionCritical_{&db_};
  CSorvaFfdDataSet fumeFronts_{&db_};
  CSorvaPhaseDataSet phases_{&db_};
  ListingTables tables_;
  ListingRun run_;
  SorvaCommonMap common_;
  ListingProgress progress_;
};

}  // namespace galv::test
