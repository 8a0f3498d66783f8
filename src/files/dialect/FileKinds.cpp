#include "files/dialect/FileKinds.h"

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/Utf8.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

std::string Grouped(std::uintmax_t number) { return FormatNumber(static_cast<double>(number), "#,##0"); }

}  // namespace

std::string TextLengthInWords(std::string_view text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++characters) NextCodePoint(text, i);
  return "a text of " + Grouped(characters) + (characters == 1 ? " character" : " characters");
}

std::string ListLengthInWords(size_t values) {
  return "a list of " + Grouped(values) + (values == 1 ? " value" : " values");
}

std::string FileTooLargeToWriteText(std::uintmax_t size, const FileKind& kind, const WrittenValue& value) {
  std::string text = "The file would be " + Grouped(size) + " bytes long; " + KindBoundText(kind.name, kind.largest);
  if (!value.name.empty()) text += " Its largest value, " + value.name + ", is " + value.length + ".";
  return text;
}

std::string FileTooFullToWriteText(const FileKind& kind, const WrittenValue& value) {
  const bool vowel = !kind.name.empty() && std::string_view("aeiou").find(kind.name.front()) != std::string_view::npos;
  std::string text = "The file would hold more values than can be read back as " + std::string(vowel ? "an " : "a ") +
                     std::string(kind.name) + ".";
  if (!value.name.empty()) text += " Its largest value, " + value.name + ", is " + value.length + ".";
  return text;
}

bool WriteFileOfKind(const std::filesystem::path& path, std::string_view bytes, const FileKind& kind,
                     const std::function<WrittenValue()>& largestValue) {
  if (bytes.size() > kind.largest) {
    NoteFileWriteFailure(FileWriteProblem::TooLargeToRead,
                         FileTooLargeToWriteText(bytes.size(), kind, largestValue ? largestValue() : WrittenValue{}));
    return false;
  }
  return WriteFileAtomically(path, bytes);
}

}  // namespace varnel
