#include "files/dialect/clsMVFileJSON.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "core/FileRead.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FieldNumber.h"
#include "files/dialect/JsonBounds.h"

namespace varnel {
namespace {

// The stored value as a number: texts by their leading number with "." as
// the point, a boolean as -1 or 0, the empty value as 0.
double ToDouble(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Empty: return 0;
    case JsonValue::Kind::Boolean: return v.AsBoolean() ? -1 : 0;
    case JsonValue::Kind::Whole16: return v.AsWhole16();
    case JsonValue::Kind::Whole32: return v.AsWhole32();
    case JsonValue::Kind::Real: return v.AsReal();
    case JsonValue::Kind::Text: return LeadingNumber(v.AsText());
    case JsonValue::Kind::Null: RaiseError(kErrInvalidUseOfNull);
    default: RaiseError(kErrTypeMismatch);
  }
}

int16_t ToInteger(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Whole16: return v.AsWhole16();
    case JsonValue::Kind::Whole32: return CheckedInt16(static_cast<int64_t>(v.AsWhole32()));
    default: return CheckedInt16(ToDouble(v));
  }
}

std::string ToText(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Empty: return {};
    case JsonValue::Kind::Boolean: return v.AsBoolean() ? "True" : "False";
    case JsonValue::Kind::Whole16: return WholeText(v.AsWhole16());
    case JsonValue::Kind::Whole32: return WholeText(v.AsWhole32());
    case JsonValue::Kind::Real: return RealText(v.AsReal());
    case JsonValue::Kind::Text: return v.AsText();
    case JsonValue::Kind::Null: RaiseError(kErrInvalidUseOfNull);
    default: RaiseError(kErrTypeMismatch);
  }
}

// The position of the text among the words, any letter case; the first or
// the last equal word; 0 when none is equal.
int16_t WordIndex(const std::string& text, std::span<const std::string> words, bool lastWins) {
  const int32_t index = FindWordIndex(text, words, lastWins);
  return index < 0 ? int16_t{0} : CheckedInt16(int64_t{index});
}

const std::string& WordAt(std::span<const std::string> words, int16_t index) {
  if (index < 0 || static_cast<size_t>(index) >= words.size()) RaiseError(kErrSubscriptOutOfRange);
  return words[static_cast<size_t>(index)];
}

int16_t CountOf(size_t n) { return CheckedInt16(static_cast<int64_t>(n)); }

bool IsSingleValue(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
    case JsonValue::Kind::List:
    case JsonValue::Kind::Table: return false;
    default: return true;
  }
}

// What the file holds, in a wrong-type line.
std::string_view KindWordOf(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "true or false";
    case JsonValue::Kind::Text: return "text";
    case JsonValue::Kind::List: return "list";
    case JsonValue::Kind::Table: return "table";
    default: return "number";
  }
}

// The converted elements of a stored list into `out`, and their number; a
// missing or empty list gives one default element and 0. An element that is
// not one value (a list, a table, a null) reads as the default.
template <class T, class Convert>
int16_t ReadList(const JsonList* list, std::vector<T>& out, Convert convert) {
  if (!list || list->empty()) {
    out.assign(1, T{});
    return 0;
  }
  const int16_t n = CountOf(list->size());
  std::vector<T> read;
  read.reserve(list->size());
  for (const JsonValue& v : *list) read.push_back(IsSingleValue(v) ? convert(v) : T{});
  out = std::move(read);
  return n;
}

template <class Range, class Make>
JsonValue MakeList(const Range& values, Make make) {
  auto list = std::make_shared<JsonList>();
  list->reserve(std::size(values));
  for (const auto& v : values) list->push_back(make(v));
  return JsonValue(std::move(list));
}

}  // namespace

clsMVFileJSON::clsMVFileJSON() : Parsed(JsonValue::MakeTable()) {}

JsonTablePtr clsMVFileJSON::ParsedTable() const { return Parsed.AsTable(); }

std::string clsMVFileJSON::ClearParserErrors() {
  errors_.clear();
  return {};
}

void clsMVFileJSON::AddError(std::string_view message) {
  if (!errors_.empty()) errors_ += "\r\n";
  errors_ += message;
}

void clsMVFileJSON::ResetParsed() {
  Parsed = JsonValue::MakeTable();
  rootBefore_.clear();
  rootAfter_.clear();
  dropped_.clear();
  droppedCount_ = 0;
}

void clsMVFileJSON::ReadFile(const std::filesystem::path& path) {
  std::string bytes;
  lastRead_ = ReadWholeFile(path, bytes, kind_.largest, DocumentStartAccepted);
  switch (lastRead_.fault) {
    case FileReadFault::None:
      if (!bytes.empty()) {
        ParseDocument(bytes);
        NameWideText(bytes);
      }
      return;
    case FileReadFault::StartRefused:
      // The start alone shows where the document fails to begin.
      ParseDocument(bytes);
      NameWideText(bytes);
      return;
    case FileReadFault::NotAFile:
      return;
    case FileReadFault::CannotOpen: {
      std::error_code ec;
      if (std::filesystem::is_regular_file(path, ec)) AddError("Parsing file " + path.string());
      return;
    }
    case FileReadFault::TooLarge:
      AddError(FileTooLargeText(lastRead_.size, kind_.name, kind_.largest));
      return;
    case FileReadFault::CannotRead:
      AddError("Parsing file " + path.string());
      return;
  }
}

void clsMVFileJSON::NameWideText(std::string_view bytes) {
  wideText_.clear();
  if (errors_.empty() && !break_) return;
  wideText_ = WideTextSentence(bytes, kind_.name, TextStructure::Json);
  if (!wideText_.empty()) AddError(wideText_);
}

bool clsMVFileJSON::WriteFile(const std::filesystem::path& path) {
  try {
    if (!JsonWithinReadBounds(Parsed)) {
      // The bytes would pass, what they hold would not: refused as well.
      NoteFileWriteFailure(FileWriteProblem::TooLargeToRead, FileTooFullToWriteText(kind_, LargestValue()));
    } else if (WriteFileOfKind(path, FileBytes(Parsed), kind_, [&] { return LargestValue(); })) {
      return true;
    }
  } catch (...) {
    // A document too deep to write (a table that holds itself): not written.
  }
  AddError("Writing file to " + path.string());
  return false;
}

WrittenValue clsMVFileJSON::LargestValue() const {
  WrittenValue largest;
  size_t largestBytes = 0;
  std::string name;
  const std::function<void(const JsonValue&)> visit = [&](const JsonValue& value) {
    const JsonTablePtr table = value.IsTable() ? value.AsTable() : nullptr;
    if (!table) return;
    for (const clsMVHashTable::Member& member : table->Members()) {
      const size_t nameLength = name.size();
      name += (name.empty() ? "" : " > ") + member.key;
      if (member.value.IsTable()) {
        visit(member.value);
      } else if (const size_t bytes = SerializeValue(member.value).size(); bytes > largestBytes) {
        largestBytes = bytes;
        largest.name = name;
        const std::string* text = member.value.TextIf();
        largest.length = member.value.IsList() ? ListLengthInWords(member.value.AsList()->size())
                         : text                ? TextLengthInWords(*text)
                                               : "a value of " + WholeText(static_cast<long>(bytes)) + " bytes";
      }
      name.resize(nameLength);
    }
  };
  visit(Parsed);
  return largest;
}

// --- Accessors ---------------------------------------------------------------------

void clsMVFileJSON::AddMissingTag(std::string_view tag, std::string_view kindWord, bool found) {
  if (hideError_) return;
  std::string line = group_;
  line += " \"";
  line += tag;
  line += "\" [";
  line += kindWord;
  line += ']';
  if (found) line += " (found)";
  AddError(line);
}

void clsMVFileJSON::CheckNumberText(const JsonValue& value, std::string_view tag,
                                    std::string_view kindWord) {
  const std::string* text = value.TextIf();
  if (!text || ReadsAsNumber(*text)) return;
  AddUnreadableValue(tag, kindWord, "not a number", *text);
}

bool clsMVFileJSON::CheckSingleValue(const JsonValue& value, std::string_view tag,
                                     std::string_view kindWord) {
  if (IsSingleValue(value)) return true;
  AddUnreadableValue(tag, kindWord, "wrong type", KindWordOf(value));
  return false;
}

void clsMVFileJSON::AddUnreadableValue(std::string_view tag, std::string_view kindWord,
                                       std::string_view reason, std::string_view text) {
  AddError(UnreadableValueLine(group_, tag, kindWord, reason, text));
}

void clsMVFileJSON::StoreValue(clsMVHashTable& block, std::string_view tag, JsonValue value,
                               bool add, std::string_view kindWord) {
  if (JsonValue* stored = block.Find(tag)) {
    *stored = std::move(value);
  } else if (add) {
    block.Add(tag, std::move(value));
  } else {
    AddMissingTag(tag, kindWord, false);
  }
}

std::string clsMVFileJSON::GetStringFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                                 bool convert, std::string_view alternativeTag) {
  std::string text;
  if (const JsonValue* v = block.Find(tag)) {
    if (CheckSingleValue(*v, tag, "String")) text = ToText(*v);
  } else {
    const JsonValue* alternative = block.Find(alternativeTag);
    if (alternative && CheckSingleValue(*alternative, alternativeTag, "String")) text = ToText(*alternative);
    AddMissingTag(tag, "String", alternative != nullptr);
  }
  return convert ? ConvertUnicodeEscapes(text) : text;
}

void clsMVFileJSON::SetStringToBlockTag(clsMVHashTable& block, std::string_view tag,
                                        std::string_view value, bool add) {
  StoreValue(block, tag, JsonValue::MakeText(std::string(value)), add, "String");
}

double clsMVFileJSON::GetFloatFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                           bool report, std::string_view alternativeTag) {
  if (const JsonValue* v = block.Find(tag)) {
    if (!CheckSingleValue(*v, tag, "Float")) return 0;
    CheckNumberText(*v, tag, "Float");
    return ToDouble(*v);
  }
  const JsonValue* alternative = block.Find(alternativeTag);
  double value = 0;
  if (alternative && CheckSingleValue(*alternative, alternativeTag, "Float")) {
    CheckNumberText(*alternative, alternativeTag, "Float");
    value = ToDouble(*alternative);
  }
  if (report) AddMissingTag(tag, "Float", alternative != nullptr);
  return value;
}

void clsMVFileJSON::SetFloatToBlockTag(clsMVHashTable& block, std::string_view tag, double value,
                                       bool add) {
  StoreValue(block, tag, JsonValue::MakeReal(value), add, "Float");
}

int16_t clsMVFileJSON::GetIntegerFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                              bool report) {
  if (const JsonValue* v = block.Find(tag)) {
    if (!CheckSingleValue(*v, tag, "Integer")) return 0;
    CheckNumberText(*v, tag, "Integer");
    try {
      return ToInteger(*v);
    } catch (const VbError& error) {
      // A count beyond 16 bits is a fault of the file, reported with its tag.
      if (error.Number() != kErrOverflow) throw;
      AddError(group_ + " \"" + std::string(tag) + "\" [Integer: Overflow]");
      return 0;
    }
  }
  if (report) AddMissingTag(tag, "Integer", false);
  return 0;
}

void clsMVFileJSON::SetIntegerToBlockTag(clsMVHashTable& block, std::string_view tag,
                                         int16_t value, bool add) {
  StoreValue(block, tag, JsonValue::MakeWhole16(value), add, "Integer");
}

int16_t clsMVFileJSON::GetIndexFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                            std::span<const std::string> words,
                                            int16_t defaultIndex, bool report,
                                            std::string_view alternativeTag,
                                            std::span<const std::string> alternativeWords) {
  int16_t index = defaultIndex == -1 ? 0 : defaultIndex;
  if (const JsonValue* v = block.Find(tag)) {
    return CheckSingleValue(*v, tag, "Index") ? WordIndex(ToText(*v), words, false) : index;
  }
  const JsonValue* alternative = block.Find(alternativeTag);
  if (alternative && CheckSingleValue(*alternative, alternativeTag, "Index")) {
    index = WordIndex(ToText(*alternative), alternativeWords, false);
  }
  if (report) AddMissingTag(tag, "Index", alternative != nullptr);
  return index;
}

void clsMVFileJSON::SetIndexToBlockTag(clsMVHashTable& block, std::string_view tag, int16_t index,
                                       std::span<const std::string> words, bool add) {
  StoreValue(block, tag, JsonValue::MakeText(WordAt(words, index)), add, "Index");
}

const JsonList* clsMVFileJSON::ListForArray(clsMVHashTable& block, std::string_view tag,
                                            std::string_view kindWord) {
  const JsonValue* v = block.Find(tag);
  if (!v) {
    AddMissingTag(tag, kindWord, false);
    return nullptr;
  }
  if (!v->IsList()) {
    AddUnreadableValue(tag, kindWord, "wrong type", KindWordOf(*v));
    return nullptr;
  }
  const JsonList* list = v->AsList().get();
  // One line for the list: its first element that is not one value.
  const auto wrong = std::find_if(list->begin(), list->end(),
                                  [](const JsonValue& element) { return !IsSingleValue(element); });
  if (wrong != list->end()) AddUnreadableValue(tag, kindWord, "wrong type", KindWordOf(*wrong));
  return list;
}

void clsMVFileJSON::CheckArrayCount(std::string_view tag, int16_t expected, const JsonList* list) {
  // A missing tag counts as one element unless errors are hidden; an empty
  // list is not checked.
  if (expected == -1 || (list ? list->empty() : hideError_)) return;
  const size_t actual = list ? list->size() : 1;
  if (static_cast<size_t>(expected) == actual) return;
  std::string text = "The amount of data in the ";
  text += tag;
  text += " float array differs from the expected value.\r\nExpected: ";
  text += WholeText(expected);
  text += " Actual: ";
  text += WholeText(static_cast<long>(actual));
  ShowMessage("Unexpected number of data in array", text, MessageButtons::Ok,
              MessageIcon::Information);
}

int16_t clsMVFileJSON::GetFloatArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                                 std::vector<double>& values, int16_t expected) {
  const JsonList* list = ListForArray(block, tag, "FloatArray");
  if (list) {
    // One line for the list: its first value that is not a number.
    const auto bad = std::find_if(list->begin(), list->end(), [](const JsonValue& v) {
      const std::string* text = v.TextIf();
      return text && !ReadsAsNumber(*text);
    });
    if (bad != list->end()) CheckNumberText(*bad, tag, "FloatArray");
  }
  const int16_t n = ReadList(list, values, ToDouble);
  CheckArrayCount(tag, expected, list);
  return n;
}

void clsMVFileJSON::SetFloatArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                                            std::span<const double> values, bool add) {
  StoreValue(block, tag, MakeList(values, JsonValue::MakeReal), add, "FloatArray");
}

int16_t clsMVFileJSON::GetStringArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                                  std::vector<std::string>& values,
                                                  int16_t expected) {
  const JsonList* list = ListForArray(block, tag, "StringArray");
  const int16_t n = ReadList(list, values, ToText);
  CheckArrayCount(tag, expected, list);
  return n;
}

void clsMVFileJSON::SetStringArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                                             std::span<const std::string> values, bool add) {
  StoreValue(block, tag, MakeList(values, JsonValue::MakeText), add, "StringArray");
}

int16_t clsMVFileJSON::GetIndexArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                                 std::span<const std::string> words,
                                                 std::vector<int16_t>& codes, int16_t expected) {
  const JsonList* list = ListForArray(block, tag, "IndexArray");
  const int16_t n =
      ReadList(list, codes, [&](const JsonValue& v) { return WordIndex(ToText(v), words, true); });
  CheckArrayCount(tag, expected, list);
  return n;
}

void clsMVFileJSON::SetIndexArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                                            std::span<const int16_t> codes,
                                            std::span<const std::string> words, bool add) {
  StoreValue(block, tag,
             MakeList(codes, [&](int16_t code) { return JsonValue::MakeText(WordAt(words, code)); }),
             add, "IndexArray");
}

JsonTablePtr clsMVFileJSON::GetObjectFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                                  JsonTablePtr& object) {
  if (const JsonValue* v = block.Find(tag)) {
    object = v->AsTable();
  } else {
    object = nullptr;
    if (!hideError_) AddError("Object: " + std::string(tag) + " not found. Set to [Nothing].");
  }
  return object;
}

void clsMVFileJSON::SetObjectToBlockTag(clsMVHashTable& block, std::string_view tag,
                                        JsonTablePtr object, bool add) {
  StoreValue(block, tag, object ? JsonValue(std::move(object)) : JsonValue::MakeNull(), add,
             "Object");
}

}  // namespace varnel
