#include "files/ImportFixture.h"

#include <fstream>
#include <sstream>

#include "core/modMVAllData.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel::test {
namespace {

bool IsHeader(const std::string& line, std::string_view block) {
  return line == "[" + std::string(block) + "]";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void Apply(std::vector<std::string>& lines, const TagEdit& edit) {
  size_t begin = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsHeader(lines[i], edit.block)) begin = i;
  }
  ASSERT_LT(begin, lines.size()) << "no block " << edit.block;
  size_t end = begin + 1;
  while (end < lines.size() && !(lines[end].size() > 0 && lines[end][0] == '[')) ++end;
  if (edit.key.empty()) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(begin),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    return;
  }
  for (size_t i = begin + 1; i < end; ++i) {
    if (lines[i].rfind(edit.key + "=", 0) != 0) continue;
    if (edit.value) {
      lines[i] = edit.key + "=" + *edit.value;
    } else {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
  ASSERT_TRUE(edit.value.has_value()) << "no key " << edit.key << " to remove";
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(begin + 1), edit.key + "=" + *edit.value);
}

}  // namespace

std::filesystem::path ImportFixturePath(std::string_view name) {
  return std::filesystem::path(VARNEL_TEST_DATA_DIR) / "files" / "import" / name;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TagEdit Set(std::string block, std::string key, std::string value) {
  return {std::move(block), std::move(key), std::move(value)};
}
TagEdit Remove(std::string block, std::string key) {
  return {std::move(block), std::move(key), std::nullopt};
}
TagEdit RemoveBlock(std::string block) { return {std::move(block), "", std::nullopt}; }

std::string Edited(std::string text, const std::vector<TagEdit>& edits) {
  std::vector<std::string> lines = Lines(text);
  for (const TagEdit& edit : edits) Apply(lines, edit);
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string ProjectDocument(ProjectObjects& p) {
  clsMVFileJSON file;
  p.units->WriteFileBlock(file);
  p.waterProperties->WriteFileBlock(file);
  p.hull->WriteFileBlock(file);
  p.appendage->WriteFileBlock(file);
  p.environment->WriteFileBlock(file);
  p.ittc78Expansion->WriteFileBlock(file);
  p.resistance->WriteFileBlock(file);
  p.propulsion->WriteFileBlock(file);
  p.propeller->WriteFileBlock(file);
  p.propellerSeries->WriteFileBlock(file);
  p.propellerSizing->WriteFileBlock(file);
  p.speedPerformance->WriteFileBlock(file);
  return file.SerializeValue(file.Parsed);
}

ProjectObjects NewImportSet() {
  ProjectObjects set = MakeProjectObjects();
  set.appendage->LetStabilizerDynamicMultiplier(1.0);
  set.propeller->LetBladeCount(4);
  set.speedPerformance->LetCount(1);
  return set;
}

void ImportTest::SetUp() {
  SetGlobalConstants();
  SetTaskSortMode(2);
}

std::filesystem::path ImportTest::WriteFile(const std::string& text, const std::string& name) {
  const std::filesystem::path path = dir.path() / name;
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

ImportReport ImportTest::ImportLegacy(const std::vector<TagEdit>& edits) {
  const std::filesystem::path path =
      WriteFile(Edited(ReadText(ImportFixturePath("CoastalPatrol.vl5")), edits));
  return ImportFileIntoNewSet(path, ImportFileKind::LegacyProject, set, tasks);
}

ImportReport ImportTest::ImportModel(const std::vector<TagEdit>& edits) {
  const std::filesystem::path path =
      WriteFile(Edited(ReadText(ImportFixturePath("TowingTankModel.mdl")), edits), "model.mdl");
  return ImportFileIntoNewSet(path, ImportFileKind::LegacyModel, set, tasks);
}

ImportReport ImportTest::ImportOstrana(const std::vector<TagEdit>& edits) {
  const std::filesystem::path path =
      WriteFile(Edited(ReadText(ImportFixturePath("HarbourTug.mvf")), edits), "tug.mvf");
  return ImportFileIntoNewSet(path, ImportFileKind::Ostrana, set, tasks);
}

}  // namespace varnel::test
