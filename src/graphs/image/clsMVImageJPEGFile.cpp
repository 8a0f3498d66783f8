// The file side of the encoder: scans, fitted Huffman tables, entropy coding
// and the JFIF layout.
#include <algorithm>
#include <bit>
#include <filesystem>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/VbError.h"
#include "graphs/image/JpegHuffman.h"
#include "graphs/image/clsMVImageJPEG.h"

namespace varnel {

namespace {

constexpr const char* kSource = "clsMVImageJPEG";

// Bits into bytes, first bit the highest; a 0xFF byte is followed by 0x00.
// Up to 32 bits gather before they are stored; the bytes go into room made
// ahead in the output, which Flush trims to what was written.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out), end_(out.size()) {
    out_.resize(end_ + kRoom);
  }
  // The low `length` bits of value (1 to 27).
  void Write(uint32_t value, int32_t length) {
    buffer_ = buffer_ << length | (value & ((1u << length) - 1));
    count_ += length;
    if (count_ >= 32) StoreWholeBytes();
  }
  // Pads the last byte with 1-bits, stores what is left and trims the output.
  void Flush() {
    if (count_ % 8 > 0) Write((1u << (8 - count_ % 8)) - 1, 8 - count_ % 8);
    StoreWholeBytes();
    out_.resize(end_);
  }

 private:
  static constexpr size_t kRoom = 4096;
  void StoreWholeBytes() {
    // Room for eight bytes, each perhaps stuffed, made a little at a time
    // so that it is still in the cache when it is written.
    if (end_ + 16 > out_.size()) out_.resize(out_.size() + kRoom);
    uint8_t* p = out_.data() + end_;
    while (count_ >= 8) {
      count_ -= 8;
      const auto byte = static_cast<uint8_t>(buffer_ >> count_);
      *p++ = byte;
      if (byte == 0xFF) *p++ = 0x00;
    }
    end_ = size_t(p - out_.data());
  }
  std::vector<uint8_t>& out_;
  size_t end_;
  uint64_t buffer_ = 0;
  int32_t count_ = 0;
};

void Put16(std::vector<uint8_t>& out, int64_t value) {
  if (value < 0 || value > 65535) RaiseError(kErrOverflow, kSource);
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

// Writes a segment's marker and returns where its length goes.
size_t BeginSegment(std::vector<uint8_t>& out, uint8_t marker) {
  out.push_back(0xFF);
  out.push_back(marker);
  out.push_back(0);
  out.push_back(0);
  return out.size() - 2;
}

void EndSegment(std::vector<uint8_t>& out, size_t lengthAt) {
  const size_t length = out.size() - lengthAt;
  if (length > 65535) RaiseError(kErrOverflow, kSource);
  out[lengthAt] = static_cast<uint8_t>(length >> 8);
  out[lengthAt + 1] = static_cast<uint8_t>(length);
}

}  // namespace

class JpegFileWriter {
 public:
  explicit JpegFileWriter(clsMVImageJPEG& encoder) : e_(encoder) {}

  std::vector<uint8_t> Write() {
    if (e_.components_.empty() || e_.components_.front().Data.empty())
      RaiseError(kErrSubscriptOutOfRange, kSource);
    for (const JPEGComponent& c : e_.components_)
      if (c.Data.empty()) RaiseError(kErrSubscriptOutOfRange, kSource);
    GroupScans();
    const int64_t estimate = BuildOptimalTables();

    std::vector<uint8_t> out;
    out.reserve(size_t(estimate + estimate * 3 / 10 + 1000) + e_.commentBytes_.size());
    out.insert(out.end(), {0xFF, 0xD8});
    out.insert(out.end(), {0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01,
                           0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
    if (!e_.commentBytes_.empty()) {
      const size_t at = BeginSegment(out, 0xFE);
      out.insert(out.end(), e_.commentBytes_.begin(), e_.commentBytes_.end());
      EndSegment(out, at);
    }
    const bool colour = e_.components_.size() > 1;
    WriteQuantizationTable(out, 0);
    if (colour) WriteQuantizationTable(out, 1);
    WriteFrameHeader(out);
    WriteHuffmanTable(out, 0, 0, e_.dcTables_[0]);
    WriteHuffmanTable(out, 1, 0, e_.acTables_[0]);
    if (colour) {
      WriteHuffmanTable(out, 0, 1, e_.dcTables_[1]);
      WriteHuffmanTable(out, 1, 1, e_.acTables_[1]);
    }
    for (const std::vector<size_t>& scan : scans_) {
      if (scan.size() == 1) {
        EncodeNonInterleavedScan(out, scan.front());
      } else {
        EncodeInterleavedScan(out, scan);
      }
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
  }

 private:
  int32_t TableOf(size_t component) const { return component == 0 ? 0 : 1; }

  // Components into scans: at most three per scan and at most ten blocks per MCU.
  void GroupScans() {
    scans_.clear();
    std::vector<size_t> group;
    int32_t blocks = 0;
    const size_t count = e_.components_.size();
    for (size_t i = 0; i < count; ++i) {
      const int32_t perMcu = e_.components_[i].H * e_.components_[i].V;
      group.push_back(i);
      blocks += perMcu;
      if (blocks > 10) {
        if (group.size() > 1) {
          group.pop_back();
          scans_.push_back(group);
          group = {i};
          blocks = perMcu;
        } else {
          scans_.push_back(group);
          group.clear();
          blocks = 0;
          continue;
        }
      }
      if (group.size() == 3 || i == count - 1) {
        scans_.push_back(group);
        group.clear();
        blocks = 0;
      }
    }
  }

  int32_t McusPerRow() const {
    return (e_.imageWidth_ + 8 * e_.hMax_ - 1) / (8 * e_.hMax_);
  }
  int32_t McuRows() const { return (e_.imageHeight_ + 8 * e_.vMax_ - 1) / (8 * e_.vMax_); }

  static const int16_t* BlockAt(const JPEGComponent& c, int64_t column, int64_t row) {
    if (column >= c.BlocksPerRow || row >= c.BlockRows) return nullptr;  // a dummy block
    return c.Data.data() + (size_t(row) * size_t(c.BlocksPerRow) + size_t(column)) * 64;
  }

  bool HasDummyBlocks(const JPEGComponent& c) const {
    return int64_t{McusPerRow()} * c.H > c.BlocksPerRow || int64_t{McuRows()} * c.V > c.BlockRows;
  }

  // The MCU walk of an interleaved scan: visit(component, block or null for a dummy).
  template <class Visit>
  void WalkMcus(const std::vector<size_t>& scan, Visit&& visit) const {
    const int32_t columns = McusPerRow(), rows = McuRows();
    for (int32_t my = 0; my < rows; ++my)
      for (int32_t mx = 0; mx < columns; ++mx)
        for (size_t index : scan) {
          const JPEGComponent& c = e_.components_[index];
          for (int32_t v = 0; v < c.V; ++v)
            for (int32_t h = 0; h < c.H; ++h)
              visit(index, BlockAt(c, int64_t{mx} * c.H + h, int64_t{my} * c.V + v));
        }
  }

  template <class Visit>
  static void WalkStored(const JPEGComponent& c, Visit&& visit) {
    const size_t blocks = c.Data.size() / 64;
    for (size_t b = 0; b < blocks; ++b) visit(c.Data.data() + b * 64);
  }

  // Counts symbols, fits the tables and returns the estimated coded size in bytes.
  int64_t BuildOptimalTables() {
    std::vector<bool> interleaved(e_.components_.size(), false);
    for (const auto& scan : scans_)
      for (size_t index : scan) interleaved[index] = scan.size() > 1;
    const int32_t usedTables = e_.components_.size() > 1 ? 2 : 1;

    int64_t bits = 0;
    JpegSymbolCounts counts{};
    for (int32_t table = 0; table < usedTables; ++table) {
      // DC differences, with the dummy blocks of interleaved scans.
      counts.fill(0);
      std::vector<int32_t> predictor(e_.components_.size(), 0);
      for (const auto& scan : scans_) {
        auto countDC = [&](size_t index, const int16_t* block) {
          if (TableOf(index) != table) return;
          const int32_t dc = block ? block[0] : predictor[index];
          ++counts[size_t(JpegCategory(dc - predictor[index]))];
          predictor[index] = dc;
        };
        if (scan.size() > 1) {
          WalkMcus(scan, countDC);
        } else {
          WalkStored(e_.components_[scan.front()],
                     [&](const int16_t* block) { countDC(scan.front(), block); });
        }
      }
      const JpegSymbolCounts dcCounts = counts;
      GenerateOptimalTable(counts, e_.dcTables_[size_t(table)]);
      CheckHuffmanTable(e_.dcTables_[size_t(table)], 11);
      bits += CodedBits(dcCounts, e_.dcTables_[size_t(table)], false);

      // AC runs of the real blocks; an end-of-block code is kept for dummy blocks.
      counts.fill(0);
      bool needsEndOfBlock = false;
      for (size_t index = 0; index < e_.components_.size(); ++index) {
        if (TableOf(index) != table) continue;
        const auto& counted = e_.components_[index].ACSymbolCounts;
        for (size_t symbol = 0; symbol < counted.size(); ++symbol) counts[symbol] += counted[symbol];
        if (interleaved[index] && HasDummyBlocks(e_.components_[index])) needsEndOfBlock = true;
      }
      if (needsEndOfBlock && counts[0] == 0) counts[0] = 1;
      const JpegSymbolCounts acCounts = counts;
      GenerateOptimalTable(counts, e_.acTables_[size_t(table)]);
      CheckHuffmanTable(e_.acTables_[size_t(table)], 255);
      bits += CodedBits(acCounts, e_.acTables_[size_t(table)], true);
    }
    return (bits + 7) / 8;
  }

  static int64_t CodedBits(const JpegSymbolCounts& counts, const JPEGHuffmanTable& table, bool ac) {
    int64_t bits = 0;
    for (size_t symbol = 0; symbol < 256; ++symbol) {
      if (counts[symbol] == 0 || table.Code[symbol] < 0) continue;
      const int32_t length = std::bit_width(uint32_t(table.CodeMask[symbol]));
      const int32_t extra = ac ? int32_t(symbol & 15) : int32_t(symbol);
      bits += counts[symbol] * (length + extra);
    }
    return bits;
  }

  void WriteQuantizationTable(std::vector<uint8_t>& out, int32_t table) const {
    const size_t at = BeginSegment(out, 0xDB);
    const JPEGQuantTable& t = e_.quantTables_[size_t(table)];
    const bool wide = std::any_of(t.Quantizers.begin(), t.Quantizers.end(),
                                  [](int16_t q) { return q > 255; });
    if (wide && e_.precision_ != 12) RaiseJpegError("Illegal precission in Quantization Table");
    out.push_back(static_cast<uint8_t>((wide ? 16 : 0) + table));
    for (int16_t q : t.Quantizers) {
      if (wide) out.push_back(static_cast<uint8_t>(q >> 8));
      out.push_back(static_cast<uint8_t>(q));
    }
    EndSegment(out, at);
  }

  void WriteFrameHeader(std::vector<uint8_t>& out) const {
    const size_t at = BeginSegment(out, 0xC0);
    out.push_back(static_cast<uint8_t>(e_.precision_));
    Put16(out, e_.imageHeight_);
    Put16(out, e_.imageWidth_);
    out.push_back(static_cast<uint8_t>(e_.components_.size()));
    for (const JPEGComponent& c : e_.components_) {
      out.push_back(static_cast<uint8_t>(c.Id));
      out.push_back(static_cast<uint8_t>(c.H * 16 + c.V));
      out.push_back(static_cast<uint8_t>(c.Tq));
    }
    EndSegment(out, at);
  }

  static void WriteHuffmanTable(std::vector<uint8_t>& out, int32_t tableClass, int32_t number,
                                const JPEGHuffmanTable& table) {
    const size_t at = BeginSegment(out, 0xC4);
    out.push_back(static_cast<uint8_t>(tableClass * 16 + number));
    size_t symbols = 0;
    for (uint8_t count : table.Bits) {
      out.push_back(count);
      symbols += count;
    }
    out.insert(out.end(), table.Values.begin(), table.Values.begin() + long(symbols));
    EndSegment(out, at);
  }

  void WriteScanHeader(std::vector<uint8_t>& out, const std::vector<size_t>& scan) const {
    const size_t at = BeginSegment(out, 0xDA);
    out.push_back(static_cast<uint8_t>(scan.size()));
    for (size_t index : scan) {
      out.push_back(static_cast<uint8_t>(e_.components_[index].Id));
      out.push_back(static_cast<uint8_t>(TableOf(index) * 16 + TableOf(index)));
    }
    out.insert(out.end(), {0, 63, 0});
    EndSegment(out, at);
  }

  // A symbol's code followed by `extraLength` low bits of the value's code
  // (a negative value as value - 1), in one write.
  static void WriteSymbol(BitWriter& writer, const JPEGHuffmanTable& table, int32_t symbol,
                          int32_t value = 0, int32_t extraLength = 0) {
    const int32_t code = table.Code[size_t(symbol)];
    if (code < 0) RaiseJpegError("Bad Huffman Table");
    const int32_t length = std::bit_width(uint32_t(table.CodeMask[size_t(symbol)]));
    const auto extra = static_cast<uint32_t>(value < 0 ? value - 1 : value);
    writer.Write(static_cast<uint32_t>(code) << extraLength | (extra & ((1u << extraLength) - 1)),
                 length + extraLength);
  }

  // One block: the DC difference, then the AC runs; a dummy block (null) is
  // a zero difference and an end of block.
  static void EncodeRunLengths(BitWriter& writer, const int16_t* block, int32_t& predictor,
                               const JPEGHuffmanTable& dc, const JPEGHuffmanTable& ac) {
    if (!block) {
      WriteSymbol(writer, dc, 0);
      WriteSymbol(writer, ac, 0x00);
      return;
    }
    const int32_t difference = block[0] - predictor;
    predictor = block[0];
    const int32_t category = JpegCategory(difference);
    WriteSymbol(writer, dc, category, difference, category);
    ForEachACSymbol(block, NonZeroCoefficients(block), [&](int32_t symbol, int32_t value) {
      WriteSymbol(writer, ac, symbol, value, symbol & 15);
    });
  }

  void EncodeNonInterleavedScan(std::vector<uint8_t>& out, size_t index) const {
    WriteScanHeader(out, {index});
    BitWriter writer(out);
    int32_t predictor = 0;
    const int32_t t = TableOf(index);
    WalkStored(e_.components_[index], [&](const int16_t* block) {
      EncodeRunLengths(writer, block, predictor, e_.dcTables_[size_t(t)], e_.acTables_[size_t(t)]);
    });
    writer.Flush();
  }

  void EncodeInterleavedScan(std::vector<uint8_t>& out, const std::vector<size_t>& scan) const {
    WriteScanHeader(out, scan);
    BitWriter writer(out);
    std::vector<int32_t> predictor(e_.components_.size(), 0);
    WalkMcus(scan, [&](size_t index, const int16_t* block) {
      const int32_t t = TableOf(index);
      EncodeRunLengths(writer, block, predictor[index], e_.dcTables_[size_t(t)],
                       e_.acTables_[size_t(t)]);
    });
    writer.Flush();
  }

  clsMVImageJPEG& e_;
  std::vector<std::vector<size_t>> scans_;
};

void clsMVImageJPEG::SaveJPEGImageToByteArray(std::vector<uint8_t>& bytImageBuffer) {
  bytImageBuffer = JpegFileWriter(*this).Write();
}

int32_t clsMVImageJPEG::SaveJPEGImageToFile(const std::string& FileName) {
  if (FileName.empty()) return 1;
  std::vector<uint8_t> bytes;
  SaveJPEGImageToByteArray(bytes);
  std::string error;
  if (!WriteFileAtomically(std::filesystem::path(FileName),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                            bytes.size()),
                           &error))
    throw VbError(kErrPathFileAccess, kSource,
                  VbErrorDescription(kErrPathFileAccess) + ": " + FileName + " (" + error + ")");
  return 0;
}

}  // namespace varnel
