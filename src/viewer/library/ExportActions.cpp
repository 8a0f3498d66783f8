#include "viewer/library/ExportActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>
#include <filesystem>

#include "core/UserMessages.h"
#include "platform/MailLauncher.h"
#include "platform/ProcessLauncher.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVSystemUtilities.h"
#include "viewer/LibrarySupport.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modDocument.h"
#include "viewer/modRender.h"
#include "viewer/library/ToolbarModel.h"

namespace varnel {
namespace {

struct FormatInfo {
  const char* Name;
  const char* Extension;
  int16_t Target;
  const char* OpenLocation;
};

constexpr std::array<FormatInfo, 4> kFormats = {{
    {"PDF", ".pdf", kTargetPDF, "opening the PDF document in Reader"},
    {"CSV", ".csv", kTargetCSV, "opening the CSV document in Spreadsheet"},
    {"RTF", ".rtf", kTargetRTF, "opening the RTF document in Word processor"},
    {"DXF", ".dxf", kTargetDXF, "opening the DXF document in CAD"},
}};

const FormatInfo* Format(int32_t format) {
  if (format < 1 || format > 4) return nullptr;
  return &kFormats[static_cast<size_t>(format - 1)];
}

// A default that names no format: PDF (RTF for copying).
int32_t DefaultOr(int32_t format, int32_t fallback) {
  return format >= 1 && format <= 4 ? format : fallback;
}

const std::string& BaseName() {
  std::string& name = ThreadExportSettings().DefaultDocumentName;
  if (name.empty()) name = "Report";
  return name;
}

// A viewer keeps running: the wait only catches a program that cannot start.
bool StartProgram(const std::vector<std::string>& arguments) {
  if (Desktop().StartProgram) return Desktop().StartProgram(arguments);
  return RunProgram(arguments, 300) != LaunchOutcome::NotStarted;
}

}  // namespace

PelloraDesktop& Desktop() {
  thread_local PelloraDesktop desktop;
  return desktop;
}

namespace {
// Hands the library's e-mail to the host's mail client.
class HostMailLauncher final : public IMailLauncher {
 public:
  bool HandToMailClient(const MailMessage& message) override {
    PelloraMail mail{message.recipient, message.subject, message.body, {}};
    for (const EmailAttachment& a : message.attachments) {
      mail.Attachments.emplace_back(a.name, a.path);
    }
    return Desktop().HandToMailClient(mail);
  }
  std::string DefaultClientName() override { return "Mail client"; }
};
}  // namespace

void Pellora::SetDesktop(PelloraDesktop desktop) {
  static HostMailLauncher launcher;
  Desktop() = std::move(desktop);
  SetDesktopQueries({Desktop().FindProgram, Desktop().Output});
  SetMailLauncher(Desktop().HandToMailClient ? &launcher : nullptr);
}

std::vector<std::string> DxfPageFiles(const std::string& path, int32_t pageCount) {
  if (pageCount <= 1) return {path};
  std::vector<std::string> files;
  const std::string folder = GetFolderFromPath(path);
  const std::string base = GetFileBaseName(path);
  for (int32_t page = 1; page <= pageCount; ++page) {
    files.push_back(folder + base + "_Page" + std::to_string(page) + ".dxf");
  }
  return files;
}

std::string TemporaryExportPath(const std::string& baseName, const std::string& extension,
                                const QDateTime& now) {
  const std::string stem =
      GetTempFolder() + baseName + "_" + now.toString("yyyyMMdd_hhmmss").toStdString();
  auto taken = [&](const std::string& candidate) {
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) return true;
    const std::string firstPage = DxfPageFiles(candidate, 2).front();
    return extension == ".dxf" && std::filesystem::exists(firstPage, error);
  };
  std::string path = stem + extension;
  for (int n = 2; taken(path); ++n) path = stem + "_" + std::to_string(n) + extension;
  return path;
}

void ExportActions::Paginate() { PaginateDocument(document_, surfaces_); }

void ExportActions::Render(int16_t target, std::string path, int16_t toClipboard) {
  int32_t first = -1;
  int32_t last = -1;
  RenderDocument(document_, surfaces_, target, path, toClipboard, first, last, kTrue);
}

// After an RTF export the preview is drawn again.
void ExportActions::RedrawPreview() {
  Paginate();
  Render(document_.ViewTarget, "");
}

void ExportActions::SaveAs(int32_t format, std::string path) {
  const FormatInfo* info = Format(format);
  if (info == nullptr) return;
  if (format != idPLExportMenuCSV) Paginate();
  Render(info->Target, path);
  if (format == idPLExportMenuRTF) RedrawPreview();
}

void ExportActions::CopyToClipboard(int32_t format) {
  if (format != idPLExportMenuCSV && format != idPLExportMenuRTF) return;
  if (QGuiApplication::clipboard() != nullptr) QGuiApplication::clipboard()->clear();
  Paginate();
  Render(Format(format)->Target, "placeholder to prevent file save prompt", kTrue);
  if (format == idPLExportMenuRTF) RedrawPreview();
}

void ExportActions::OpenWith(int32_t format) {
  const FormatInfo* info = Format(format);
  if (info == nullptr) return;
  std::string& program = ThreadExportSettings().OpenAsApplicationPaths[format - 1];
  if (!program.empty()) {
    std::string found;
    if (!FindFileInFolder(GetFileNameFromPath(program), GetFolderFromPath(program), found)) {
      ShowMessage("Program Path Error",
                  std::string("An error was found in the program path defined for the ") +
                      info->Name + " file type.",
                  MessageButtons::Ok, MessageIcon::Exclamation);
      return;
    }
  } else if (GetAssociatedExecutable(program, info->Extension) == 0) {
    ShowMessage("File association error",
                std::string("The system does not have a default program associated with the ") +
                    info->Name + " file type.",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  const std::string path = TemporaryExportPath(BaseName(), info->Extension);
  ErrorTrap trap = LibraryTrap(info->OpenLocation);
  trap.Run([&] { Paginate(); });
  trap.Run([&] { Render(info->Target, path); });
  trap.Run([&] {
    const std::vector<std::string> files =
        format == idPLExportMenuDXF ? DxfPageFiles(path, document_.PageCount)
                                    : std::vector<std::string>{path};
    for (const std::string& file : files) {
      if (!StartProgram({program, file})) {
        ShowMessage(kPelloraTitle, "The program " + program + " could not be started to open " +
                                       file + ".",
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return;
      }
    }
  });
  if (format == idPLExportMenuRTF) RedrawPreview();
}

void ExportActions::SendToEmail(int32_t format, const PLPageLayoutGroup& layout) {
  const FormatInfo* info = Format(format);
  if (info == nullptr) return;
  const std::string path = TemporaryExportPath(BaseName(), info->Extension);
  Paginate();
  Render(info->Target, path);
  LibraryTrap("creating email message and attatching export file").Run([&] {
    std::vector<EmailAttachment> attachments;
    if (format == idPLExportMenuDXF) {
      for (const std::string& file : DxfPageFiles(path, document_.PageCount)) {
        attachments.push_back({GetFileNameFromPath(file), file});
      }
    } else {
      attachments.push_back({GetFileNameFromPath(path), path});
    }
    SendEmail(layout.MessagingIndex, layout.ResolveName != 0, document_.EmailRecipient,
              document_.EmailSubject, document_.EmailMessage, attachments);
  });
  if (format == idPLExportMenuRTF) RedrawPreview();
}

void ExportActions::SaveAsDefault() {
  SaveAs(DefaultOr(ThreadExportSettings().DefaultFormat[kSaveAs], idPLExportMenuPDF), "");
}
void ExportActions::OpenDefaultWith() {
  OpenWith(DefaultOr(ThreadExportSettings().DefaultFormat[kOpenWith], idPLExportMenuPDF));
}
void ExportActions::SendDefaultToEmail(const PLPageLayoutGroup& layout) {
  SendToEmail(DefaultOr(ThreadExportSettings().DefaultFormat[kSendToEmail], idPLExportMenuPDF),
              layout);
}
void ExportActions::CopyDefaultToClipboard() {
  const int32_t format = ThreadExportSettings().DefaultFormat[kCopyTo];
  if (format == idPLExportMenuPDF || format == idPLExportMenuDXF) {
    ShowMessage("Copy to Clipboard Error",
                format == idPLExportMenuPDF
                    ? "Portable Document Format (PDF) cannot be added to the clipboard."
                    : "Drawing Exchange Format (DXF) cannot be added to the clipboard.");
    return;
  }
  CopyToClipboard(format == idPLExportMenuCSV ? idPLExportMenuCSV : idPLExportMenuRTF);
}

}  // namespace varnel
