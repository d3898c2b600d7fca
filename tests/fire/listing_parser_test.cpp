// The listing parser, block by block: tables of listing excerpts with what each leaves in the
// result tables and the common data. The run has three airways (3 ends at the atmosphere
// junction 9) and a time step of 30 minutes; every listing starts with their basic data.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fire/listing_parse_fixture.h"

namespace galv::test {
namespace {

// A query and the rows it must list after the parse.
struct Check {
  std::string sql;
  std::string rows;
};

struct ExcerptCase {
  const char* name;
  std::string listing;  // after the basic data
  std::vector<Check> checks;
};

class ListingParserTest : public ListingParseTest {
 protected:
  void RunCases(const std::vector<ExcerptCase>& cases) {
    for (const ExcerptCase& c : cases) {
      SCOPED_TRACE(c.name);
      for (const char* table :
           {"SorvaStatementData", "SorvaRefData", "SorvaFanData", "SorvaHeatContamParamData",
            "SorvaHeatSourcesData", "SorvaAirJunctionParamsData", "SorvaRecircPathData",
            "SorvaJunctionCritCondData", "SorvaFumeFrontData", "SorvaPhaseData"})
        db_.Execute(std::string("DELETE FROM [") + table + "]");
      for (CSorvaResultSet* set : std::initializer_list<CSorvaResultSet*>{
               &statements_, &references_, &fans_, &sources_, &heatSources_, &junctionAir_,
               &recirculation_, &junctionCritical_, &fumeFronts_, &phases_})
        set->Requery();
      const ListingParseResult result = Parse(std::string(kBasicData) + c.listing);
      EXPECT_TRUE(result.Complete())
          << result.problem << " at line " << result.line << ": " << result.text;
      for (const Check& check : c.checks) EXPECT_EQ(Rows(check.sql), check.rows) << check.sql;
    }
  }
};

const std::string kPhases =
    "SELECT AirwayID || '@' || [Time Index] || '/' || [Elapsed Time] || [Time Units] AS x FROM "
    "SorvaPhaseData ORDER BY [Time Index], AirwayID";

std::string FlagQuery(const char* flag) {
  return std::string("SELECT AirwayID || '@' || [Time Index] AS x FROM SorvaPhaseData WHERE [") +
         flag + "] ORDER BY [Time Index], AirwayID";
}

TEST_F(ListingParserTest, TimeStepsNumberTheirRows) {
  RunCases({
      {"a step's index is its time over the increment",
       Step(30) + Step(90),
       {{kPhases, "1@1/30MIN 2@1/30MIN 3@1/30MIN 1@3/90MIN 2@3/90MIN 3@3/90MIN"}}},
      {"rows before the first step have index -1",
       AirwayState(),
       {{kPhases, "1@-1/0 2@-1/0 3@-1/0"}}},
      {"a time of 0 starts no step", Step(0), {{kPhases, "1@-1/0MIN 2@-1/0MIN 3@-1/0MIN"}}},
      // The same time again: its lines are passed over, headers and all, up to the next time.
      {"a step written twice is read once",
       Step(30) + Step(30, 99) + " FUME FRONT IN AIRWAYS\n" + Step(60),
       {{kPhases, "1@1/30MIN 2@1/30MIN 3@1/30MIN 1@2/60MIN 2@2/60MIN 3@2/60MIN"},
        {"SELECT DISTINCT [Average Temp] AS x FROM SorvaPhaseData", "75.0"}}},
      // The first block of the temperature part is step 0 whatever time came before it; the
      // DELTA Q column is found among the lines before its rows.
      {"the temperature part starts at step 0",
       Step(30) + " OUTPUT OF THE TEMPERATURE PART\n (1)\n (2)\n TEMP. AND CONCENTRA. OF AIR\n"
                  " (next)\n (3)\n AIRWAY  FROM  TO  DELTA Q  AIRFLOW  AVG TEMP  T AT END\n"
                  " (units)\n"
                  "    1     1    2     5.0    50000.0   75.00   76.00  0.1234 0.010  1.2500\n\n",
       {{kPhases, "1@0/30MIN 1@1/30MIN 2@1/30MIN 3@1/30MIN"},
        {"SELECT DeltaQ AS x FROM SorvaPhaseData WHERE [Time Index] = 0", "5.0"}}},
      // After quasi-equilibrium each new time is the next step, and the temperature part keeps
      // the step it is in.
      {"quasi-equilibrium counts steps",
       Step(30) + " QUASI-EQUILIBRIUM REACHED\n" + Step(600) +
           " OUTPUT OF THE TEMPERATURE PART\n (1)\n TEMP. AND CONCENTRA.\n (n)\n"
           " AIRWAY FROM TO AIRFLOW AVG TEMP T AT END\n (units)\n" +
           "    1     1    2   50000.0     75.00     76.00    0.1234  0.010     1.2500\n\n" +
           Step(900),
       {{kPhases,
         "1@1/30MIN 2@1/30MIN 3@1/30MIN 1@2/600MIN 1@2/600MIN 2@2/600MIN 3@2/600MIN 1@3/900MIN "
         "2@3/900MIN 3@3/900MIN"}}},
      // A repeated step that ends at quasi-equilibrium: the index follows its time.
      {"a repeated step ends at quasi-equilibrium",
       Step(30) + Step(30) + " QUASI-EQUILIBRIUM\n" + Step(60),
       {{kPhases, "1@1/30MIN 2@1/30MIN 3@1/30MIN 1@2/60MIN 2@2/60MIN 3@2/60MIN"}}},
      {"the unit word is the word after the time, 27 characters at most",
       " TIME AT 30 MINUTESANDMOREMOREMOREMOREMOREMORE\n" + AirwayState(),
       {{"SELECT DISTINCT [Time Units] AS x FROM SorvaPhaseData", "MINUTESANDMOREMOREMOREMOREM"}}},
  });
  // Without a time increment a step's index is its time.
  run_.timeIncrement = 0;
  RunCases({{"no increment", Step(45), {{kPhases, "1@45/45MIN 2@45/45MIN 3@45/45MIN"}}}});
}

TEST_F(ListingParserTest, BlocksCheckTheirFramingLines) {
  const std::string fans =
      " FANS\n (1)\n AIRWAY  FROM  TO  AIRFLOW  PRESSURE\n (3)\n"
      "    1     1    2      1500.0      4.00\n\n";
  RunCases({
      {"fans",
       fans,
       {{"SELECT AirwayID || ':' || Airflow || ':' || Pressure AS x FROM SorvaFanData",
         "1:1.5:4.0"}}},
      // Without its framing text the block ends: its rows are not read, and the line after the
      // one tested is the next line the loop tests.
      {"fans without AIRFLOW on line 2",
       " FANS\n (1)\n AIRWAY  FROM  TO\n REF.TEMP.(TR): 75.0 (DR): 0.07\n"
       "    1     1    2      1500.0      4.00\n\n",
       {{"SELECT count(*) AS x FROM SorvaFanData", "0"},
        {"SELECT RefTemp AS x FROM SorvaRefData", "75.0"}}},
      // The line that ends a block is not tested: a header there is lost.
      {"the line after the rows",
       std::string(" FANS\n (1)\n AIRFLOW\n (3)\n") + "    1     1    2      1500.0      4.00\n\n" +
           "    1     1    2      1500.0      4.00\n\n",
       {{"SELECT count(*) AS x FROM SorvaFanData", "1"}}},
      // Mended fault: a row that is not a fan's (a footer, a units line) was stored as a fan.
      {"a fan row that does not read is not stored",
       " FANS\n (1)\n AIRFLOW\n (3)\n    1     1    2      1500.0      4.00\n"
       " (UNITS: CFM AND IN. W.G.)\n    2     2    3      1600.0      5.00\n\n",
       {{"SELECT AirwayID AS x FROM SorvaFanData ORDER BY AirwayID", "1 2"}}},
      {"concentration and temperature needs AIRWAY on line 2",
       " CONCENTRATION AND TEMPERATURE PARAMETERS\n (1)\n NOTHING\n (3)\n"
       "    2     2    3      -10.5    75.00     0.125    3.000   0.1000\n\n",
       {}},
      {"heat sources need O2 LEFT on line 2",
       Step(30) + " DATA FOR HEAT SOURCES\n (1)\n AIRWAY AIRFLOW TEMP.\n (3)\n"
                  "    2   50000.0   175.50   0.1000   20.00     1000.0\n\n",
       {{FlagQuery("Is Heat Source"), ""},
        {"SELECT count(*) AS x FROM SorvaHeatSourcesData", "0"}}},
  });
}

TEST_F(ListingParserTest, SourcesAndTheNoLine) {
  const std::string sources =
      " (1)\n (2)\n AIRWAY  FLUX  PCT  HEAT  O2  FUMES  HEAT  LEAD  REFQ\n (4)\n"
      "    2     1000.0    5.00     500.0   21.00      0.00        0.0      0.0   50000.0\n"
      " (a line that is no row of the block)\n\n";
  RunCases({
      {"heat and contaminant parameters",
       " HEAT/CONTAMI. SOURCE PARAMETERS\n" + sources,
       {{"SELECT AirwayID || ':' || FixedFlux || ':' || RefQ AS x FROM SorvaHeatContamParamData",
         "2:1000.0:50000.0"}}},
      // "NO" on the header line: the line is passed over and the next one tested.
      {"the NO line",
       " HEAT/CONTAMI. SOURCES: NONE\n REF.TEMP.(TR): 70.0 (DR): 0.07\n" + sources,
       {{"SELECT count(*) AS x FROM SorvaHeatContamParamData", "0"},
        {"SELECT RefTemp AS x FROM SorvaRefData", "70.0"}}},
  });
}

TEST_F(ListingParserTest, TheStepsBlocksFlagTheirAirwaysButNotThoseToTheAtmosphere) {
  const std::string step = Step(30);
  RunCases({
      {"reversals",
       step + " AIRFLOW REVERSAL HAS OCCURRED IN AIRWAYS\n (1)\n    2   FROM 3 TO 2\n"
              "    3   FROM 9 TO 3\n  x1 REVERSED\n\n",
       {{FlagQuery("Airway Backflow"), "2@1"}}},
      {"a reversal line without HAS OCC is no block",
       step + " REVERSAL OF NOTHING\n    2   FROM 3 TO 2\n\n",
       {{FlagQuery("Airway Backflow"), ""}}},
      {"recirculation",
       step + " RECIRCULATION PATH(S)\n (1)\n (2)\n (3)\n   1-2    2-3\n\n",
       {{FlagQuery("Airway Recirculation"), "1@1 2@1"},
        {"SELECT AirwayID || '-' || JunctionID || '@' || [Time Index] AS x FROM "
         "SorvaRecircPathData",
         "1-2@1 2-3@1"}}},
      {"airway critical conditions",
       step + " CRITICAL CONDITIONS IN AIRWAYS\n (1)\n (2)\n (3)\n (4)\n"
              "    1      1    2    1.50    0.20   180.00    1.2500\n"
              "    3      3    9    1.50    0.20   180.00    1.2500\n\n",
       {{FlagQuery("Airway Critical Condition"), "1@1"},
        {"SELECT [ACC FromID] || '-' || [ACC ToID] || ':' || [ACC CH4 Pct] || ':' || "
         "[ACC Temperature] AS x FROM SorvaPhaseData WHERE [Airway Critical Condition]",
         "1-2:1.5:180.0"}}},
      {"junction critical conditions",
       step + " CRITICAL CONDITIONS AT JUNCTIONS\n (1)\n JUNCTION  CH4 %  FUMES %  TEMP. F\n (3)\n"
              " (4)\n        5    1.00    0.02    77.00        6    1.00    0.02    78.00\n"
              "        7    1.00    0.02    79.00\n\n",
       {{"SELECT JunctionID || ':' || TempF || '@' || [Time Index] AS x FROM "
         "SorvaJunctionCritCondData ORDER BY JunctionID",
         "5:77.0@1 6:78.0@1 7:79.0@1"}}},
      {"junction air",
       step + " PARAMETERS OF AIR IN JUNCTIONS\n (1)\n JUNCTION   TEMP.\n (3)\n"
              "        5    75.10   0.0010   0.000        6    75.20   0.0020   0.000\n"
              "        7    75.30   0.0030   0.000\n\n",
       {{"SELECT JunctionID || ':' || Temp || ':' || TimeUnits AS x FROM "
         "SorvaAirJunctionParamsData ORDER BY JunctionID",
         "5:75.1:MIN 6:75.2:MIN 7:75.3:MIN"}}},
      // A source or front on an airway to the atmosphere is passed over whole.
      {"heat sources",
       step + " DATA FOR HEAT SOURCES\n (1)\n AIRWAY AIRFLOW O2 LEFT\n (3)\n"
              "    3   10000.0   175.50   0.1000   20.00     1000.0\n"
              "    2   50000.0   175.50   0.1000   20.00     1000.0\n\n",
       {{FlagQuery("Is Heat Source"), "2@1"},
        {"SELECT AirwayID || ':' || AirFlow || ':' || HeatInput AS x FROM SorvaHeatSourcesData",
         "2:50.0:1000.0"}}},
      {"fume fronts",
       step + " FUME FRONT IN AIRWAYS\n (1)\n (2)\n AIRWAY POSITION FROM FUME\n (4)\n"
              "    3      10.0     3   175.50  0.1000  0.010\n"
              "    1      10.0     1   175.50  0.1000  0.010\n"
              " -- a line that is no row --\n"
              "    1      20.0     1   175.50  0.1000  0.010\n\n",
       {{FlagQuery("Is Fume Front"), "1@1"},
        {"SELECT AirwayID || ':' || Position || ':' || [From] AS x FROM SorvaFumeFrontData",
         "1:10.0:1"}}},
  });
}

TEST_F(ListingParserTest, StatementsAndReferenceValues) {
  RunCases({
      // The statement's lines are read in slices of 239 characters: the rest of a line of 240
      // characters is a line of 2 with its newline, which ends the statement, and the line after
      // it is tested as a header (it used to be appended, the line being read whole).
      {"a statement ends at the short rest of a long line",
       " *** ATTENTION *** JUNCTION 9\n" + std::string(239, 'L') +
           "X\n REF.TEMP.(TR): 75.0 (DR): "
           "0.07\n\n",
       {{"SELECT Statement AS x FROM SorvaStatementData",
         " JUNCTION 9" + std::string(239, 'L') + "X"},
        {"SELECT RefTemp AS x FROM SorvaRefData", "75.0"}}},
      {"a statement ends at a short line",
       " *** ATTENTION *** JUNCTION 9 IS THE SURFACE\n SECOND LINE\n THIRD\n\n",
       {{"SELECT Statement AS x FROM SorvaStatementData",
         " JUNCTION 9 IS THE SURFACE SECOND LINE THIRD"}}},
      {"the line after ATMOSPHERE. is dropped",
       " *** ATTENTION *** JUNCTION 9 IS OPEN TO THE ATMOSPHERE.\n DROPPED\n KEPT\n\n",
       {{"SELECT Statement AS x FROM SorvaStatementData",
         " JUNCTION 9 IS OPEN TO THE ATMOSPHERE. KEPT"}}},
      {"a list that FOLLOWS:",
       " *** ATTENTION *** ZONE\n LISTED AS FOLLOWS:\n ---\n A\n B\n ---\n END\n\n",
       {{"SELECT Statement AS x FROM SorvaStatementData", " ZONE LISTED AS FOLLOWS: A B END"}}},
      {"two statements, two rows",
       " *** ATTENTION *** FIRST\n\n *** ATTENTION *** SECOND\n\n",
       {{"SELECT Statement AS x FROM SorvaStatementData ORDER BY AttID", " FIRST  SECOND"}}},
      // The steps left out: the last step's rows stand for the next, at the hours given.
      {"steps omitted",
       Step(60) + " AIRFLOW REVERSAL HAS OCCURRED\n (1)\n    1 X\n\n"
                  " *** ATTENTION *** LATER STEPS\n OMITTED DUE TO STEADY STATE\n"
                  " SETTLED\n ---\n LAST\n ---\n STEADY FROM THE HOUR 2.5\n\n",
       {{kPhases, "1@2/60MIN 2@2/60MIN 3@2/60MIN 1@3/150MIN 2@3/150MIN 3@3/150MIN"},
        {FlagQuery("Airway Backflow"), "1@2 1@3"},
        {"SELECT Statement AS x FROM SorvaStatementData",
         " LATER STEPS OMITTED DUE TO STEADY STATE SETTLED LAST STEADY FROM THE HOUR 2.5"}}},
      {"reference values: the numbers that lead their texts",
       " REF.TEMP.(TR):   75.0 F  REF.DENSITY (DR):   0.0738 LB\n",
       {{"SELECT RefTemp || ':' || RefDensity AS x FROM SorvaRefData", "75.0:0.0738"}}},
  });
}

TEST_F(ListingParserTest, HeadersAreTestedInTheirOrderAnywhereInALine) {
  RunCases({
      // "ATTENTION" comes before "TIME AT": the line is a statement.
      {"the first header decides",
       " TIME AT 30 MIN ATTENTION PLEASE\n\n" + AirwayState(),
       {{"SELECT count(*) AS x FROM SorvaStatementData", "1"},
        {"SELECT DISTINCT [Time Index] AS x FROM SorvaPhaseData", "-1"}}},
      {"a header is found anywhere",
       "XXXTIME AT 30 MIN\n" + AirwayState(),
       {{"SELECT DISTINCT [Time Index] AS x FROM SorvaPhaseData", "1"}}},
      // The loop reads a line in slices of 239 characters: a header in the rest of a long line
      // is found there.
      {"a header at the end of a long line",
       std::string(300, '-') + " TIME AT 30 MIN\n" + AirwayState(),
       {{"SELECT DISTINCT [Time Index] AS x FROM SorvaPhaseData", "1"}}},
      // A header across the 239th character is in neither slice (it used to be found, the line
      // being kept whole).
      {"a header across the end of a slice",
       std::string(235, '-') + "TIME AT 30 MIN\n" + AirwayState(),
       {{"SELECT DISTINCT [Time Index] AS x FROM SorvaPhaseData", "-1"}}},
      // The block of a header in the first slice reads the rest of its line as its line 1, so
      // the framing text and the rows come one line sooner (they used to be read a line later).
      {"a long header line's rest is the block's first line",
       " FANS" + std::string(295, ' ') +
           "\n AIRWAY  FROM  TO  AIRFLOW  PRESSURE\n (3)\n"
           "    1     1    2      1500.0      4.00\n\n",
       {{"SELECT AirwayID || ':' || Airflow || ':' || Pressure AS x FROM SorvaFanData",
         "1:1.5:4.0"}}},
  });
}

// The lines of the listing read as a 240-character line buffer takes them: slices of 239
// characters, the newline counted, each counted as a line; a row read after a slice is the rest
// of its line.
TEST(ListingLinesTest, SlicesOf239CharactersAndTheRestOfTheLine) {
  const std::string line300(300, 'a');
  const std::string line239(239, 'b');
  const std::string line238(238, 'c');
  const std::string text = line300 + "\n" + line239 + "\n" + line238 + "\n" + line300 + "\nEND";
  ListingLines lines(text);
  ListingLine line;
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text, line300.substr(0, 239));
  EXPECT_FALSE(line.newline);
  EXPECT_EQ(lines.Number(), 1);
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text.size(), 61u);
  EXPECT_TRUE(line.newline);
  EXPECT_EQ(lines.Number(), 2);
  // 239 characters and the newline: the newline alone is the second slice.
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text, line239);
  EXPECT_FALSE(line.newline);
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text, "");
  EXPECT_TRUE(line.newline);
  EXPECT_EQ(line.LengthWithNewline(), 1u);
  // 238 and the newline fit.
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text, line238);
  EXPECT_TRUE(line.newline);
  // A slice, then a whole read: the rest of that line.
  ASSERT_TRUE(lines.NextSlice(line));
  EXPECT_EQ(line.text.size(), 239u);
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line.text, line300.substr(239));
  EXPECT_TRUE(line.newline);
  EXPECT_EQ(lines.Number(), 7);
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line.text, "END");
  EXPECT_FALSE(lines.Next(line));
}

TEST_F(ListingParserTest, CtrlZIsAnOrdinaryCharacterAndCarriageReturnsEndLines) {
  std::string listing = std::string(kBasicData) + "\x1A\n\x1A TIME AT 30 MIN\n" + AirwayState() +
                        " \x1A\n" + Step(60);
  ASSERT_TRUE(Parse(listing).Complete());
  const std::string lf = Phases();
  EXPECT_EQ(lf, "1@1 2@1 3@1 1@2 2@2 3@2");
  // The same listing with CR LF line ends reads the same.
  std::string crlf;
  for (char c : listing) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  db_.Execute("DELETE FROM SorvaPhaseData");
  phases_.Requery();
  ASSERT_TRUE(Parse(crlf).Complete());
  EXPECT_EQ(Phases(), lf);
  EXPECT_EQ(common_.size(), 3u);
}

TEST_F(ListingParserTest, TheCommonDataComeFromTheBasicDataAndTheBlocksAfterIt) {
  const std::string listing =
      std::string(kBasicData) +
      " NETWORK CALCULATION RESULTS\n (1)\n (2)\n (3)\n"
      "    1     1    2  0     250.0     60000.0     2.000\n"
      "    7     7    8  0     250.0     60000.0     2.000\n\n" +
      " FANS\n (1)\n AIRFLOW\n (3)\n    2     2    3      1500.0      4.00\n\n" +
      " CONCENTRATION AND TEMPERATURE PARAMETERS\n (1)\n AIRWAY\n (3)\n"
      "    3     3    9      -10.5    75.00     0.125    3.000   0.1000\n\n" +
      // In quasi-equilibrium the basic data are not read again.
      " QUASI-EQUILIBRIUM\n" + kBasicData;
  run_.airways.clear();  // any airway number goes
  ASSERT_TRUE(Parse(listing).Complete());
  ASSERT_EQ(common_.size(), 3u);
  const CSorvantaData& first = *common_.at(1);
  EXPECT_EQ(first.m_nFrom, 1);
  EXPECT_EQ(first.m_dResistance, 25.0);
  EXPECT_EQ(first.m_dAirflow, 60.0);
  EXPECT_EQ(first.m_dHeadloss, 2.0);
  EXPECT_EQ(first.m_dLength, 1000.0);
  EXPECT_EQ(common_.at(2)->m_dAirflow, 1.5);
  EXPECT_EQ(common_.at(2)->m_nType, 1);
  EXPECT_EQ(common_.at(3)->m_dElevDiff, -10.5);
  EXPECT_EQ(common_.at(3)->m_dRockTemp, 75.0);
  EXPECT_EQ(common_.at(3)->m_dDiffusivity, 0.1);
}

// Mended fault: the common map was not emptied before a parse, so the airways of an earlier,
// larger run stayed in it and were saved with the new run.
TEST_F(ListingParserTest, TheCommonDataHoldOnlyThisListingsAirways) {
  common_[40] = std::make_unique<CSorvantaData>();
  ASSERT_TRUE(ParseListing(kBasicData, run_, tables_, common_, progress_).Complete());
  // The parse reads into the map it is given; the document gives it an empty one.
  EXPECT_EQ(common_.size(), 4u);
  ASSERT_TRUE(Parse(kBasicData).Complete());
  EXPECT_EQ(common_.size(), 3u);
}

TEST_F(ListingParserTest, ProgressNamesTheLinesOfStatementsAndRows) {
  std::vector<int> lines;
  progress_ = [&](int line) { lines.push_back(line); };
  ASSERT_TRUE(Parse(std::string(kBasicData) + " ATTENTION: A\n\n" + Step(30)).Complete());
  // Rows 5 to 7 of the basic data, the statement at 9, the step's rows at 16 to 18.
  EXPECT_EQ(lines, (std::vector<int>{5, 6, 7, 9, 16, 17, 18}));
}

// Mended faults: a listing that stopped part-way, or was no listing at all, was read as far as
// it went and replaced the previous results; and a row naming an airway the run does not have
// was taken.
TEST_F(ListingParserTest, AListingThatStopsPartWayOrNamesOtherAirwaysIsRefused) {
  struct Case {
    const char* name;
    std::string listing;
    ListingParseResult::Problem problem;
    int line;
    std::string text;
  };
  const std::string step = Step(30);
  const Case cases[] = {
      {"rows without their empty line", std::string(kBasicData) + step.substr(0, step.size() - 1),
       ListingParseResult::kEndsInsideBlock, 10, " TEMP. AND CONCENTRA. IN AIRWAYS"},
      {"framing lines", std::string(kBasicData) + " FANS\n (1)\n",
       ListingParseResult::kEndsInsideBlock, 9, " FANS"},
      {"the search for the column header",
       std::string(kBasicData) + " OUTPUT OF THE TEMPERATURE PART\n (1)\n TEMP. AND CONCENTRA.\n",
       ListingParseResult::kEndsInsideBlock, 9, " OUTPUT OF THE TEMPERATURE PART"},
      {"a statement", std::string(kBasicData) + " ATTENTION: A\n LONG LINE\n",
       ListingParseResult::kEndsInsideBlock, 9, " ATTENTION: A"},
      {"a cut last line", std::string(kBasicData) + " TIME AT 3", ListingParseResult::kLastLineCut,
       9, " TIME AT 3"},
      {"a reference without its density", std::string(kBasicData) + " REF.TEMP.(TR): 75.0\n",
       ListingParseResult::kNoDensity, 9, " REF.TEMP.(TR): 75.0"},
      {"an airway the run lacks",
       std::string(kBasicData) + step.substr(0, step.size() - 1) +
           "    4     3    9   50000.0     75.00     76.00    0.1234"
           "  0.010     1.2500\n\n",
       ListingParseResult::kAirwayNotInRun, 17,
       "    4     3    9   50000.0     75.00     76.00    0.1234  0.010     1.2500"},
      {"an airway the run lacks among the basic data",
       "BASIC DATA\n(1)\nPERI.\n(3)\n    1     1    2     50000.0  0   1000.0   100.0      125.0   "
       " "
       " "
       "40.0\n   12     1    2     50000.0  0   1000.0   100.0      125.0    40.0\n\n",
       ListingParseResult::kAirwayNotInRun, 6,
       "   12     1    2     50000.0  0   1000.0   100.0      125.0    40.0"},
      {"no basic data", "NOT A LISTING\nAT ALL\n", ListingParseResult::kNotAListing, 0, ""},
      {"an empty file", "", ListingParseResult::kNotAListing, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListingParseResult result = Parse(c.listing);
    EXPECT_EQ(result.problem, c.problem);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.text, c.text);
  }
  // A blank cut line (a Ctrl-Z the listing's fix-up turned into a blank) ends a listing well.
  EXPECT_TRUE(Parse(std::string(kBasicData) + " ").Complete());
}

// Mended fault: one number that is no number ("nan", "1e999", a value out of its column's range,
// "1X010.0") ended the block's reading without a word: the airways after it were missing, and
// the run said it had completed.
TEST_F(ListingParserTest, ARowWithANumberThatCannotBeReadIsRefusedWithItsLineAndWord) {
  struct Case {
    const char* name;
    std::string listing;  // after the basic data
    int line;
    std::string word;
    ListingNumber why;
  };
  const std::string rowStart =
      " TIME AT 30 MIN\n TEMP. AND CONCENTRA. IN AIRWAYS\n (1)\n"
      " AIRWAY  FROM    TO    AIRFLOW  AVG TEMP  T AT END\n (units)\n";
  const auto state = [&](const std::string& average) {
    return rowStart + "    1     1    2   50000.0     " + average +
           "     76.00    0.1234  0.010     1.2500\n\n";
  };
  const Case cases[] = {
      {"nan", state("nan"), 14, "nan", ListingNumber::kNotANumber},
      {"infinite", state("1e999"), 14, "1e999", ListingNumber::kOutOfRange},
      {"out of the column's range",
       " BASIC DATA\n (1)\n PERI.\n (3)\n    2     2    3     40000.0  1 123456.0    90.0       "
       "80.0    38.0\n\n",
       13, "123456.0", ListingNumber::kOutOfRange},
      {"a letter inside", state("75.0X0"), 14, "75.0X0", ListingNumber::kNotANumber},
      {"an airflow read by its prefix",
       " FANS\n (1)\n AIRFLOW\n (3)\n    1     1    2     1X010.0     -2.50\n\n", 13, "1X010.0",
       ListingNumber::kNotANumber},
      {"a basic data row",
       " BASIC DATA\n (1)\n PERI.\n (3)\n    2     2    3     40000.0  1    nan    90.0       "
       "80.0    38.0\n\n",
       13, "nan", ListingNumber::kNotANumber},
      {"a junction group",
       " PARAMETERS OF AIR IN JUNCTIONS\n (1)\n JUNCTION   TEMP.\n (3)\n"
       "        1    75.00   0.0010   0.000        2    inf   0.0010   0.000\n\n",
       13, "inf", ListingNumber::kNotANumber},
      {"a column missing",
       rowStart + "    1     1    2   50000.0     75.00     76.00    0.1234  0.010\n\n", 14, "",
       ListingNumber::kNoNumber},
      // A row longer than 240 characters (its length the fault, no word).
      {"a long row",
       Step(30) +
           " FUME FRONT IN AIRWAYS\n (1)\n (2)\n FUME\n (4)\n"
           "    1      10.0     1   175.50  0.1000  0.010" +
           std::string(200, ' ') + "\n\n",
       23, "", ListingNumber::kRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListingParseResult result = Parse(std::string(kBasicData) + c.listing);
    ASSERT_EQ(result.problem, ListingParseResult::kUnreadableRow);
    EXPECT_EQ(result.line, c.line);
    EXPECT_TRUE(result.fault.spoilt);
    EXPECT_EQ(result.fault.lengthBad, c.why == ListingNumber::kRead);
    EXPECT_EQ(result.fault.word, c.word);
    EXPECT_EQ(result.fault.why, c.why);
  }
  // A line whose first column holds no number is no row: the block ends (or passes over it) as
  // it always did.
  EXPECT_TRUE(
      Parse(std::string(kBasicData) + rowStart + " ------ END OF THE ROWS ------\n\n").Complete());
}

// Mended fault: a listing cut at a block's end was taken whole: the run stored 0 or 1 of its 12
// time steps and said it had completed.
TEST_F(ListingParserTest, AListingWithoutEveryStepAndAirwayTheRunAskedForIsRefused) {
  run_.maxTimeIndex = 2;
  const std::string opening =
      std::string(kBasicData) + " OUTPUT OF THE TEMPERATURE PART\n (1)\n" + AirwayState();
  // The temperature part's rows: step 0, read after its column header's search.
  ASSERT_TRUE(Parse(opening + Step(30) + Step(60)).Complete());
  const std::string airwayTwoLost = [] {
    std::string step = Step(60);
    const std::size_t at = step.find("    2     2    3");
    return step.erase(at, step.find('\n', at) + 1 - at);
  }();
  // The kernel's statement that it left the steps from an hour on out.
  const auto steadyFrom = [](const std::string& hours) {
    return " *** ATTENTION *** OUTPUT OF LATER STEPS\n OMITTED DUE TO THE STEADY STATE\n (1)\n"
           " ---\n (2)\n ---\n STEADY FROM THE HOUR " +
           hours + "\n\n";
  };
  const std::string omitted = steadyFrom("1.00");
  struct Case {
    const char* name;
    std::string listing;
    ListingParseResult::Problem problem;
    int step;
    int airway;
    std::string text = std::string();  // the line refused, when the problem names one
  };
  // The number of the listing's line that holds the text.
  const auto lineOf = [](const std::string& listing, const std::string& text) {
    const std::size_t at = listing.find(text);
    return static_cast<int>(std::count(listing.begin(), listing.begin() + at, '\n')) + 1;
  };
  const Case cases[] = {
      {"cut after the first step", opening + Step(30), ListingParseResult::kStepMissing, 2, 0},
      {"cut before the steps", opening, ListingParseResult::kStepMissing, 1, 0},
      {"a step lost between", opening + Step(60), ListingParseResult::kStepMissing, 1, 0},
      {"an airway's state lost", opening + Step(30) + airwayTwoLost,
       ListingParseResult::kAirwaysMissing, 2, 2},
      {"an airway's basic data lost",
       " BASIC DATA\n (1)\n PERI.\n (3)\n    1     1    2     50000.0  0   1000.0   100.0      "
       "125.0    40.0\n\n" +
           opening.substr(std::string(kBasicData).size()) + Step(30) + Step(60),
       ListingParseResult::kAirwaysMissing, ListingParseResult::kBasicDataStep, 2},
      // The kernel's own word that it stopped early: the steps it wrote are all there is.
      {"later steps left out", opening + Step(30) + omitted, ListingParseResult::kComplete, 0, 0},
      {"an error report",
       opening + Step(30) +
           " * ERROR * AIRWAY 2: THE AIR TEMPERATURE LEFT THE TABLES\n RUN TERMINATED\n",
       ListingParseResult::kComplete, 0, 0},
      // Mended faults: a listing cut at a step's end was read as complete, the steps it lacked
      // excused by words that were not the kernel's statement that it stopped early.
      {"an unreadable hour, read as 0, passed a cut listing", opening + Step(30) + steadyFrom("XX"),
       ListingParseResult::kUnreadableHour, 0, 0, " STEADY FROM THE HOUR XX"},
      {"a missing hour passed a cut listing", opening + Step(30) + steadyFrom(""),
       ListingParseResult::kUnreadableHour, 0, 0, " STEADY FROM THE HOUR "},
      {"an hour earlier than the cut passed it", opening + Step(30) + steadyFrom("0.50"),
       ListingParseResult::kStepMissing, 2, 0},
      {"hour 0 passed a cut listing", opening + Step(30) + steadyFrom("0.00"),
       ListingParseResult::kStepMissing, 2, 0},
      {"a statement before later steps passed a listing cut after them",
       opening + steadyFrom("0.50") + Step(30), ListingParseResult::kOmittedTooSoon, 1, 0,
       " OMITTED DUE TO THE STEADY STATE"},
      // Mended fault: the statement was refused only before a new time: a time of 0, the
      // temperature part or a repeated step ending at quasi-equilibrium after it were read, their
      // rows doubling a step's.
      {"a statement before a time of 0 doubled the last step's rows",
       opening + Step(30) + omitted + Step(0), ListingParseResult::kOmittedTooSoon, 1, 0,
       " OMITTED DUE TO THE STEADY STATE"},
      {"a statement before the temperature part doubled step 0's rows",
       opening + Step(30) + omitted + " OUTPUT OF THE TEMPERATURE PART\n (1)\n" + AirwayState(),
       ListingParseResult::kOmittedTooSoon, 0, 0, " OMITTED DUE TO THE STEADY STATE"},
      {"a statement before a repeated last step at quasi-equilibrium",
       opening + Step(30) + omitted + Step(30) + " QUASI-EQUILIBRIUM\n",
       ListingParseResult::kOmittedTooSoon, 1, 0, " OMITTED DUE TO THE STEADY STATE"},
      {"TERMINATED in an ordinary line excused the missing steps",
       opening + Step(30) + " FAN 2 TERMINATED ITS START\n", ListingParseResult::kStepMissing, 2,
       0},
      {"an error report before later steps excused the steps after them",
       opening + " * ERROR * AIRWAY 2: A PASSING REPORT\n RUN TERMINATED\n" + Step(30),
       ListingParseResult::kStepMissing, 2, 0},
      {"OMITTED DUE TO further down a statement excused the missing steps",
       opening + Step(30) + " *** ATTENTION *** A NOTE\n ON THE FANS\n" +
           steadyFrom("1.00").substr(steadyFrom("1.00").find(" OMITTED")),
       ListingParseResult::kStepMissing, 2, 0},
      {"a statement without the word HOUR excused the missing steps",
       [&] {
         std::string statement = steadyFrom("1.00");
         statement.replace(statement.find("HOUR"), 4, "TIME");
         return opening + Step(30) + statement;
       }(),
       ListingParseResult::kStepMissing, 2, 0},
      {"the airway to the atmosphere left out",
       [&] {
         std::string listing = opening + Step(30) + Step(60);
         for (std::size_t at; (at = listing.find("    3     3    9")) != std::string::npos;)
           listing.erase(at, listing.find('\n', at) + 1 - at);
         return listing;
       }(),
       ListingParseResult::kComplete, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListingParseResult result = Parse(c.listing);
    EXPECT_EQ(result.problem, c.problem);
    if (c.problem == ListingParseResult::kComplete) continue;
    if (c.problem == ListingParseResult::kUnreadableHour) {
      EXPECT_EQ(result.line, lineOf(c.listing, c.text));
      EXPECT_EQ(result.text, c.text);
      // The hour is the line's last word.
      const std::string words = c.text.substr(0, c.text.find_last_not_of(' ') + 1);
      EXPECT_EQ(result.fault.word, words.substr(words.rfind(' ') + 1));
      continue;
    }
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(result.airway, c.airway);
    if (c.problem == ListingParseResult::kOmittedTooSoon) {
      EXPECT_EQ(result.line, lineOf(c.listing, c.text));
      EXPECT_EQ(result.text, c.text);
    }
    if (c.problem == ListingParseResult::kStepMissing) {
      EXPECT_EQ(result.steps, 2);
    }
  }
}

// Mended fault: a listing the kernel ended early was taken as complete, with nothing to say that
// its results stop before the steps the run asked for.
TEST_F(ListingParserTest, AListingTheKernelEndedEarlySaysWhereItsResultsEnd) {
  run_.maxTimeIndex = 4;
  const std::string opening =
      std::string(kBasicData) + " OUTPUT OF THE TEMPERATURE PART\n (1)\n" + AirwayState();
  struct Case {
    const char* name;
    std::string listing;
    bool early;
    int lastStep;
    int lastTime;
  };
  const Case cases[] = {
      // The last step's rows stand for the hour's step: the results end there.
      {"later steps left out",
       opening + Step(30) + Step(60) +
           " *** ATTENTION *** OUTPUT OF LATER STEPS\n OMITTED DUE TO THE STEADY STATE\n"
           " SETTLED\n ---\n LAST\n ---\n STEADY FROM THE HOUR 1.50\n\n",
       true, 3, 90},
      {"an error report",
       opening + Step(30) +
           " * ERROR * AIRWAY 2: THE AIR LEFT THE TABLES\n"
           " RUN TERMINATED\n",
       true, 1, 30},
      {"every step", opening + Step(30) + Step(60) + Step(90) + Step(120), false, 4, 120},
      {"later steps left out after the last asked for",
       opening + Step(30) + Step(60) + Step(90) + Step(120) +
           " *** ATTENTION *** OUTPUT OF LATER STEPS\n OMITTED DUE TO THE STEADY STATE\n"
           " SETTLED\n ---\n LAST\n ---\n STEADY FROM THE HOUR 2.50\n\n",
       false, 5, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db_.Execute("DELETE FROM SorvaPhaseData");
    phases_.Requery();
    const ListingParseResult result = Parse(c.listing);
    ASSERT_TRUE(result.Complete()) << result.problem << " step " << result.step;
    EXPECT_EQ(result.stoppedEarly, c.early);
    EXPECT_EQ(result.lastStep, c.lastStep);
    EXPECT_EQ(result.lastTime, c.lastTime);
    EXPECT_EQ(result.lastTimeUnits, "MIN");
    // The results hold the steps up to the last, and none after it.
    EXPECT_EQ(Rows("SELECT max([Time Index]) AS x FROM SorvaPhaseData"),
              std::to_string(c.lastStep));
  }
}

// The listing read from a file a piece at a time reads as the same text in memory does, however
// its lines fall across the pieces; a line longer than the longest kept is cut in memory.
TEST_F(ListingParserTest, AListingReadAPieceAtATimeReadsAsTheWholeText) {
  const std::string listing = std::string(kBasicData) + Step(30) + Step(60, 80) + " TIME AT 9";
  ASSERT_EQ(Parse(listing).problem, ListingParseResult::kLastLineCut);
  for (const std::size_t piece : {1u, 2u, 7u, 64u}) {
    SCOPED_TRACE(piece);
    db_.Execute("DELETE FROM SorvaPhaseData");
    phases_.Requery();
    common_.clear();
    std::size_t at = 0;
    const std::string text = listing.substr(0, listing.size() - 10) + "\n";
    const ListingParseResult result = ParseListing(
        [&](char* buffer, std::size_t size) -> std::ptrdiff_t {
          const std::size_t n = std::min({piece, size, text.size() - at});
          text.copy(buffer, n, at);
          at += n;
          return static_cast<std::ptrdiff_t>(n);
        },
        run_, tables_, common_, progress_);
    EXPECT_TRUE(result.Complete()) << result.problem << " at line " << result.line;
    EXPECT_EQ(Phases(), "1@1 2@1 3@1 1@2 2@2 3@2");
    EXPECT_EQ(common_.size(), 3u);
  }
  // The fill stops the reading: the parse is refused where it stood.
  int fills = 0;
  const ListingParseResult stopped = ParseListing(
      [&](char* buffer, std::size_t size) -> std::ptrdiff_t {
        if (++fills > 1) return -1;
        const std::size_t n = std::min<std::size_t>(size, 100);
        listing.copy(buffer, n, 0);
        return static_cast<std::ptrdiff_t>(n);
      },
      run_, tables_, common_, progress_);
  EXPECT_EQ(stopped.problem, ListingParseResult::kStopped);

  std::string longLine(ListingLines::kLongestKeptLine + 5000, 'x');
  longLine += "\nNEXT\n";
  std::size_t at = 0;
  ListingLines lines([&](char* buffer, std::size_t size) -> std::ptrdiff_t {
    const std::size_t n = std::min<std::size_t>(size, longLine.size() - at);
    longLine.copy(buffer, n, at);
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  ListingLine line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line.text.size(), ListingLines::kLongestKeptLine);
  EXPECT_TRUE(line.newline);
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line.text, "NEXT");
  EXPECT_FALSE(lines.Next(line));
  EXPECT_EQ(line.text, "NEXT");  // the last line stays readable at the end
  EXPECT_FALSE(lines.Stopped());
}

}  // namespace
}  // namespace galv::test
