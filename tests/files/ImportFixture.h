// The import fixtures (tests/data/files/import) and the variants the tests
// make of them: a key set to a value, a key removed, a block removed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/modFileImport.h"
#include "model/ProjectObjects.h"
#include "model/TaskList.h"
#include "support/TestServices.h"

namespace varnel::test {

std::filesystem::path ImportFixturePath(std::string_view name);
std::string ReadText(const std::filesystem::path& path);

// One change of a block/tag text: `value` set on `key` of `block` (the line
// added at the block's end when missing); no value removes the key; no key
// removes the whole block.
struct TagEdit {
  std::string block;
  std::string key;
  std::optional<std::string> value;
};
TagEdit Set(std::string block, std::string key, std::string value);
TagEdit Remove(std::string block, std::string key);
TagEdit RemoveBlock(std::string block);

std::string Edited(std::string text, const std::vector<TagEdit>& edits);

// The set's data blocks as one project document (to compare two sets or
// to see that a set did not change).
std::string ProjectDocument(ProjectObjects& p);

// A new linked set as the shell makes it for an import, with one speed.
ProjectObjects NewImportSet();

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Writes `text` as a file of the temporary folder named `name`.
  std::filesystem::path WriteFile(const std::string& text, const std::string& name = "import.vl5");
  // The fixture with the edits, written and imported into `set`/`tasks`.
  ImportReport ImportLegacy(const std::vector<TagEdit>& edits = {});
  ImportReport ImportModel(const std::vector<TagEdit>& edits = {});
  ImportReport ImportOstrana(const std::vector<TagEdit>& edits = {});

  ScopedTestServices services;
  TempDir dir;
  ProjectObjects set = NewImportSet();
  TaskListData tasks;
};

}  // namespace varnel::test
