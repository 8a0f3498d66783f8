// The control's properties: the viewport's look, the export settings the
// controls of a thread share, and their load from and save to the
// container's property bag.
#include <QAction>
#include <QComboBox>
#include <algorithm>
#include <cctype>

#include "viewer/library/MemberCall.h"
#include "viewer/library/Pellora.h"
#include "viewer/library/PelloraState.h"

namespace varnel {
namespace {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsTrue(int32_t value) { return value != 0; }
int32_t Flag(bool value) { return value ? kTrue : kFalse; }

// The withdrawn formats of a command; formats outside 1 to `last` are
// neither read nor stored.
bool ReadDisabled(ExportCommand command, int32_t format, int32_t last = 4) {
  if (format < 1 || format > last) return false;
  return ThreadExportSettings().Disabled[command][format - 1];
}
void StoreDisabled(ExportCommand command, int32_t format, int32_t value, int32_t last = 4) {
  if (format < 1 || format > last) return;
  ThreadExportSettings().Disabled[command][format - 1] = IsTrue(value);
}

constexpr const char* kFormatNames[] = {"PDF", "CSV", "RTF", "DXF"};

}  // namespace

PelloraPropertyBag::~PelloraPropertyBag() = default;
PelloraMemoryBag::~PelloraMemoryBag() = default;

std::optional<int32_t> PelloraMemoryBag::Read(const std::string& key) const {
  const std::string wanted = LowerCase(key);
  for (const auto& [name, value] : Values) {
    if (name == wanted) return value;
  }
  return std::nullopt;
}

void PelloraMemoryBag::Write(const std::string& key, int32_t value) {
  const std::string name = LowerCase(key);
  for (auto& entry : Values) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  Values.emplace_back(name, value);
}

void Pellora::SetPropertyChangedHandler(std::function<void()> handler) {
  impl_->PropertyChangedHandler = std::move(handler);
}

void Pellora::PropertyChanged() const {
  if (impl_->PropertyChangedHandler) impl_->PropertyChangedHandler();
}

bool Pellora::ViewerZoomVisible() const { return impl_->zoomAction->isVisible(); }
void Pellora::SetViewerZoomVisible(int32_t value) { impl_->zoomAction->setVisible(IsTrue(value)); }

int32_t Pellora::ViewerBorderStyle() const { return impl_->BorderStyle; }
void Pellora::SetViewerBorderStyle(int32_t value) {
  Call([&] {
    impl_->BorderStyle = Int16(value);
    impl_->picViewPort->setFrameStyle(value == 0 ? QFrame::NoFrame
                                                 : (QFrame::Panel | QFrame::Sunken));
  });
}

int32_t Pellora::ViewerBackColor() const {
  const QColor& c = impl_->BackColor;
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}
void Pellora::SetViewerBackColor(int32_t value) {
  impl_->BackColor = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
  QPalette palette = impl_->picViewPort->palette();
  palette.setColor(QPalette::Window, impl_->BackColor);
  impl_->picViewPort->setPalette(palette);
}

bool Pellora::DisableHelpIconMenu() const { return ThreadExportSettings().DisableHelpIconMenu; }
void Pellora::SetDisableHelpIconMenu(int32_t value) {
  ThreadExportSettings().DisableHelpIconMenu = IsTrue(value);
  PropertyChanged();
}

bool Pellora::DisableLongMenuDescriptions() const {
  return ThreadExportSettings().DisableLongMenuDescriptions;
}
void Pellora::SetDisableLongMenuDescriptions(int32_t value) {
  ThreadExportSettings().DisableLongMenuDescriptions = IsTrue(value);
  PropertyChanged();
}

void Pellora::SetDefaultSaveAs(int32_t value) {
  Call([&] { ThreadExportSettings().DefaultFormat[kSaveAs] = Int16(value); });
  PropertyChanged();
}
void Pellora::SetDefaultSendToEmail(int32_t value) {
  Call([&] { ThreadExportSettings().DefaultFormat[kSendToEmail] = Int16(value); });
  PropertyChanged();
}
void Pellora::SetDefaultOpenWith(int32_t value) {
  Call([&] { ThreadExportSettings().DefaultFormat[kOpenWith] = Int16(value); });
  PropertyChanged();
}
void Pellora::SetDefaultCopyToClipboard(int32_t value) {
  Call([&] { ThreadExportSettings().DefaultFormat[kCopyTo] = Int16(value); });
  PropertyChanged();
}

bool Pellora::DisableSaveAsMenu(int32_t enmMenuIndex) const {
  return ReadDisabled(kSaveAs, enmMenuIndex);
}
void Pellora::SetDisableSaveAsMenu(int32_t enmMenuIndex, int32_t value) {
  StoreDisabled(kSaveAs, enmMenuIndex, value);
  PropertyChanged();
}
bool Pellora::DisableOpenWithMenu(int32_t enmMenuIndex) const {
  return ReadDisabled(kOpenWith, enmMenuIndex);
}
void Pellora::SetDisableOpenWithMenu(int32_t enmMenuIndex, int32_t value) {
  StoreDisabled(kOpenWith, enmMenuIndex, value);
  PropertyChanged();
}
bool Pellora::DisableSendToEmailMenu(int32_t enmMenuIndex) const {
  return ReadDisabled(kSendToEmail, enmMenuIndex);
}
void Pellora::SetDisableSendToEmailMenu(int32_t enmMenuIndex, int32_t value) {
  StoreDisabled(kSendToEmail, enmMenuIndex, value);
  PropertyChanged();
}
// Copying knows three formats: DXF reads False and stores nothing.
bool Pellora::DisableCopyToClipboardMenu(int32_t enmMenuIndex) const {
  return ReadDisabled(kCopyTo, enmMenuIndex, 3);
}
void Pellora::SetDisableCopyToClipboardMenu(int32_t enmMenuIndex, int32_t value) {
  StoreDisabled(kCopyTo, enmMenuIndex, value, 3);
  PropertyChanged();
}

void Pellora::PL_SetHelpFilePath(const std::string& strHelpPath) {
  impl_->HelpFilePath = strHelpPath;
}
const std::string& Pellora::HelpFilePath() const { return impl_->HelpFilePath; }
int32_t Pellora::HelpContextID() const { return impl_->HelpContextID; }

void Pellora::PL_SetOpenAsApplication(int32_t enmMenuIndex, const std::string& strExecutablePath) {
  if (enmMenuIndex < 1 || enmMenuIndex > 4) return;
  ThreadExportSettings().OpenAsApplicationPaths[enmMenuIndex - 1] = strExecutablePath;
}
std::string Pellora::OpenAsApplication(int32_t enmMenuIndex) const {
  if (enmMenuIndex < 1 || enmMenuIndex > 4) return {};
  return ThreadExportSettings().OpenAsApplicationPaths[enmMenuIndex - 1];
}

// Each key is read with its default and stored through its put accessor.
void Pellora::ReadProperties(const PelloraPropertyBag& bag) {
  auto read = [&bag](const std::string& key, int32_t fallback) {
    return bag.Read(key).value_or(fallback);
  };
  SetDisableLongMenuDescriptions(read("DisableLongMenuDescriptions", kTrue));
  for (int32_t f = 1; f <= 4; ++f) {
    SetDisableSaveAsMenu(f, read(std::string("DisableSaveAs") + kFormatNames[f - 1], kFalse));
  }
  for (int32_t f = 1; f <= 4; ++f) {
    SetDisableOpenWithMenu(f, read(std::string("DisableOpenWith") + kFormatNames[f - 1], kFalse));
  }
  for (int32_t f = 1; f <= 4; ++f) {
    SetDisableSendToEmailMenu(f,
                              read(std::string("DisableSendToEmail") + kFormatNames[f - 1], kFalse));
  }
  SetDisableCopyToClipboardMenu(1, kTrue);
  SetDisableCopyToClipboardMenu(2, read("DisableCopyToClipboardCSV", kFalse));
  SetDisableCopyToClipboardMenu(3, read("DisableCopyToClipboardRTF", kFalse));
  SetDisableCopyToClipboardMenu(4, kTrue);  // stores nothing
  SetDefaultSaveAs(read("DefaultSaveAs", idPLExportMenuPDF));
  SetDefaultOpenWith(read("DefaultOpenWith", idPLExportMenuPDF));
  SetDefaultSendToEmail(read("DefaultSendToEmail", idPLExportMenuPDF));
  SetDefaultCopyToClipboard(read("DefaultCopyToClipboard", idPLExportMenuCSV));
  SetDisableHelpIconMenu(read("DisableHelpMenu", kFalse));
}

// A value equal to its default is not stored; the defaults and the help
// flag are always stored.
void Pellora::WriteProperties(PelloraPropertyBag& bag) const {
  auto write = [&bag](const std::string& key, int32_t value, std::optional<int32_t> fallback) {
    if (!fallback || value != *fallback) bag.Write(key, value);
  };
  write("DisableLongMenuDescriptions", Flag(DisableLongMenuDescriptions()), kTrue);
  for (int32_t f = 1; f <= 4; ++f) {
    write(std::string("DisableSaveAs") + kFormatNames[f - 1], Flag(DisableSaveAsMenu(f)), kFalse);
  }
  for (int32_t f = 1; f <= 4; ++f) {
    write(std::string("DisableOpenWith") + kFormatNames[f - 1], Flag(DisableOpenWithMenu(f)),
          kFalse);
  }
  for (int32_t f = 1; f <= 4; ++f) {
    write(std::string("DisableSendtoEmail") + kFormatNames[f - 1],
          Flag(DisableSendToEmailMenu(f)), kFalse);
  }
  write("DisableCopyToClipboardPDF", kFalse, kFalse);
  write("DisableCopyToClipboardCSV", Flag(DisableCopyToClipboardMenu(2)), kFalse);
  write("DisableCopyToClipboardRTF", Flag(DisableCopyToClipboardMenu(3)), kFalse);
  write("DisableCopyToClipboardDXF", kFalse, kFalse);
  write("DefaultSaveAs", DefaultSaveAs(), std::nullopt);
  write("DefaultOpenWith", DefaultOpenWith(), std::nullopt);
  write("DefaultSendToEmail", DefaultSendToEmail(), std::nullopt);
  write("DefaultCopyToClipboard", DefaultCopyToClipboard(), std::nullopt);
  write("DisableHelpMenu", Flag(DisableHelpIconMenu()), std::nullopt);
}

}  // namespace varnel
