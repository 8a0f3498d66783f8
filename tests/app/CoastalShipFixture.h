// The main window tests' coastal ship (tests/data/app), and copies of its
// project file with some of its text changed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace varnel::test {

inline const std::string kCoastalShipFixture =
    std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

using TextChanges = std::vector<std::pair<std::string, std::string>>;

// The fixture's text with each pair's first text replaced by its second,
// written to `path` (a fatal failure when a text is not found).
inline void WriteFixtureWith(const std::string& path, const TextChanges& changes) {
  std::ifstream in(kCoastalShipFixture, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace varnel::test
