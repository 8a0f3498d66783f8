// Reads the blocks of a project file into an object set, block by block, as
// the prediction tests need them (project, units, water, hull, appendages,
// environment, ITTC-78 expansion, resistance settings and speed points).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "files/dialect/clsMVFileJSON.h"
#include "model/ProjectObjects.h"

namespace varnel::test {

inline ::testing::AssertionResult ReadProjectBlocks(ProjectObjects& p,
                                                    const std::filesystem::path& path) {
  clsMVFileJSON file;
  file.ReadFile(path);
  if (file.ErrorsFound()) return ::testing::AssertionFailure() << file.GetParserErrors();
  const struct {
    const char* block;
    int32_t result;
  } reads[] = {
      {"Project", p.project->ReadFileBlock(file)},
      {"Units", p.units->ReadFileBlock(file)},
      {"WaterProperties", p.waterProperties->ReadFileBlock(file)},
      {"Hull", p.hull->ReadFileBlock(file)},
      {"Appendage", p.appendage->ReadFileBlock(file)},
      {"Environment", p.environment->ReadFileBlock(file)},
      {"ITTC78Expansion", p.ittc78Expansion->ReadFileBlock(file)},
      {"Resistance", p.resistance->ReadFileBlock(file)},
      {"SpeedPerformance", p.speedPerformance->ReadFileBlock(file, nullptr, 0)},
  };
  for (const auto& read : reads) {
    if (read.result != 1) return ::testing::AssertionFailure() << "reading " << read.block;
  }
  if (file.ErrorsFound()) return ::testing::AssertionFailure() << file.GetParserErrors();
  return ::testing::AssertionSuccess();
}

// The coastal ship of the prediction tests (tests/data/prediction/README.md).
inline std::filesystem::path CoastalShipPath() {
  return std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction" / "CoastalShip.mvvl";
}

}  // namespace varnel::test
