#pragma once
// The row readers of the fire kernel's listing, one per block. Each reads the columns of one row
// in order with the word readers (listing_tokens.h), tests each against its range and goes on
// with the next column from where the word ended, whatever the test said; the row's length must
// be 5 to 240 characters.
//
// Object readers fill a record and answer 0 when every column was a number read whole in its
// range and the length acceptable, else 1; a column that failed stores 0 (the airflows, read as
// text, store the word's number all the same when it is one). A row that fails although its
// first column holds a number is spoilt: the reader says so through its fault argument. Airflows
// are divided by 1000 (thousands of ft³/min) and the resistances of the network and basic-data
// blocks by 10; nothing else is converted.
//
// Pair readers empty the two lists and append (column name, word as read) per column, for the
// result recordsets' AddFromParser; they answer as the object readers. The group readers read
// one of several groups side by side in a row from a start position and answer the position
// where the next group starts, or 0 when the group failed.
//
// Tests: tests/fire/listing_readers_test.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "fire/listing_tokens.h"
#include "network/fire_input_records.h"
#include "network/fire_result_records.h"

namespace galv {

using ListingPairs = std::vector<std::string>;

// What spoilt a row of a block: a line whose first column holds a number is a row, and then
// every column must be read whole within its range. The readers fill it (when given) for such a
// row they could not read; a line that is no row of the block leaves it alone.
struct ListingRowFault {
  bool spoilt = false;
  ListingNumber why = ListingNumber::kRead;  // how the word failed; kRead when the length did
  std::string word;                          // the first word that failed
  bool lengthBad = false;                    // the row is shorter than 5 or longer than 240
};

// ---- object readers -----------------------------------------------------------------------------
int ParseSorvaNetCalcLine(std::string_view row, CSorvantaData& data,
                          ListingRowFault* fault = nullptr);
int ParseSorvaBasicDataLine(std::string_view row, CSorvantaData& data,
                            ListingRowFault* fault = nullptr);
int ParseSorvaFanLine(std::string_view row, CSorvantaData& data, ListingRowFault* fault = nullptr);
int ParseSorvaConcTempLine(std::string_view row, CSorvantaData& data,
                           ListingRowFault* fault = nullptr);
// deltaQ: the block's column header held "DELTA Q" (one more column, the others narrower).
int ParseSorvaTempConcLine(std::string_view row, CSRPhaseData& phase, int timeIndex, int timeValue,
                           const std::string& timeUnits, bool deltaQ,
                           ListingRowFault* fault = nullptr);
int ParseSorvaHeatSourceLine(std::string_view row, CHeatData& heat, int timeIndex, int timeValue,
                             ListingRowFault* fault = nullptr);
int ParseSorvaFumeFrontLine(std::string_view row, CFumeFrontData& front, int timeIndex,
                            int timeValue, ListingRowFault* fault = nullptr);
int ParseSorvaAirwayCritLine(std::string_view row, CAirwayCriticalData& critical, int timeIndex,
                             int timeValue, ListingRowFault* fault = nullptr);
// The airway of a reversal row: its first number, which must follow a blank (0 when it failed).
int ParseSorvaReversalLine(std::string_view row, int& airway, ListingRowFault* fault = nullptr);

// ---- pair readers -------------------------------------------------------------------------------
int ParseSorvaFanPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                       ListingRowFault* fault = nullptr);
int ParseSorvaHeatContamPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                              ListingRowFault* fault = nullptr);
int ParseSorvaHeatSourcePairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                              int timeIndex, int timeValue, ListingRowFault* fault = nullptr);
int ParseSorvaFumeFrontPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                             int timeIndex, int timeValue, ListingRowFault* fault = nullptr);

// ---- group readers ------------------------------------------------------------------------------
int ParseSorvaJunctionAirPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                               int start, int timeIndex, int timeValue,
                               const std::string& timeUnits, ListingRowFault* fault = nullptr);
// A row shorter than 25 characters fails at once, the lists left empty.
int ParseSorvaJunctionCritPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                                int start, int timeIndex, int timeValue,
                                ListingRowFault* fault = nullptr);
// A group is a run of digits (the airway), one separator character, anything but digits, and a
// run of digits (the junction; empty when the row ends first); the next group starts one past
// the character after the junction. Fails when fewer than 4 characters are left at start, and
// when the group holds no airway number.
int ParseSorvaRecircPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                          int start, int timeIndex, int timeValue);

}  // namespace galv
