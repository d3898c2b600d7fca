#pragma once
// A fresh model file in a temporary folder, with a scripted host that records every message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

class SchemaTest : public ::testing::Test {
 protected:
  SchemaTest();

  // Closes the file and opens it again on a new connection: what follows reads the file.
  void Reopen(bool readOnly = false);
  // The names of the file's own tables (not the engine's), sorted.
  std::vector<std::string> TableNames();
  // The names of a table's columns in order, as the file holds them.
  std::vector<std::string> ColumnNames(const std::string& table);
  // A single value read with plain SQL ("NULL" for a null, empty when there is no row).
  std::string Scalar(const std::string& sql);
  // The texts of the messages shown so far.
  std::vector<std::string> MessageTexts() const;

  ScriptedHost host_;
  TempDir dir_;
  std::filesystem::path file_;
  CDaoDatabase db_;
};

}  // namespace galv::test
