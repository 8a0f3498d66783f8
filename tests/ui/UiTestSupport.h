// What the editor tests share: the interface theme loaded as at start-up
// (fonts answered without asking the desktop), button presses without the
// pause, scripted file dialogs, the windows' children by name and the build
// tree's picture folder.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <deque>
#include <stdexcept>
#include <string>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/qt/FileDialogService.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel::test {

struct ThemeLoaded {
  ThemeLoaded() {
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
    SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
    LoadInterfaceTheme(0);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~ThemeLoaded() {
    SetPanelPause(nullptr);
    SetThemeFontQueries({});
    ResetInterfaceTheme();
  }
};

// Answers each file dialog with the next queued answer (cancelled when none)
// and keeps the requests.
class ScriptedFileDialogs final : public IFileDialogService {
 public:
  ScriptedFileDialogs() { SetFileDialogService(this); }
  ~ScriptedFileDialogs() override { SetFileDialogService(nullptr); }
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return {};
    FileDialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string ShowFolderDialog(QWidget*, const std::string&) override { return {}; }
  void Choose(const std::string& path, int filterIndex = 0) { answers.push_back({true, path, filterIndex}); }

  std::deque<FileDialogAnswer> answers;
  std::vector<FileDialogRequest> requests;
};

// A left click on the left part of cell (row, column), scrolled into view
// first, as the grid's view hands it on: the way a user makes a cell current
// (moves from code walk on from every locked cell they pass).
inline void ClickGridCell(DataGrid& grid, int32_t row, int32_t column) {
  grid.Cell(row, column).MakeVisible();
  const auto rect = grid.CellRect(row, column);
  if (!rect) throw std::runtime_error("cell (" + std::to_string(row) + "," + std::to_string(column) + ") not shown");
  const float x = static_cast<float>(rect->left) + static_cast<float>(rect->width) / 4;
  const float y = static_cast<float>(rect->top) + static_cast<float>(rect->height) / 2;
  grid.UserMouseDown(kMouseLeft, 0, x, y);
  grid.UserMouseUp(kMouseLeft, 0, x, y);
}

// The child of `parent` named `name`. A missing one ends the test with a
// failure naming it (the exception the test runner reports), so no test
// goes on with a null widget.
template <typename W = QWidget>
W& NamedChild(QWidget& parent, const char* name) {
  W* child = parent.findChild<W*>(QString::fromLatin1(name));
  if (child == nullptr)
    throw std::runtime_error("no child " + std::string(name) + " of the wanted type in " +
                             parent.objectName().toStdString());
  return *child;
}

// Grabs the window into the build tree beside the test binary and reads the
// file back.
inline QImage SaveScreenshot(QWidget& window, const QString& name) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  window.grab().toImage().save(path);
  return QImage(path);
}

}  // namespace varnel::test
