// The program's entry point: sets up the program-wide values and services and
// starts the main window. Until the application shell is built the main
// window is empty.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "core/modMVAllData.h"
#include "platform/ProgramHelp.h"
#include "platform/ProgramVersion.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/QtPlatformServices.h"

namespace {

// The separators of the user's locale; month names stay English, as the
// program's date patterns expect.
varnel::NumberLocale UserNumberLocale() {
  const QLocale locale;
  varnel::NumberLocale numbers;
  numbers.decimalSeparator = QString(locale.decimalPoint()).toStdString();
  numbers.groupSeparator = QString(locale.groupSeparator()).toStdString();
  if (numbers.decimalSeparator.empty()) numbers.decimalSeparator = ".";
  return numbers;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("VarnelDesk");

  varnel::SetProgramVersion({VARNEL_VERSION_MAJOR, VARNEL_VERSION_MINOR, VARNEL_VERSION_PATCH});
  varnel::InitializeAllData(varnel::GetExecutablePath(), "VarnelDesk", UserNumberLocale());
  varnel::SetGlobalConstants();

  varnel::QtPlatformServices services;
  varnel::CriticalErrorHandler errorHandler(true, true);
  varnel::SetCriticalErrorHandler(&errorHandler);
  varnel::InitializeProgramHelp();

  QMainWindow window;
  window.setWindowTitle("VarnelDesk - [untitled.mvvl]");
  window.resize(1024, 684);
  window.show();
  const int result = QApplication::exec();
  varnel::SetCriticalErrorHandler(nullptr);
  return result;
}
