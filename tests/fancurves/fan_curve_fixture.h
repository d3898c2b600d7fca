#pragma once
// A fan-curve database (the header table and point tables) for the tests of the fan-curve
// tables, with the scripted host that records messages.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "fantables/fan_curve_point_table.h"
#include "document/schema/model_tables.h"
#include "platform/dao/dao.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_text.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

class FanCurveTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Create(dir_ / "curves.fdb");
    ASSERT_TRUE(CreateFanCurveDataTable(db_));
  }

  // Creates the point table of that name and fills it with (quantity, pressure, efficiency)
  // points, in the order given.
  void MakePointTable(const std::string& name,
                      std::initializer_list<std::array<double, 3>> points) {
    ASSERT_TRUE(CreateFanCurvePointTable(db_, name));
    for (const std::array<double, 3>& point : points)
      db_.Execute("INSERT INTO " + QuoteIdentifier(name) +
                  " (Quantity, Pressure, Efficiency, Description) "
                  "VALUES (" +
                  FormatRoundTrip(point[0]) + ", " + FormatRoundTrip(point[1]) + ", " +
                  FormatRoundTrip(point[2]) + ", 'q" + FormatRoundTrip(point[0]) + "')");
  }

  std::string Scalar(const std::string& sql) { return QueryText(db_, sql); }

  TempDir dir_;
  ScriptedHost host_;
  CDaoDatabase db_;
};

}  // namespace galv::test
