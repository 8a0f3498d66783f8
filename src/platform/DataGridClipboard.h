// The clipboard text as the grids and their paste handlers see it. The
// program installs the desktop clipboard; without one, a buffer of the
// process stands in, which is what headless tests use.
#pragma once

#include <string>

namespace varnel {

class IClipboardText {
 public:
  virtual ~IClipboardText() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// Installs the clipboard (not owned; nullptr restores the process buffer).
void SetClipboardTextService(IClipboardText* clipboard);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace varnel
