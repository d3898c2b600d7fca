// The fire run's fans as the model document reads them: by the airway's junctions, converted
// into the model's units.
#include <gtest/gtest.h>

#include "fire/sorva_fan_data_set.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

// Looks fans up by the ordered pair of their airway's junctions and checks the number and the
// texts that come back. The setup stores two fans on the same two junctions, one per direction,
// before the recordset opens. Each case then asks for the pressure and for both formatted values,
// in units 0 (as stored) or 1 (metric).
class SorvaFanDataSetTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    db_.Execute(
        "INSERT INTO SorvaFanData (AirwayID, [From], [To], Airflow, Pressure) VALUES "
        "(1, 1, 2, 150, 4.0), (2, 2, 1, 80, 1.5)");
    fans_.Open();
  }
  CSorvaFanDataSet fans_{&db_};
};

TEST_F(SorvaFanDataSetTest, AFansValuesByItsJunctionsInEitherUnitSystem) {
  struct Case {
    const char* name;
    int from, to, units;
    bool found;
    double pressure;
    const char* pressureText;
    const char* airflowText;
  };
  // Metric figures follow from the first row: 4.0 * 0.249 = 0.996 and 150 * 0.472 = 70.80.
  const Case cases[] = {
      {"imperial, as stored", 1, 2, 0, true, 4.0, "4.000", "150.00"},
      {"metric: kPa to 3 places, m3/s", 1, 2, 1, true, 0.996, "0.996", "70.80"},
      {"the other direction is another airway", 2, 1, 0, true, 1.5, "1.500", "80.00"},
      {"no fan there", 1, 3, 1, false, -7.0, "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No stored fan has -7.0, so the last case shows that a failed lookup leaves the caller's
    // value alone.
    double pressure = -7.0;
    EXPECT_EQ(fans_.GetPressure(c.from, c.to, pressure, c.units), c.found);
    EXPECT_DOUBLE_EQ(pressure, c.pressure);
    std::string pressureText = "-", airflowText = "-";
    EXPECT_EQ(fans_.FormatFanValues(c.from, c.to, c.units, pressureText, airflowText), c.found);
    EXPECT_EQ(pressureText, c.pressureText);
    EXPECT_EQ(airflowText, c.airflowText);
  }
}

}  // namespace
}  // namespace galv::test
