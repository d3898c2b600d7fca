// The row readers of the kernel's listing, one table of rows per block: the columns each reads,
// their widths and ranges, the conversions, and what a failed row still yields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fire/listing_readers.h"
#include "platform/text/number_text.h"

namespace galv::test {
namespace {

// A number as the tables below write it.
std::string N(double value) { return FormatG(value, 10); }

// The pairs a pair reader appended, as "name=value" joined by blanks.
std::string Pairs(const ListingPairs& names, const ListingPairs& values) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i ? " " : "") + names[i] + "=" + (i < values.size() ? values[i] : "?");
  return text;
}

// A row of 241 characters: one more than a row may have.
std::string Overlong(std::string row) { return row + std::string(241 - row.size(), ' '); }

struct CommonCase {
  std::string row;
  int answer;
  const char* fields;
};

std::string CommonFields(const CSorvantaData& d) {
  return N(d.m_nAirwayID) + " " + N(d.m_nFrom) + " " + N(d.m_nTo) + " " + N(d.m_nType) + " R" +
         N(d.m_dResistance) + " Q" + N(d.m_dAirflow) + " H" + N(d.m_dHeadloss) + " L" +
         N(d.m_dLength) + " A" + N(d.m_dArea) + " P" + N(d.m_dPerimeter);
}

TEST(ListingReadersTest, NetworkResultRows) {
  const CommonCase cases[] = {
      // The airway 1 behind four blanks, From 2 behind five, To 3 behind four, then the words.
      {"    1     2    3 1 123.4 45678.9 12.3", 0, "1 2 3 1 R12.34 Q45.6789 H12.3 L0 A0 P0"},
      // A word past its width is cut, and the next column reads the rest.
      {"   1234567    3 1 1.0 1.0 1.0", 0, "123 4567 3 1 R0.1 Q0.001 H1 L0 A0 P0"},
      // Out of range: 0 stored, the row fails; the airflow keeps its number all the same.
      {"    0     2    3 1 123.4 45678.9 12.3", 1, "0 2 3 1 R12.34 Q45.6789 H12.3 L0 A0 P0"},
      {"10000     2    3 1 123.4 45678.9 12.3", 1, "0 2 3 1 R12.34 Q45.6789 H12.3 L0 A0 P0"},
      {"    1     2    3 10 123.4 1000000 12.3", 1, "1 2 3 0 R12.34 Q1000 H12.3 L0 A0 P0"},
      {"    1     2    3 1 100000 5 -100000", 1, "1 2 3 1 R0 Q0.005 H0 L0 A0 P0"},
      // Mended fault: a word without a number was read as 0 (in the resistance's range); it is
      // no number, and the row fails.
      {"    1     2    3 1 x 5 1", 1, "1 2 3 1 R0 Q0.005 H1 L0 A0 P0"},
      // Too short, or too long, fails whatever it holds (what it holds is still read).
      {"   1", 1, "1 0 0 0 R0 Q0 H0 L0 A0 P0"},
      {Overlong("    1     2    3 1 123.4 45678.9 12.3"), 1,
       "1 2 3 1 R12.34 Q45.6789 H12.3 L0 A0 P0"},
  };
  for (const CommonCase& c : cases) {
    SCOPED_TRACE(c.row);
    CSorvantaData data;
    EXPECT_EQ(ParseSorvaNetCalcLine(c.row, data), c.answer);
    EXPECT_EQ(CommonFields(data), c.fields);
  }
}

TEST(ListingReadersTest, BasicDataRows) {
  const CommonCase cases[] = {
      {"    1     1    2     50000.0  0   1000.0   100.0      125.0    40.0", 0,
       "1 1 2 0 R12.5 Q50 H0 L1000 A100 P40"},
      {"    9  8000 9999 -9999999.9  9  99999.9 99999.9  -999999.9 999999.9", 0,
       "9 8000 9999 9 R-99999.99 Q-9999.9999 H0 L99999.9 A99999.9 P999999.9"},
      // A length below 0 or an area beyond 99999.9 fails the row.
      {"    1     1    2     50000.0  0     -1.0   100.0      125.0    40.0", 1,
       "1 1 2 0 R12.5 Q50 H0 L0 A100 P40"},
      {"    1     1    2     50000.0  0   1000.0  100000      125.0    40.0", 1,
       "1 1 2 0 R12.5 Q50 H0 L1000 A0 P40"},
  };
  for (const CommonCase& c : cases) {
    SCOPED_TRACE(c.row);
    CSorvantaData data;
    EXPECT_EQ(ParseSorvaBasicDataLine(c.row, data), c.answer);
    EXPECT_EQ(CommonFields(data), c.fields);
  }
}

TEST(ListingReadersTest, FanRowsAsObjectsAndAsPairs) {
  struct Case {
    const char* row;
    int answer;       // of the object reader, which reads no pressure
    int pairsAnswer;  // of the pair reader
    const char* fields;
    const char* pairs;
  };
  // (A new record's type is 2, which the fan reader leaves.)
  const Case cases[] = {
      // The airflow in thousands, two places, right-aligned in eight characters.
      {"    1     1    2      1500.0      4.00", 0, 0, "1 1 2 2 R0 Q1.5 H0 L0 A0 P0",
       "AirwayID=1 From=1 To=2 Airflow=    1.50 Pressure=4.00"},
      // No widths: the words as they come.
      {"  12 7 8 -200 -1", 0, 0, "12 7 8 2 R0 Q-0.2 H0 L0 A0 P0",
       "AirwayID=12 From=7 To=8 Airflow=   -0.20 Pressure=-1"},
      // Numbers after more than five blanks are read as well by both readers (the object
      // reader read the airway and To in five characters and lost the row's airflow).
      {"         7         3         4    1500.0   2.5", 0, 0, "7 3 4 2 R0 Q1.5 H0 L0 A0 P0",
       "AirwayID=7 From=3 To=4 Airflow=    1.50 Pressure=2.5"},
      {"    1     1    2      1500.0  100000.0", 0, 1, "1 1 2 2 R0 Q1.5 H0 L0 A0 P0",
       "AirwayID=1 From=1 To=2 Airflow=    1.50 Pressure=100000.0"},
      {" (CFM)     (IN. W.G.)", 1, 1, "0 0 0 2 R0 Q0 H0 L0 A0 P0",
       "AirwayID=(CFM) From=(IN. To=W.G.) Airflow=    0.00 Pressure="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    CSorvantaData data;
    EXPECT_EQ(ParseSorvaFanLine(c.row, data), c.answer);
    EXPECT_EQ(CommonFields(data), c.fields);
    ListingPairs names = {"left over"}, values = {"x"};
    EXPECT_EQ(ParseSorvaFanPairs(c.row, names, values), c.pairsAnswer);
    EXPECT_EQ(Pairs(names, values), c.pairs);
  }
}

TEST(ListingReadersTest, ConcentrationAndTemperatureRows) {
  CSorvantaData data;
  EXPECT_EQ(ParseSorvaConcTempLine(
                "    3     2    4      -10.5    75.00     0.125    3.000   0.1000", data),
            0);
  EXPECT_EQ(data.m_nAirwayID, 3);
  EXPECT_EQ(data.m_nFrom, 0) << "From and To are tested only";
  EXPECT_EQ(data.m_dElevDiff, -10.5);
  EXPECT_EQ(data.m_dRockTemp, 75.0);
  EXPECT_EQ(data.m_dCH4Prod, 0.125);
  EXPECT_EQ(data.m_dConductivity, 3.0);
  EXPECT_EQ(data.m_dDiffusivity, 0.1);
  // A From out of range fails the row though it is not kept.
  EXPECT_EQ(
      ParseSorvaConcTempLine("    3 10000    4      -10.5    75.00     0.125    3.000   0.1", data),
      1);
}

TEST(ListingReadersTest, HeatAndContaminantPairs) {
  ListingPairs names, values;
  EXPECT_EQ(
      ParseSorvaHeatContamPairs(
          "    2     1000.0    5.00     500.0   21.00      0.00        0.0      0.0   50000.0",
          names, values),
      0);
  EXPECT_EQ(Pairs(names, values),
            "AirwayID=2 FixedFlux=1000.0 FixedPctConc=5.00 FixedHeat=500.0 O2RichPctO2=21.00 "
            "FuelRichFumes=0.00 FuelRichHeat=0.0 LeadingT=0.0 RefQ=50000.0");
  // FixedFlux reaches 999999.9, the others 99999.9.
  EXPECT_EQ(ParseSorvaHeatContamPairs("    2 999999.9 5 5 5 5 5 5 5", names, values), 0);
  EXPECT_EQ(ParseSorvaHeatContamPairs("    2 5 5 5 5 5 5 5 100000", names, values), 1);
}

TEST(ListingReadersTest, TemperatureRowsReadTheirWidthsByTheDeltaQColumn) {
  // Written with the DELTA Q column: the narrow widths.
  const std::string withDeltaQ =
      "    1     1    2     5.0    50000.0   75.00   76.00  0.1234 0.010  1.2500";
  CSRPhaseData phase;
  EXPECT_EQ(ParseSorvaTempConcLine(withDeltaQ, phase, 3, 90, "MIN", true), 0);
  EXPECT_EQ(phase.m_nAirwayID, 1);
  EXPECT_EQ(phase.m_nFrom, 1);
  EXPECT_EQ(phase.m_nTo, 2);
  EXPECT_EQ(phase.m_nTimeIndex, 3);
  EXPECT_EQ(phase.m_nElapsedTime, 90);
  EXPECT_EQ(phase.m_strTimeUnits, "MIN");
  EXPECT_EQ(phase.m_dDeltaQ, 5.0);
  EXPECT_EQ(phase.m_dAirflow, 50.0);
  EXPECT_EQ(phase.m_dAverageTemp, 75.0);
  EXPECT_EQ(phase.m_dTempAtEnd, 76.0);
  EXPECT_EQ(phase.m_dFumes, 0.1234);
  EXPECT_EQ(phase.m_dMethane, 0.01);
  EXPECT_EQ(phase.m_dHeadloss, 1.25);
  // The same row read without the flag is misread: its change of airflow becomes the airflow.
  CSRPhaseData misread;
  ParseSorvaTempConcLine(withDeltaQ, misread, 3, 90, "MIN", false);
  EXPECT_EQ(misread.m_dAirflow, 0.005);
  EXPECT_EQ(misread.m_dDeltaQ, 0.0);

  // Written without it: the wide widths.
  CSRPhaseData wide;
  EXPECT_EQ(ParseSorvaTempConcLine(
                "    1     1    2   50000.0     75.00     76.00    0.1234  0.010     1.2500", wide,
                0, 0, "", false),
            0);
  EXPECT_EQ(wide.m_dAirflow, 50.0);
  EXPECT_EQ(wide.m_dHeadloss, 1.25);
  EXPECT_EQ(wide.m_dDeltaQ, 0.0);
  // A row of the block's units line fails.
  CSRPhaseData units;
  EXPECT_EQ(
      ParseSorvaTempConcLine("                     (CFM)      (F)     (F)", units, 0, 0, "", false),
      1);
}

TEST(ListingReadersTest, HeatSourceRowsAsObjectsAndAsPairs) {
  const char* row = "    2   50000.0   175.50   0.1000   20.00     1000.0";
  CHeatData heat;
  EXPECT_EQ(ParseSorvaHeatSourceLine(row, heat, 4, 120), 0);
  EXPECT_EQ(heat.m_nAirwayID, 2);
  EXPECT_EQ(heat.m_nTimeIndex, 4);
  EXPECT_EQ(heat.m_nElapsedTime, 120);
  EXPECT_EQ(heat.m_dAirFlow, 50.0);
  EXPECT_EQ(heat.m_dTemp, 175.5);
  EXPECT_EQ(heat.m_dFume, 0.1);
  EXPECT_EQ(heat.m_dO2Left, 20.0);
  EXPECT_EQ(heat.m_dHeatInput, 1000.0);
  ListingPairs names, values;
  EXPECT_EQ(ParseSorvaHeatSourcePairs(row, names, values, 4, 120), 0);
  EXPECT_EQ(Pairs(names, values),
            "Time Index=4 ElapsedTime=120 AirwayID=2 Airflow=   50.00 Temp=175.50 Fume=0.1000 "
            "O2Left=20.00 HeatInput=1000.0");
  // An airflow between 99999.9 and 999999.9 passes the object reader and fails the pairs.
  const char* strong = "    2  150000.0   175.50   0.1000   20.00     1000.0";
  EXPECT_EQ(ParseSorvaHeatSourceLine(strong, heat, 4, 120), 0);
  EXPECT_EQ(ParseSorvaHeatSourcePairs(strong, names, values, 4, 120), 1);
}

TEST(ListingReadersTest, FumeFrontRowsAsObjectsAndAsPairs) {
  const char* row = "    2      10.0     7   175.50  0.1000  0.010";
  CFumeFrontData front;
  EXPECT_EQ(ParseSorvaFumeFrontLine(row, front, 2, 60), 0);
  EXPECT_EQ(front.m_nAirwayID, 2);
  EXPECT_EQ(front.m_dPosition, 10.0);
  EXPECT_EQ(front.m_nFrom, 7);
  EXPECT_EQ(front.m_dTemp, 175.5);
  EXPECT_EQ(front.m_dFume, 0.1);
  EXPECT_EQ(front.m_dMethane, 0.01);
  EXPECT_EQ(front.m_nTimeIndex, 2);
  EXPECT_EQ(front.m_nElapsedTime, 60);
  ListingPairs names, values;
  EXPECT_EQ(ParseSorvaFumeFrontPairs(row, names, values, 2, 60), 0);
  EXPECT_EQ(Pairs(names, values),
            "Time Index=2 ElapsedTime=60 AirwayID=2 Position=10.0 From=7 Temp=175.50 Fume=0.1000 "
            "Methane=0.010");
  // The From junction has a width for the object reader only.
  const char* glued = "    2      10.0 12345678   175.50  0.1000  0.010";
  EXPECT_EQ(ParseSorvaFumeFrontLine(glued, front, 2, 60), 1);
  EXPECT_EQ(ParseSorvaFumeFrontPairs(glued, names, values, 2, 60), 1);
  EXPECT_EQ(values[4], "12345678");
}

TEST(ListingReadersTest, AirwayCriticalConditionRows) {
  CAirwayCriticalData critical;
  EXPECT_EQ(ParseSorvaAirwayCritLine("    3      2    4    1.50    0.20   180.00    1.2500",
                                     critical, 5, 150),
            0);
  EXPECT_EQ(critical.m_nAirwayID, 3);
  EXPECT_EQ(critical.m_nFrom, 2);
  EXPECT_EQ(critical.m_nTo, 4);
  EXPECT_EQ(critical.m_dCH4Pct, 1.5);
  EXPECT_EQ(critical.m_dFumesPct, 0.2);
  EXPECT_EQ(critical.m_dTempF, 180.0);
  EXPECT_EQ(critical.m_dHeadloss, 1.25);
  EXPECT_EQ(critical.m_nTimeIndex, 5);
  // Percentages lie between 0 and 100.
  EXPECT_EQ(ParseSorvaAirwayCritLine("    3      2    4  100.01    0.20   180.00    1.2500",
                                     critical, 5, 150),
            1);
  EXPECT_EQ(critical.m_dCH4Pct, 0.0);
}

TEST(ListingReadersTest, ReversalRowsNameTheirAirwayByTheirFirstNumber) {
  struct Case {
    const char* row;
    int answer;
    int airway;
  };
  const Case cases[] = {
      {"   17 FROM 3 TO 2", 0, 17},   {"AIRWAY 17 REVERSED", 0, 17},
      {"17 FROM 3 TO 2", 1, 0},                        // a row that starts with its digit
      {"   x17 FROM 3 TO 2", 1, 0},                    // the character before the number spoils it
      {"   NONE REVERSED", 1, 0},     {"  17", 1, 0},  // too short
      {"   10000 FROM 3 TO 2", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    int airway = -5;
    EXPECT_EQ(ParseSorvaReversalLine(c.row, airway), c.answer);
    EXPECT_EQ(airway, c.airway);
  }
}

TEST(ListingReadersTest, JunctionGroupsSideBySide) {
  ListingPairs names, values;
  const std::string row = "        5    75.10   0.0010   0.000        6    75.20   0.0020   0.000";
  const int second = ParseSorvaJunctionAirPairs(row, names, values, 0, 2, 60, "MIN");
  ASSERT_GT(second, 0);
  EXPECT_EQ(Pairs(names, values),
            "Time Index=2 ElapsedTime=60 TimeUnits=MIN JunctionID=5 Temp=75.10 Fumes=0.0010 "
            "Methane=0.000");
  const int third = ParseSorvaJunctionAirPairs(row, names, values, second, 2, 60, "MIN");
  ASSERT_GT(third, second);
  EXPECT_EQ(values[3], "6");
  // A row of one group: the second finds nothing and fails.
  EXPECT_EQ(ParseSorvaJunctionAirPairs(row.substr(0, 35), names, values, 35, 2, 60, "MIN"), 0);

  // Critical conditions: a row below 25 characters fails at once, the lists left empty.
  EXPECT_EQ(ParseSorvaJunctionCritPairs("        5    1.00", names, values, 0, 2, 60), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(values.empty());
  const std::string critical =
      "        5    1.00    0.02    77.00        6  101.00    0.02    77.00";
  const int next = ParseSorvaJunctionCritPairs(critical, names, values, 0, 2, 60);
  ASSERT_GT(next, 0);
  EXPECT_EQ(Pairs(names, values),
            "Time Index=2 ElapsedTime=60 JunctionID=5 CH4Pct=1.00 FumesPct=0.02 TempF=77.00");
  EXPECT_EQ(ParseSorvaJunctionCritPairs(critical, names, values, next, 2, 60), 0)
      << "a methane percentage above 100";
}

TEST(ListingReadersTest, RecirculationGroups) {
  ListingPairs names, values;
  const std::string row = "   12-34   56-78";
  const int second = ParseSorvaRecircPairs(row, names, values, 0, 1, 30);
  EXPECT_EQ(Pairs(names, values), "Time Index=1 ElapsedTime=30 AirwayID=12 JunctionID=34");
  ASSERT_GT(second, 0);
  const int third = ParseSorvaRecircPairs(row, names, values, second, 1, 30);
  EXPECT_EQ(Pairs(names, values), "Time Index=1 ElapsedTime=30 AirwayID=56 JunctionID=78");
  ASSERT_GT(third, 0);
  EXPECT_EQ(ParseSorvaRecircPairs(row, names, values, third, 1, 30), 0) << "the row's end";
  // Only the characters left are counted: a short row reads.
  EXPECT_GT(ParseSorvaRecircPairs("9-10", names, values, 0, 1, 30), 0);
  EXPECT_EQ(Pairs(names, values), "Time Index=1 ElapsedTime=30 AirwayID=9 JunctionID=10");
  // An airway number that ends the row: the junction is empty.
  EXPECT_GT(ParseSorvaRecircPairs("   1234", names, values, 0, 1, 30), 0);
  EXPECT_EQ(Pairs(names, values), "Time Index=1 ElapsedTime=30 AirwayID=1234 JunctionID=");
  // A group without a number is no group.
  EXPECT_EQ(ParseSorvaRecircPairs("   ------", names, values, 0, 1, 30), 0);
}

TEST(ListingReadersTest, ARowOfFourCharactersFailsEveryReaderButTheRecirculationGroups) {
  const std::string row = "12-3";
  CSorvantaData data;
  CSRPhaseData phase;
  CHeatData heat;
  CFumeFrontData front;
  CAirwayCriticalData critical;
  ListingPairs names, values;
  int airway = 0;
  EXPECT_EQ(ParseSorvaNetCalcLine(row, data), 1);
  EXPECT_EQ(ParseSorvaBasicDataLine(row, data), 1);
  EXPECT_EQ(ParseSorvaFanLine(row, data), 1);
  EXPECT_EQ(ParseSorvaConcTempLine(row, data), 1);
  EXPECT_EQ(ParseSorvaTempConcLine(row, phase, 0, 0, "", false), 1);
  EXPECT_EQ(ParseSorvaHeatSourceLine(row, heat, 0, 0), 1);
  EXPECT_EQ(ParseSorvaFumeFrontLine(row, front, 0, 0), 1);
  EXPECT_EQ(ParseSorvaAirwayCritLine(row, critical, 0, 0), 1);
  EXPECT_EQ(ParseSorvaReversalLine(row, airway), 1);
  EXPECT_EQ(ParseSorvaFanPairs(row, names, values), 1);
  EXPECT_EQ(ParseSorvaHeatContamPairs(row, names, values), 1);
  EXPECT_EQ(ParseSorvaHeatSourcePairs(row, names, values, 0, 0), 1);
  EXPECT_EQ(ParseSorvaFumeFrontPairs(row, names, values, 0, 0), 1);
  EXPECT_EQ(ParseSorvaJunctionAirPairs(row, names, values, 0, 0, 0, ""), 0);
  EXPECT_EQ(ParseSorvaJunctionCritPairs(row, names, values, 0, 0, 0), 0);
  EXPECT_GT(ParseSorvaRecircPairs(row, names, values, 0, 0, 0), 0);
  // And 240 characters are still a row; 241 are not.
  const std::string full = "    1     2    3 1 1.0 1.0 1.0" + std::string(210, ' ');
  ASSERT_EQ(full.size(), 240u);
  EXPECT_EQ(ParseSorvaNetCalcLine(full, data), 0);
  EXPECT_EQ(ParseSorvaNetCalcLine(full + " ", data), 1);
}

}  // namespace
}  // namespace galv::test
