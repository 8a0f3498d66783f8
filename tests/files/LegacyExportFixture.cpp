#include "LegacyExportFixture.h"

#include <algorithm>
#include <cstdlib>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/Cp1252.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVResistance.h"
#include "support/ProjectFixture.h"

namespace varnel::test {

std::vector<std::string> LegacyFile::BlockNames() const {
  std::vector<std::string> names;
  for (const Block& block : blocks) names.push_back(block.name);
  return names;
}

const LegacyFile::Block* LegacyFile::Find(std::string_view block) const {
  for (const Block& b : blocks) {
    if (b.name == block) return &b;
  }
  return nullptr;
}

std::optional<std::string> LegacyFile::Value(std::string_view block, std::string_view key) const {
  const Block* b = Find(block);
  if (!b) return std::nullopt;
  for (const auto& [k, v] : b->tags) {
    if (k == key) return v;
  }
  return std::nullopt;
}

size_t LegacyFile::TagCount(std::string_view block) const {
  const Block* b = Find(block);
  return b ? b->tags.size() : 0;
}

std::vector<double> LegacyFile::Numbers(std::string_view block, std::string_view key) const {
  std::vector<double> numbers;
  const std::string text = Value(block, key).value_or("");
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    numbers.push_back(std::strtod(text.substr(start, comma - start).c_str(), nullptr));
    start = comma + 1;
  }
  return numbers;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::string bytes;
  ReadWholeFile(path, bytes, SIZE_MAX);
  return bytes;
}

LegacyFile ReadLegacyFile(const std::filesystem::path& path) {
  LegacyFile file;
  const std::string text = Cp1252ToUtf8(FileBytes(path));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      file.blocks.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!file.blocks.empty()) {
      const size_t equals = line.find('=');
      file.blocks.back().tags.emplace_back(
          line.substr(0, equals), equals == std::string::npos ? "" : line.substr(equals + 1));
    }
  }
  return file;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ProjectObjects LoadCalculatedSample() {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  EXPECT_TRUE(ReadProjectBlocks(p, CoastalShipPath()));
  p.ClearErrorStacks();
  SetCalcTask("Resistance prediction");
  EXPECT_EQ(BuildResistancePrediction(p), 1) << GetCalcErrorMessage();
  p.ClearErrorStacks();
  // The sample holds no propulsion block: the coastal ship's gearbox.
  p.propulsion->LetGearRatio(4);
  p.propulsion->LetFixedEngineRPM(1600);
  return p;
}

void LegacyExportTest::SetUp() {
  file = dir.path() / "CoastalShip.vl5";
  p = LoadCalculatedSample();
}

int32_t LegacyExportTest::Export(const std::filesystem::path& path) {
  return ExportLegacyVL5File(path.empty() ? file : path, p, tasks, kTestVersion);
}

}  // namespace varnel::test
