// Any text read as a block/tag file: no crash, no hang, no read past the
// end; the reading accessors either answer or raise a run-time error; a
// block written back is read back line for line, and the other blocks of
// the file stay as they were; a file in UTF-16 or UTF-32 is not replaced.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "SilentServices.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "core/VbError.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/clsMVFileINI.h"

using namespace varnel;

namespace {

// One file per process, in its scratch folder.
const std::filesystem::path& FilePath() {
  static const std::filesystem::path path = fuzz::ScratchFolder::Path() / "input.vl5";
  return path;
}

void ReadEveryTag(const clsMVFileINI& ini) {
  static const std::vector<std::string> words{"Off", "On", "Auto"};
  bool error = false;
  std::string errorText;
  for (const char* tag : {"A", "Speed", "x", ""}) {
    try { ini.GetIndexFromBlockTag(tag, words, error, errorText); } catch (const VbError&) {}
    try { ini.GetStringFromBlockTag(tag, error, errorText); } catch (const VbError&) {}
    try { ini.GetFloatFromBlockTag(tag, error, errorText); } catch (const VbError&) {}
    try { ini.GetIntegerFromBlockTag(tag, error, errorText); } catch (const VbError&) {}
    try { ini.GetMultiStringFromBlockTag(tag, error, errorText); } catch (const VbError&) {}
    std::vector<std::string> texts;
    try { ini.GetStringArrayFromBlockTag(tag, texts, "|", error, errorText); } catch (const VbError&) {}
    std::vector<double> floats;
    try { ini.GetFloatArrayFromBlockTag(tag, floats, error, errorText); } catch (const VbError&) {}
    std::vector<int16_t> integers;
    try { ini.GetIntegerArrayFromBlockTag(tag, integers, error, errorText); } catch (const VbError&) {}
    // A number field holds a finite number, or 0 with the reason.
    std::vector<FieldNumber> fields;
    try { ini.GetFieldArrayFromBlockTag(tag, fields, 10, error, errorText); } catch (const VbError&) {}
    fields.push_back(ini.GetFieldFromBlockTag(tag, error, errorText));
    fields.push_back(ini.GetWholeFieldFromBlockTag(tag, -1, 6, error, errorText));
    for (const FieldNumber& field : fields) {
      if (!std::isfinite(field.value) || (!field.Held() && field.value != 0)) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InstallSilentServices();
  const std::filesystem::path& path = FilePath();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!WriteFileAtomically(path, input)) {
    return 0;
  }

  clsMVFileINI ini;
  ini.ReadBlock("A", path);
  const std::vector<std::string> otherBlock = ini.BlockLines();
  ini.ReadBlock("B", path);
  ReadEveryTag(ini);

  // Every line of block B becomes the value of a tag of the new block B.
  const std::vector<std::string> lines = ini.BlockLines();
  bool error = false;
  std::string errorText;
  ini.ResetArrayIndex();
  for (const std::string& line : lines) ini.SetStringToBlockTag("T", line, error, errorText);
  const std::vector<std::string> written = ini.BlockLines();
  // A file that reads as UTF-16 or UTF-32, or one with text that no reading
  // makes a block/tag file, is not replaced: what it holds would be lost.
  const std::string asText = FileTextToUtf8(input);
  const bool notBlockTag = asText.find_first_not_of(" \t\r\n") != std::string::npos &&
                           !HasTextStructure(asText, TextStructure::BlockTag);
  if (!WideTextEncoding(input, TextStructure::BlockTag).empty() || notBlockTag) {
    if (ini.WriteBlock("B", path) != 0) __builtin_trap();
    std::string kept;
    if (!ReadWholeFile(path, kept, size) || kept != input) __builtin_trap();
    return 0;
  }
  if (ini.WriteBlock("B", path) != 1) __builtin_trap();

  // A file read as UTF-8 is written in the code page: its characters beyond
  // the code page come back as "?", and the file may read back either way;
  // its lines stay lines.
  const bool utf8 = DecideFileText(input).utf8;
  const auto same = [&](const std::vector<std::string>& read, const std::vector<std::string>& expected) {
    return utf8 ? read.size() == expected.size() : read == expected;
  };
  ini.ReadBlock("B", path);
  if (!same(ini.BlockLines(), written)) __builtin_trap();
  ini.ReadBlock("A", path);
  if (!same(ini.BlockLines(), otherBlock)) __builtin_trap();
  return 0;
}
