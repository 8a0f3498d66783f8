#include "platform/DataGridClipboard.h"

namespace varnel {
namespace {

class ProcessClipboard final : public IClipboardText {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

ProcessClipboard& ProcessBuffer() {
  static ProcessClipboard buffer;
  return buffer;
}

IClipboardText* gClipboard = nullptr;

IClipboardText& Current() { return gClipboard ? *gClipboard : ProcessBuffer(); }

}  // namespace

void SetClipboardTextService(IClipboardText* clipboard) { gClipboard = clipboard; }

std::string ClipboardText() { return Current().Text(); }

void SetClipboardText(const std::string& text) { Current().SetText(text); }

}  // namespace varnel
