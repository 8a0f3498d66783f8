// The long report's "Prediction results [System]" table as its CSV holds it,
// and the cells of one speed's row there: for tests that read what the
// report shows of the propulsion results.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Cp1252.h"

namespace varnel::test {

// The text of the "Prediction results [System]" table of the CSV file at
// `path`.
inline std::string ReportSystemTableIn(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::string csv = Cp1252ToUtf8(bytes);
  const size_t from = csv.find("Prediction results [System]");
  EXPECT_NE(from, std::string::npos) << csv;
  if (from == std::string::npos) return "";
  return csv.substr(from, csv.find("Prediction results [Propulsor]") - from);
}

// The cells of the first row of the speed shown as `speed` in such a
// table: SPEED, PETOTAL, WFT, THD, EFFR, RPMENG, PBPROP and, with an
// engine, FUEL and LOADENG.
inline std::vector<std::string> ReportSpeedRow(const std::string& table, const std::string& speed) {
  for (const std::string& first : {"\"" + speed + "\",", "\"+ " + speed + " +\","}) {
    const size_t at = table.find("\n" + first);
    if (at == std::string::npos) continue;
    const std::string line = table.substr(at + 2, table.find('\n', at + 1) - at - 2);
    std::vector<std::string> cells;
    size_t start = 0, end = 0;
    while ((end = line.find("\",\"", start)) != std::string::npos) {
      cells.push_back(line.substr(start, end - start));
      start = end + 3;
    }
    cells.push_back(line.substr(start, line.rfind('"') - start));
    return cells;
  }
  ADD_FAILURE() << "no row of " << speed << " in\n" << table;
  return {};
}

}  // namespace varnel::test
