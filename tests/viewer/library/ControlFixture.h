// The host's side of the control's tests: a control made from the library,
// a watcher that answers the library's modal windows as a user would, and
// a report built through the control's members.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/TestServices.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {

// Plays the user at every modal window the library opens: a message box
// is answered OK, any other window closed; what they said is kept.
class ModalWatcher {
 public:
  ModalWatcher() {
    Pellora::SetModalRunner([this](QDialog& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        texts.push_back(box->text().toStdString());
        titles.push_back(box->windowTitle().toStdString());
        const QCursor* pointer = QGuiApplication::overrideCursor();
        pointers.push_back(pointer != nullptr ? pointer->shape() : Qt::ArrowCursor);
        return int(QMessageBox::Ok);
      }
      texts.push_back("window: " + dialog.windowTitle().toStdString());
      return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
    });
  }
  ~ModalWatcher() { Pellora::SetModalRunner(nullptr); }
  std::vector<std::string> texts;
  std::vector<std::string> titles;
  // The pointer over the program while each box was shown.
  std::vector<Qt::CursorShape> pointers;
  // Plays the user at any other window; empty: the window is closed.
  std::function<int(QDialog&)> onDialog;
};

inline std::string RunTool(const std::string& command, const std::string& package) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) == 127 << 8) ADD_FAILURE() << command << " is missing: install " << package;
  return output;
}

class ControlTest : public testing::Test {
 protected:
  ControlTest() {
    control.resize(900, 700);
    control.show();
  }
  void NewLetterDocument(Pellora& target) {
    target.PL_CreateNewDocument(
        target.PL_CreatePageLayoutGroup(idPLOrientationPortrait, idPLPapersizeLetter,
                                        idPLUnitsInch, 1, 1, 1, 1));
  }
  // Pages of 30 rows of 10 texts each, a grey band over the first row and a
  // frame round the rest.
  void BuildReport(int pages) {
    NewLetterDocument(control);
    const PLFontGroup font = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize9);
    for (int p = 0; p < pages; ++p) {
      const int page = control.PL_CreatePage(10);
      for (int r = 0; r < 30; ++r) {
        const int row = control.PL_AddRowToPage(page);
        for (int c = 0; c < 10; ++c) {
          control.PL_AddTextToPage(page, row, c, "p" + std::to_string(p) + " r" + std::to_string(r),
                                   font);
        }
      }
      control.PL_AddBoxToPage(page, 0, 0, 0, 9, 2, true, true, true, true, 0, 0xC0C0C0);
      control.PL_AddBoxToPage(page, 1, 0, 29, 9, 1);
    }
  }
  ScopedTestServices services;  // the host's own services
  ModalWatcher watcher;
  Pellora control;
  TempDir dir;
};

}  // namespace varnel::test
