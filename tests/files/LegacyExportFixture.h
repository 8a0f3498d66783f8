// The exported coastal ship: the sample project read block by block and
// calculated, so that [Results] holds real values; each test changes only
// what it needs on its own set and reads the exported file back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/modFileExport.h"
#include "model/ProjectObjects.h"
#include "support/TestServices.h"

namespace varnel::test {

// The blocks of a legacy file in order, each with its lines (key, value).
struct LegacyFile {
  struct Block {
    std::string name;
    std::vector<std::pair<std::string, std::string>> tags;
  };
  std::vector<Block> blocks;

  std::vector<std::string> BlockNames() const;
  const Block* Find(std::string_view block) const;
  std::optional<std::string> Value(std::string_view block, std::string_view key) const;
  size_t TagCount(std::string_view block) const;
  // The values of a comma list.
  std::vector<double> Numbers(std::string_view block, std::string_view key) const;
};

LegacyFile ReadLegacyFile(const std::filesystem::path& path);
std::string FileBytes(const std::filesystem::path& path);
// The names in a folder (to see that no temporary file is left).
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// A calculated copy of the sample.
ProjectObjects LoadCalculatedSample();

inline const ProgramVersionNumbers kTestVersion{2, 1, 7};

// The blocks of a complete export with their tag counts.
inline const std::vector<std::pair<std::string, size_t>> kSampleBlocks{
    {"Varnel", 4},     {"Units", 25},     {"Condition", 2},  {"Hull", 46},
    {"Appendages", 58}, {"Wind", 13},     {"Seas", 2},       {"Channel", 4},
    {"Resistance", 32}, {"Other", 2},     {"System", 37},    {"Speeds", 1},
    {"Results", 37},   {"BladeScan", 0},  {"BargeTrain", 0}, {"OptSystem", 11},
    {"TaskList", 1}};

class LegacyExportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Exports `p` to `path` (the default file in the temporary folder).
  int32_t Export(const std::filesystem::path& path = {});
  LegacyFile Exported() const { return ReadLegacyFile(file); }

  ScopedTestServices services;
  TempDir dir;
  std::filesystem::path file;
  ProjectObjects p;
  TaskListData tasks;  // none unless a test adds some
};

}  // namespace varnel::test
