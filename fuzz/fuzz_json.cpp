// Any text read as a JSON document: no crash, no hang, no read past the end;
// what was read is written to a file as one whole document that reads back
// to the same text; the typed accessors on every block either answer or
// raise a run-time error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "SilentServices.h"
#include "core/VbError.h"
#include "files/dialect/clsMVFileJSON.h"

using namespace varnel;

namespace {

// One file per process, in its scratch folder.
const std::filesystem::path& FilePath() {
  static const std::filesystem::path path = fuzz::ScratchFolder::Path() / "written.mvvl";
  return path;
}

void ReadEveryTag(clsMVFileJSON& file, clsMVHashTable& block) {
  static const std::vector<std::string> words{"Off", "On", "Auto"};
  for (const std::string& tag : block.Keys()) {
    try { file.GetFloatFromBlockTag(block, tag, true, "x"); } catch (const VbError&) {}
    try { file.GetIntegerFromBlockTag(block, tag, true); } catch (const VbError&) {}
    try { file.GetStringFromBlockTag(block, tag, true, "x"); } catch (const VbError&) {}
    try { file.GetIndexFromBlockTag(block, tag, words, -1, true, "x", words); } catch (const VbError&) {}
    std::vector<double> floats;
    try { file.GetFloatArrayFromBlockTag(block, tag, floats, 3); } catch (const VbError&) {}
    std::vector<std::string> texts;
    try { file.GetStringArrayFromBlockTag(block, tag, texts, 3); } catch (const VbError&) {}
    std::vector<int16_t> codes;
    try { file.GetIndexArrayFromBlockTag(block, tag, words, codes, 3); } catch (const VbError&) {}
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InstallSilentServices();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  clsMVFileJSON file;
  file.ParseDocument(text);
  const std::string written = file.SerializeValue(file.Parsed);

  // The file as the program writes it reads back to the same document.
  if (!file.WriteFile(FilePath())) __builtin_trap();
  clsMVFileJSON again;
  again.ReadFile(FilePath());
  if (!again.GetParserErrors().empty() || again.DocumentBreak()) __builtin_trap();
  if (again.SerializeValue(again.Parsed) != written) __builtin_trap();

  if (const clsMVHashTable* root = file.Parsed.TableIf()) {
    for (const auto& member : root->Members()) {
      if (clsMVHashTable* block = member.value.TableIf()) ReadEveryTag(file, *block);
    }
  }
  return 0;
}
