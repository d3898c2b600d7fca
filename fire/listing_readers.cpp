/*
 * Turns single rows of the fire kernel's listing into record fields or into lists of column names
 * and words. A reader sets up a RowColumns, or a RowPairs where lists are wanted, and asks it for
 * one column after another; the shared position moves on with each word, so the calls must stand
 * in the order the columns have in the row. Failures gather in that object while the reading goes
 * on, and Answer or Report hands them over at the end. The reversal and recirculation readers look
 * for digits first, because their rows have other text between the numbers. Records and lists are
 * filled even when a row fails, so the answer has to be looked at before they are used.
 */
#include "fire/listing_readers.h"

#include <algorithm>
#include <cctype>

#include "fire/listing_tokens.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The widest values the listing's columns hold (ranges are these, or their negatives, or 0).
constexpr double k5 = 99999.9;
constexpr double k6 = 999999.9;
constexpr double k7 = 9999999.9;
// Airway and junction numbers.
constexpr int kFirst = 1;
// Zero lies outside this range, so an airway or junction number of 0 from RowColumns::Int means
// that the column failed. A type, whose range starts at 0, gives no such sign.
constexpr int kLast = 9999;
// Chooses the word readers that stop only at a blank or the row's end; it does not mean a column
// of no characters.
constexpr int kNoWidth = 0;
constexpr double kPerThousand = 1000.0;

bool LengthAcceptable(std::string_view row) { return row.size() >= 5 && row.size() <= 240; }

// The columns of one row, read in order from a start position. The first column decides whether
// the line is a row of its block at all: a word with nothing of a number at its start ("AIRWAY",
// "-----", an empty word) makes it none, and the row merely fails. Once the first column holds a
// number, the line is a row, and any column that is not read whole within its range (or a row
// whose length is out of bounds) spoils it: the fault names the first such word and why.
class RowColumns {
 public:
  explicit RowColumns(std::string_view row, int start = 0) : row_(row), pos_(start) {}

  // Marks the row as failed without stopping the reading: the columns must still be read to tell
  // whether the line is a row at all and to find a bad word.
  void RequireLength() {
    if (!LengthAcceptable(row_)) {
      failed_ = true;
      lengthBad_ = true;
    }
  }
  // The column's value when it is a number in min..max, else 0 (the row then fails).
  int Int(int width, int min, int max) {
    // Stays 0 when the word fails, because the parsers write the value only for a number read
    // whole within min..max.
    int value = 0;
    ListingNumber read = ListingNumber::kRead;
    width == kNoWidth ? ParseIntToken(row_, pos_, word_, value, min, max, &read)
                      : ParseIntTokenInWidth(row_, pos_, width, word_, value, min, max, &read);
    Column(read);
    return value;
  }
  double Double(int width, double min, double max) {
    double value = 0.0;
    ListingNumber read = ListingNumber::kRead;
    width == kNoWidth ? ParseDoubleToken(row_, pos_, word_, value, min, max, &read)
                      : ParseDoubleTokenInWidth(row_, pos_, width, word_, value, min, max, &read);
    Column(read);
    return value;
  }
  // The word's number whatever the range says (the row still fails outside min..max); 0 when
  // the word is no number read whole.
  double Number(int width, double min, double max) {
    // This call moves the position and records any failure. The second reading only looks again at
    // the word left in word_, so it neither advances nor adds a fault. With a maximum of 999999.9
    // the word 1200000 fails the row and is still answered as 1200000.
    Double(width, min, max);
    double value = 0.0;
    ReadListingDouble(word_, value, -kAnyValue, kAnyValue);
    return value;
  }
  const std::string& Word() const { return word_; }
  int Position() const { return pos_; }
  bool Failed() const { return failed_; }
  // 0 when the row was read whole, else 1; a spoilt row's fault goes to fault when given.
  int Answer(ListingRowFault* fault) const {
    // The answer is 1 for a line that is no row as well as for a spoilt row; only the fault tells
    // the two apart.
    Report(fault);
    return failed_ ? 1 : 0;
  }
  void Report(ListingRowFault* fault) const {
    if (fault == nullptr || !failed_ || !isRow_) return;
    // A bad word goes before a bad length: when a row has both, the fault names the word and its
    // lengthBad stays false.
    if (fault_.why != ListingNumber::kRead) {
      *fault = fault_;
    } else if (lengthBad_) {
      fault->why = ListingNumber::kRead;
      fault->word.clear();
      fault->lengthBad = true;
    }
    // Set after the copy above, since fault_ keeps its own spoilt at false and would overwrite it.
    fault->spoilt = true;
  }

 private:
  static constexpr double kAnyValue = 1e300;

  void Column(ListingNumber read) {
    // The count is 0 for the first column alone. A first word such as 12x, or one out of range,
    // still makes the line a row; only kNoNumber does not.
    if (columns_++ == 0) isRow_ = read != ListingNumber::kNoNumber;
    if (read == ListingNumber::kRead) return;
    failed_ = true;
    // Only the first failure is kept, as later columns may fail merely because this one left the
    // position in the wrong place.
    if (fault_.why == ListingNumber::kRead) {
      fault_.why = read;
      fault_.word = word_;
    }
  }

  std::string_view row_;
  int pos_;
  std::string word_;
  bool failed_ = false;
  bool lengthBad_ = false;
  bool isRow_ = false;
  int columns_ = 0;
  ListingRowFault fault_;
};

// The columns of one row as name and word pairs.
class RowPairs : public RowColumns {
 public:
  // The lists belong to the caller and are emptied here, so a reader that gives up right after
  // this leaves nothing of the previous row in them.
  RowPairs(std::string_view row, ListingPairs& names, ListingPairs& values, int start = 0)
      : RowColumns(row, start), names_(names), values_(values) {
    names_.clear();
    values_.clear();
  }
  // Both lists grow together, so the name and the value of a pair have the same index. No column
  // is counted here: added pairs do not affect which column decides whether the line is a row.
  void Add(const char* name, std::string value) {
    names_.push_back(name);
    values_.push_back(std::move(value));
  }
  void Time(int timeIndex, int timeValue) {
    Add("Time Index", FormatInt(timeIndex));
    Add("ElapsedTime", FormatInt(timeValue));
  }
  void Int(const char* name, int width, int min, int max) {
    // The number itself is dropped. The word is appended as it stood even when it failed the test,
    // so the later pairs keep their places.
    RowColumns::Int(width, min, max);
    Add(name, Word());
  }
  void Double(const char* name, int width, double min, double max) {
    RowColumns::Double(width, min, max);
    Add(name, Word());
  }
  // An airflow of the listing (ft³/min) as thousands, right-aligned with two places.
  void Airflow(const char* name, double min, double max) {
    // The word 45230 becomes 45.23 with three blanks before it. A word that is no number becomes
    // 0.00, whereas the other columns keep their failed word.
    Add(name, StringPrintf("%8.2f", Number(kNoWidth, min, max) / kPerThousand));
  }

 private:
  ListingPairs& names_;
  ListingPairs& values_;
};

// The airway, From and To of a row, the first and last five characters wide (or, as the fan
// rows have them, without widths).
template <class Record>
void ReadTriple(RowColumns& row, Record& record, int fromWidth, int width = 5) {
  // Each width counts from where the previous word ended. If the airway's word ends just before
  // position 5, a From width of 6 lets its word reach position 11; a From that starts later gives
  // an empty word and fails the row.
  record.m_nAirwayID = row.Int(width, kFirst, kLast);
  record.m_nFrom = row.Int(fromWidth, kFirst, kLast);
  record.m_nTo = row.Int(width, kFirst, kLast);
}

// The first digit of the row at or after start, or the row's end.
std::size_t SkipNonDigits(std::string_view row, std::size_t pos) {
  while (pos < row.size() && !std::isdigit(static_cast<unsigned char>(row[pos]))) ++pos;
  return pos;
}
// Answers pos itself when no digit stands there, which is how the recirculation reader notices an
// empty number.
std::size_t SkipDigits(std::string_view row, std::size_t pos) {
  while (pos < row.size() && std::isdigit(static_cast<unsigned char>(row[pos]))) ++pos;
  return pos;
}

}  // namespace

int ParseSorvaNetCalcLine(std::string_view row, CSorvantaData& data, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  ReadTriple(columns, data, 6);
  data.m_nType = columns.Int(kNoWidth, 0, 9);
  // The range is tested on the word as printed, before the division: 125 is stored as 12.5.
  data.m_dResistance = columns.Double(kNoWidth, -k5, k5) / 10.0;
  data.m_dAirflow = columns.Number(kNoWidth, -k5, k6) / kPerThousand;
  data.m_dHeadloss = columns.Double(kNoWidth, -k5, k5);
  return columns.Answer(fault);
}

int ParseSorvaBasicDataLine(std::string_view row, CSorvantaData& data, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  ReadTriple(columns, data, 6);
  // In this block the airflow comes before the type, the other way round from the network results,
  // and its range is wider on both sides.
  data.m_dAirflow = columns.Number(kNoWidth, -k7, k7) / kPerThousand;
  data.m_nType = columns.Int(kNoWidth, 0, 9);
  data.m_dLength = columns.Double(kNoWidth, 0.0, k5);
  data.m_dArea = columns.Double(kNoWidth, 0.0, k5);
  data.m_dResistance = columns.Double(kNoWidth, -k6, k6) / 10.0;
  data.m_dPerimeter = columns.Double(kNoWidth, -k5, k6);
  return columns.Answer(fault);
}

int ParseSorvaFanLine(std::string_view row, CSorvantaData& data, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  // Without widths, numbers that touch are taken as one word. Reading ends after the airflow, so
  // whatever follows it cannot fail the row here, while ParseSorvaFanPairs also needs the
  // pressure.
  ReadTriple(columns, data, kNoWidth, kNoWidth);
  data.m_dAirflow = columns.Number(kNoWidth, -k5, k6) / kPerThousand;
  return columns.Answer(fault);
}

int ParseSorvaConcTempLine(std::string_view row, CSorvantaData& data, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  data.m_nAirwayID = columns.Int(5, kFirst, kLast);
  columns.Int(6, kFirst, kLast);  // From and To: tested, not kept
  columns.Int(5, kFirst, kLast);
  // Starts where the To word ended, so the two readings above are needed for their movement even
  // though their numbers are dropped.
  data.m_dElevDiff = columns.Double(kNoWidth, -k5, k6);
  data.m_dRockTemp = columns.Double(kNoWidth, -k5, k5);
  data.m_dCH4Prod = columns.Double(kNoWidth, -k5, k5);
  data.m_dConductivity = columns.Double(kNoWidth, -k5, k5);
  data.m_dDiffusivity = columns.Double(kNoWidth, -k5, k5);
  return columns.Answer(fault);
}

int ParseSorvaTempConcLine(std::string_view row, CSRPhaseData& phase, int timeIndex, int timeValue,
                           const std::string& timeUnits, bool deltaQ, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  ReadTriple(columns, phase, 6);
  // The time comes from the caller, not from the row, and is stored whether or not the row turns
  // out to be good.
  phase.m_nTimeIndex = timeIndex;
  phase.m_nElapsedTime = timeValue;
  phase.m_strTimeUnits = timeUnits;
  // Without this column the record's m_dDeltaQ is left as the caller had it. The flag must match
  // the block's header: a wrong one shifts every later column by one.
  if (deltaQ) phase.m_dDeltaQ = columns.Double(8, -k7, k7);
  // With the extra column the airflow's width grows from 10 to 11, while those of the columns
  // after it shrink.
  phase.m_dAirflow = columns.Number(deltaQ ? 11 : 10, -k7, k7) / kPerThousand;
  phase.m_dAverageTemp = columns.Double(deltaQ ? 8 : 10, -k5, k5);
  phase.m_dTempAtEnd = columns.Double(deltaQ ? 8 : 10, -k5, k5);
  phase.m_dFumes = columns.Double(deltaQ ? 8 : 10, -k5, k5);
  phase.m_dMethane = columns.Double(deltaQ ? 6 : 7, -k5, k5);
  phase.m_dHeadloss = columns.Double(deltaQ ? 8 : 11, -k5, k5);
  return columns.Answer(fault);
}

int ParseSorvaHeatSourceLine(std::string_view row, CHeatData& heat, int timeIndex, int timeValue,
                             ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  heat.m_nTimeIndex = timeIndex;
  heat.m_nElapsedTime = timeValue;
  heat.m_nAirwayID = columns.Int(kNoWidth, kFirst, kLast);
  heat.m_dAirFlow = columns.Number(kNoWidth, -k6, k6) / kPerThousand;
  heat.m_dTemp = columns.Double(kNoWidth, -k5, k5);
  heat.m_dFume = columns.Double(kNoWidth, -k5, k5);
  heat.m_dO2Left = columns.Double(kNoWidth, -k5, k5);
  heat.m_dHeatInput = columns.Double(kNoWidth, -k5, k7);
  return columns.Answer(fault);
}

int ParseSorvaFumeFrontLine(std::string_view row, CFumeFrontData& front, int timeIndex,
                            int timeValue, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  front.m_nTimeIndex = timeIndex;
  front.m_nElapsedTime = timeValue;
  front.m_nAirwayID = columns.Int(kNoWidth, kFirst, kLast);
  front.m_dPosition = columns.Double(kNoWidth, -k5, k5);
  // The one column of this row with a width: a From number starting more than 6 characters after
  // the position's word is read as empty and spoils the row.
  front.m_nFrom = columns.Int(6, kFirst, kLast);
  front.m_dTemp = columns.Double(kNoWidth, -k5, k5);
  front.m_dFume = columns.Double(kNoWidth, -k5, k5);
  front.m_dMethane = columns.Double(kNoWidth, -k5, k5);
  return columns.Answer(fault);
}

int ParseSorvaAirwayCritLine(std::string_view row, CAirwayCriticalData& critical, int timeIndex,
                             int timeValue, ListingRowFault* fault) {
  RowColumns columns(row);
  columns.RequireLength();
  critical.m_nTimeIndex = timeIndex;
  critical.m_nElapsedTime = timeValue;
  ReadTriple(columns, critical, 7);
  // Percentages must lie in 0..100, both ends included; 100.5 spoils the row and stores 0.
  critical.m_dCH4Pct = columns.Double(kNoWidth, 0.0, 100.0);
  critical.m_dFumesPct = columns.Double(kNoWidth, 0.0, 100.0);
  critical.m_dTempF = columns.Double(kNoWidth, -k5, k5);
  critical.m_dHeadloss = columns.Double(kNoWidth, -k5, k5);
  return columns.Answer(fault);
}

int ParseSorvaReversalLine(std::string_view row, int& airway, ListingRowFault* fault) {
  airway = 0;
  // Returns before any column is read, so a row of bad length is never reported as spoilt here,
  // unlike in the readers that use RequireLength.
  if (!LengthAcceptable(row)) return 1;
  const std::size_t digit = SkipNonDigits(row, 0);
  // The word starts one character before the first digit: a blank there is passed over,
  // anything else spoils the number.
  if (digit == 0 || digit == row.size()) return 1;
  // In "AIRWAY 12" the first digit is at 7, so reading starts at the blank at 6 and gives 12. In
  // "-12" it starts at the minus sign, and -12 is out of range.
  RowColumns columns(row, static_cast<int>(digit) - 1);
  airway = columns.Int(kNoWidth, kFirst, kLast);
  return columns.Answer(fault);
}

int ParseSorvaFanPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                       ListingRowFault* fault) {
  RowPairs pairs(row, names, values);
  pairs.RequireLength();
  pairs.Int("AirwayID", kNoWidth, kFirst, kLast);
  pairs.Int("From", kNoWidth, kFirst, kLast);
  pairs.Int("To", kNoWidth, kFirst, kLast);
  pairs.Airflow("Airflow", -k5, k6);
  pairs.Double("Pressure", kNoWidth, -k5, k5);
  return pairs.Answer(fault);
}

int ParseSorvaHeatContamPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                              ListingRowFault* fault) {
  RowPairs pairs(row, names, values);
  pairs.RequireLength();
  pairs.Int("AirwayID", kNoWidth, kFirst, kLast);
  pairs.Double("FixedFlux", kNoWidth, -k5, k6);
  for (const char* name : {"FixedPctConc", "FixedHeat", "O2RichPctO2", "FuelRichFumes",
                           "FuelRichHeat", "LeadingT", "RefQ"})
    pairs.Double(name, kNoWidth, -k5, k5);
  return pairs.Answer(fault);
}

int ParseSorvaHeatSourcePairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                              int timeIndex, int timeValue, ListingRowFault* fault) {
  RowPairs pairs(row, names, values);
  pairs.RequireLength();
  // The two time pairs come first in the lists but are not columns, so the airway remains the
  // column that decides whether the line is a row.
  pairs.Time(timeIndex, timeValue);
  pairs.Int("AirwayID", kNoWidth, kFirst, kLast);
  pairs.Airflow("Airflow", -k5, k5);
  for (const char* name : {"Temp", "Fume", "O2Left"}) pairs.Double(name, kNoWidth, -k5, k5);
  pairs.Double("HeatInput", kNoWidth, -k5, k7);
  return pairs.Answer(fault);
}

int ParseSorvaFumeFrontPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                             int timeIndex, int timeValue, ListingRowFault* fault) {
  RowPairs pairs(row, names, values);
  pairs.RequireLength();
  pairs.Time(timeIndex, timeValue);
  pairs.Int("AirwayID", kNoWidth, kFirst, kLast);
  pairs.Double("Position", kNoWidth, -k5, k5);
  pairs.Int("From", kNoWidth, kFirst, kLast);
  for (const char* name : {"Temp", "Fume", "Methane"}) pairs.Double(name, kNoWidth, -k5, k5);
  return pairs.Answer(fault);
}

int ParseSorvaJunctionAirPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                               int start, int timeIndex, int timeValue,
                               const std::string& timeUnits, ListingRowFault* fault) {
  RowPairs pairs(row, names, values, start);
  pairs.RequireLength();
  pairs.Time(timeIndex, timeValue);
  pairs.Add("TimeUnits", timeUnits);
  pairs.Int("JunctionID", kNoWidth, kFirst, kLast);
  for (const char* name : {"Temp", "Fumes", "Methane"}) pairs.Double(name, kNoWidth, -k5, k5);
  pairs.Report(fault);
  // A group read whole has moved the position past its words, so a success is never 0. At the
  // row's end the next group's first word is empty, which answers 0 without marking the row as
  // spoilt.
  return pairs.Failed() ? 0 : pairs.Position();
}

int ParseSorvaJunctionCritPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                                int start, int timeIndex, int timeValue, ListingRowFault* fault) {
  RowPairs pairs(row, names, values, start);
  // Once this has passed, RequireLength below can fail only for a row longer than 240 characters.
  if (row.size() < 25) return 0;
  pairs.RequireLength();
  pairs.Time(timeIndex, timeValue);
  pairs.Int("JunctionID", kNoWidth, kFirst, kLast);
  pairs.Double("CH4Pct", kNoWidth, 0.0, 100.0);
  pairs.Double("FumesPct", kNoWidth, 0.0, 100.0);
  pairs.Double("TempF", kNoWidth, -k5, k5);
  pairs.Report(fault);
  return pairs.Failed() ? 0 : pairs.Position();
}

int ParseSorvaRecircPairs(std::string_view row, ListingPairs& names, ListingPairs& values,
                          int start, int timeIndex, int timeValue) {
  RowPairs pairs(row, names, values, start);
  // Added before the tests below, so a group that fails still leaves these two pairs in the lists.
  pairs.Time(timeIndex, timeValue);
  if (start < 0 || static_cast<std::size_t>(start) + 4 > row.size()) return 0;
  const std::size_t airwayStart = SkipNonDigits(row, static_cast<std::size_t>(start));
  const std::size_t airwayEnd = SkipDigits(row, airwayStart);
  if (airwayEnd == airwayStart) return 0;
  // The digits are copied as text with no range test, and this reader has no fault to report.
  pairs.Add("AirwayID", std::string(row.substr(airwayStart, airwayEnd - airwayStart)));
  // One separator character, then anything up to the junction's digits.
  const std::size_t junctionStart = std::min(SkipNonDigits(row, airwayEnd + 1), row.size());
  const std::size_t junctionEnd = SkipDigits(row, junctionStart);
  // When the airway's digits reach the row's end, the bound above holds the start at row.size(),
  // where substr gives an empty text; a start beyond that would throw.
  pairs.Add("JunctionID", std::string(row.substr(junctionStart, junctionEnd - junctionStart)));
  // Steps over the character after the junction. In "12-34 56/7" the first group ends at 5 and
  // answers 6; the second, 56 and 7, answers 11, where too few characters are left for a third.
  return static_cast<int>(junctionEnd) + 1;
}

}  // namespace galv
