// The JSON fuzz target's entry (fuzz/fuzz_json.cpp) run on inputs made from
// fixed seeds: the test build has no libFuzzer, so the inputs are made here,
// each from one before it by small changes a deterministic generator picks.
// The target traps when a document it wrote does not read back to the same
// document; each run goes in a child process, which must end normally.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "support/SeededNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace varnel {
namespace {

namespace fs = std::filesystem;

using Generator = test::SeededNumbers;

// Pieces of the dialect the changes put in: escapes, quotes, comments, brackets.
const std::vector<std::string_view> kPieces = {
    "\\u0020", "\\u0009", "\\u000d", "\\u000A", "\\u0041", "\\u005C", "\\uD83D\\uDE00", "\\uD800",
    "\\\"", "\\\\", "\\/", "\\b", "\\t", "\\q", "\\u12", "\"", "'", ":", ",", "{", "}", "[", "]",
    "/*", "*/", "//", "/* note */", "// line\r\n", "\r\n", "\n", " ", "\t", "(", ")", "\"a\": 1",
    "\"A\": 2", "\"a \": 3", "\"Design Speed\": 4", "null", "true", "-.5", "1e5", "\xC3\xA9", "\xE9",
    "\xE2\x82\xAC", "\x80", "\x01", "\x7F"};

// A changed copy of `input`: a piece or a byte put in, bytes taken out or
// changed, a part repeated, or the start of another input joined to it.
std::string Mutated(const std::string& input, const std::vector<std::string>& others, Generator& g) {
  std::string out = input;
  const size_t changes = 1 + g.Below(4);
  for (size_t n = 0; n < changes; ++n) {
    const size_t at = g.Below(out.size() + 1);
    switch (g.Below(6)) {
      case 0: out.insert(at, kPieces[g.Below(kPieces.size())]); break;
      case 1: out.insert(at, 1, static_cast<char>(g.Below(256))); break;
      case 2:
        if (!out.empty()) out.erase(std::min(at, out.size() - 1), 1 + g.Below(8));
        break;
      case 3:
        if (at < out.size()) out[at] = static_cast<char>(g.Below(256));
        break;
      case 4:
        if (at < out.size()) out.insert(at, out.substr(at, 1 + g.Below(16)));
        break;
      default: {
        const std::string& other = others[g.Below(others.size())];
        out = out.substr(0, at) + other.substr(g.Below(other.size() + 1));
        break;
      }
    }
  }
  if (out.size() > 4096) out.resize(4096);
  return out;
}

std::string Base64Decoded(std::string_view text) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const size_t v = kAlphabet.find(c);
    if (v == std::string_view::npos) continue;
    bits = (bits << 6) | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

// The input being run, for the signal handler to show.
const std::string* gCurrent = nullptr;

void ShowInputAndDie(int signal) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char head[] = "\nthe input that failed, in hex: ";
  (void)!write(2, head, sizeof head - 1);
  if (gCurrent) {
    for (const char c : *gCurrent) {
      const char pair[2] = {kHex[(static_cast<unsigned char>(c) >> 4) & 0xF], kHex[c & 0xF]};
      (void)!write(2, pair, 2);
    }
  }
  (void)!write(2, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RunOne(const std::string& input) {
  gCurrent = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Runs the inputs, then `runs` inputs made from them under the seed, and
// leaves the process normally.
[[noreturn]] void RunFromSeed(std::vector<std::string> inputs, uint64_t seed, size_t runs) {
  for (const int signal : {SIGILL, SIGTRAP, SIGABRT, SIGSEGV}) std::signal(signal, ShowInputAndDie);
  for (const std::string& input : inputs) RunOne(input);
  Generator g(seed);
  for (size_t n = 0; n < runs; ++n) {
    std::string next = Mutated(inputs[g.Below(inputs.size())], inputs, g);
    RunOne(next);
    // The inputs grow from what the changes made, as a fuzzer's corpus does.
    if (inputs.size() < 256) {
      inputs.push_back(std::move(next));
    } else {
      inputs[g.Below(inputs.size())] = std::move(next);
    }
  }
  std::exit(0);
}

std::vector<std::string> SeedFiles() {
  std::vector<std::string> inputs;
  for (const auto& entry : fs::directory_iterator(fs::path(VARNEL_FUZZ_CORPUS_DIR) / "json")) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// The seven bytes {\u0020 (base64 e1x1MDAyMA==): a key of one blank, which
// must be written so that it reads back as a blank.
TEST(FuzzJsonReplay, AKeyOfAnEscapedBlankReadsBack) {
  EXPECT_EXIT(RunFromSeed({Base64Decoded("e1x1MDAyMA==")}, 0, 0), testing::ExitedWithCode(0), "");
}

// The seeds 2 and 3 (scripts/fuzz.sh runs from 1), each a few thousand inputs
// made from the target's seed corpus.
TEST(FuzzJsonReplay, InputsMadeFromTwoFixedSeedsReadBack) {
  const std::vector<std::string> seeds = SeedFiles();
  ASSERT_FALSE(seeds.empty());
  for (const uint64_t seed : {2, 3}) {
    SCOPED_TRACE(seed);
    EXPECT_EXIT(RunFromSeed(seeds, seed, 10000), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace varnel
