// Reports built into the real viewer control at a stored page setup, then
// exported to PDF or printed to a PDF file in the build tree (kept there to
// look at after the run).
#pragma once

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>
#include <string>

#include "ReportViewerFixture.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "reports/modMVPellora.h"
#include "support/BuildTreeFile.h"

namespace varnel::test {

class ReportPdfTest : public ReportViewerTest {
 protected:
  explicit ReportPdfTest(std::string folder) : folder_(std::move(folder)) {}
  void TearDown() override { UsePage(PageSetupValues{}); }
  // The page setup the next report is built with, as the Options store it.
  void UsePage(const PageSetupValues& page) {
    SavePageSetupValues(page);
    SetQueryReportSettings();
    LoadReportPageLayout();
  }
  std::string Kept(const std::string& name) const {
    const std::filesystem::path folder = BuildTreeFile(folder_);
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / name);
    return (folder / name).string();
  }
  std::string Exported(const std::string& name) {
    const std::string path = Kept(name);
    widget.PL_SaveAs(idPLExportMenuPDF, path);
    return path;
  }
  std::string Printed(const std::string& name) {
    const std::string path = Kept(name);
    // The user picks printing to a file in the library's print window.
    Pellora::SetModalRunner([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      if (print == nullptr) {
        ADD_FAILURE() << "not the print window: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
      }
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
    widget.PL_PrintDocument();
    Pellora::SetModalRunner(nullptr);
    return path;
  }

 private:
  std::string folder_;
};

}  // namespace varnel::test
