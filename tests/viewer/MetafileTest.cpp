// The metafile recorder and the page drawn into it: records, object table,
// the metafile font, word-by-word lines and pictures copied upside down.
#include <gtest/gtest.h>

#include <cstring>

#include "ViewerTestSupport.h"
#include "viewer/MetafileRecorder.h"
#include "viewer/modImage.h"
#include "viewer/modMetafile.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

struct WmfRecord {
  uint16_t function;
  std::vector<int16_t> words;  // the parameters as 16-bit words
  std::string bytes;           // the parameters as bytes
};

uint32_t Dword(const std::string& b, size_t at) {
  uint32_t v = 0;
  if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
  return v;
}

uint16_t Word(const std::string& b, size_t at) {
  uint16_t v = 0;
  if (at + 2 <= b.size()) std::memcpy(&v, b.data() + at, 2);
  return v;
}

// The records of a metafile; checks the header's sizes on the way.
std::vector<WmfRecord> Records(const std::string& metafile) {
  std::vector<WmfRecord> records;
  EXPECT_EQ(Dword(metafile, 6) * 2, metafile.size());
  uint32_t largest = 0;
  for (size_t at = 18; at < metafile.size();) {
    const uint32_t words = Dword(metafile, at);
    // A record holds at least its size and function; less would never end.
    if (words < 3 || at + words * 2 > metafile.size()) {
      ADD_FAILURE() << "record at " << at << " of " << words << " words";
      break;
    }
    largest = std::max(largest, words);
    WmfRecord record;
    record.function = Word(metafile, at + 4);
    record.bytes = metafile.substr(at + 6, words * 2 - 6);
    for (size_t i = 0; i + 1 < record.bytes.size(); i += 2) {
      int16_t w;
      std::memcpy(&w, record.bytes.data() + i, 2);
      record.words.push_back(w);
    }
    records.push_back(record);
    at += words * 2;
  }
  EXPECT_EQ(Dword(metafile, 12), largest);
  EXPECT_TRUE(!records.empty() && records.back().function == 0) << "no end record";
  return records;
}

std::vector<WmfRecord> OfKind(const std::vector<WmfRecord>& records, uint16_t function) {
  std::vector<WmfRecord> found;
  for (const WmfRecord& r : records)
    if (r.function == function) found.push_back(r);
  return found;
}

class MetafileTest : public ViewerTest {};

TEST_F(MetafileTest, FontOfASurfaceFont) {
  SurfaceFont font;
  font.Name = "Arial";
  font.Size = 10;
  font.Bold = true;
  const MetafileFont bold = CreateMetafileFont(font);
  EXPECT_EQ(bold.Height, -353);
  EXPECT_EQ(bold.Weight, 700);
  EXPECT_EQ(bold.Quality, 5);
  font.Bold = false;
  font.Italic = font.Underline = true;
  const MetafileFont plain = CreateMetafileFont(font);
  EXPECT_EQ(plain.Weight, 0);
  EXPECT_EQ(plain.Italic, 1);
  EXPECT_EQ(plain.Underline, 1);
}

TEST_F(MetafileTest, ObjectTableReusesFreedSlots) {
  MetafileRecorder recorder;
  EXPECT_EQ(recorder.CreatePenIndirect(0, 10, 0xFF), 0);
  EXPECT_EQ(recorder.CreateFontIndirect(MetafileFont{-353, 700, 0, 0, 0, 0, 5, "Arial"}), 1);
  recorder.DeleteObject(0);
  EXPECT_EQ(recorder.CreatePenIndirect(0, 10, 0), 0);
  recorder.SelectObject(1);
  recorder.MoveTo(1, -2);
  recorder.LineTo(300, -400);
  recorder.SetTextColor(0x0000FF);
  const std::string metafile = recorder.Close();
  EXPECT_EQ(metafile[10], 2);  // two objects at most
  const auto records = Records(metafile);
  const auto fonts = OfKind(records, 0x02FB);
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].words[0], -353);
  EXPECT_EQ(fonts[0].words[4], 700);
  EXPECT_EQ(fonts[0].bytes.substr(18, 6), std::string("Arial\0", 6));
  EXPECT_EQ(OfKind(records, 0x0213)[0].words, (std::vector<int16_t>{-400, 300}));
  // A coordinate past 16 bits is refused.
  EXPECT_THROW(recorder.LineTo(40000, 0), VbError);
}

TEST_F(MetafileTest, WrappedWordsCentredOnTheLine) {
  MetafileRecorder recorder;
  ScopedMetafileDeviceContext context(recorder);
  PLWrapLine line;
  line.Words = {"ab", "cd"};
  line.WordWidths = {"300", "400"};
  line.LineWidth = 1000;
  FitPrintingTextGDI(1000, -500, 21590, 27940, line, 50, idPLTextJustifyCenter);
  EXPECT_EQ(line.DrawnWidth, 800);
  const auto texts = OfKind(Records(recorder.Close()), 0x0A32);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].words[1], 1100);  // x + (1000 - 800) / 2
  EXPECT_EQ(texts[0].words[0], -500);
  EXPECT_EQ(texts[1].words[1], 1450);  // after 300 + 50
}

TEST_F(MetafileTest, APageDrawnIntoTheRecorder) {
  CreatePage(doc, 2);
  AddRowToPage(doc, 0);
  AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 1, 1, idPLUnitsInch);
  // Typed with a combining accent, as Qt's normalisation may give it.
  AddTextToPage(doc, 0, 0, 0, "Cafe\xCC\x81", Arial());
  const std::string bmp = (dir.path() / "pic.bmp").string();
  WritePicture(bmp, 16, 8);
  AddImageToPage(doc, 0, 1, 1, bmp);
  const std::vector<PlacedLine> placed = PlaceTexts(0);
  const auto records = Records(RecordPageMetafile(doc, surfaces, 0));
  EXPECT_EQ(records[0].function, 0x0103);
  EXPECT_EQ(records[0].words[0], kMapModeHimetric);
  const auto texts = OfKind(records, 0x0A32);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].words[1], std::lround(placed[0].X));
  EXPECT_EQ(texts[0].words[0], -std::lround(placed[0].Y));
  EXPECT_EQ(texts[0].words[2], 4);
  EXPECT_EQ(texts[0].bytes.substr(8, 4), "Caf\xE9");  // Windows-1252
  EXPECT_EQ(OfKind(records, 0x0102).size(), 1u);      // transparent
  EXPECT_EQ(OfKind(records, 0x01F0).size(), 1u);      // the line's font deleted
  const auto copies = OfKind(records, 0x0F43);
  ASSERT_EQ(copies.size(), 1u);
  const auto& w = copies[0].words;  // rop (2), usage, src h, src w, ys, xs, h, w, y, x
  EXPECT_EQ(w[3], 8);
  EXPECT_EQ(w[4], 16);
  const double x = doc.Pages[0].Columns[1].X + 160;
  const double y = doc.Pages[0].Rows[1].Y + 160;
  const double width = 16 * 15 * 2540.0 / 1440;
  EXPECT_EQ(w[10], std::lround(x));
  EXPECT_EQ(w[9], -std::lround(y));
  EXPECT_NEAR(w[8], width, 1);
  EXPECT_NEAR(w[7], -width / 2, 1);
  // A 24-bit DIB follows.
  EXPECT_EQ(Dword(copies[0].bytes, 22), 40u);
  EXPECT_EQ(copies[0].bytes[22 + 14], 24);
}

}  // namespace
}  // namespace varnel::test
