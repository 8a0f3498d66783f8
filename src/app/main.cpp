// The program's entry point: sets up the program-wide values and services,
// makes the open project's life cycle and the main window, and runs.
#include <QApplication>
#include <QLocale>

#include <string>

#include "app/CommandLine.h"
#include "app/ProgramGraphs.h"
#include "app/ProgramHooks.h"
#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramVersion.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/GlyphCache.h"
#include "platform/qt/QtPlatformServices.h"
#include "reports/qt/ReportGraphSurfaces.h"
#include "ui/ModeWindowHooks.h"

namespace {

// The separators of the user's locale; month names stay English, as the
// program's date patterns expect.
varnel::NumberLocale UserNumberLocale() {
  const QLocale locale;
  varnel::NumberLocale numbers;
  const std::string decimal = locale.decimalPoint().toStdString();
  numbers.decimalSeparator = decimal.empty() ? std::string(1, '.') : decimal;
  numbers.groupSeparator = locale.groupSeparator().toStdString();
  return numbers;
}

}  // namespace

int main(int argc, char* argv[]) {
  varnel::CacheLargeGlyphs();
  QApplication app(argc, argv);
  QApplication::setApplicationName("VarnelDesk");

  varnel::SetProgramVersion({VARNEL_VERSION_MAJOR, VARNEL_VERSION_MINOR, VARNEL_VERSION_PATCH});
  varnel::InitializeAllData(varnel::GetExecutablePath(), "VarnelDesk", UserNumberLocale());

  varnel::QtPlatformServices services;
  varnel::CriticalErrorHandler errorHandler(true, true);
  varnel::SetCriticalErrorHandler(&errorHandler);

  int result = 0;
  {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::GraphState graphState;
    varnel::ProgramGraphHook graphHook(graphState, lifeCycle);
    varnel::frmVarnel window(lifeCycle);
    window.SetGraphState(&graphState);
    varnel::SetModeWindowGraphState(&graphState);
    // Graph reports draw the open project's graph of the mode, selected as the window shows it.
    varnel::InstallQtReportGraphEnvironment(graphState, [&](int32_t mode) -> varnel::clsMVCoordinateGraph* {
      varnel::ProjectGraphs* graphs = varnel::OpenProjectGraphs(lifeCycle);
      if (graphs == nullptr) return nullptr;
      graphs->SelectGraph(graphState, mode);
      return graphs->CoordinateGraph.get();
    });
    varnel::InstallProgramHooks(lifeCycle, window);
    lifeCycle.SetEndProgram([] { QApplication::exit(0); });
    window.MDIForm_Load(varnel::CommandLineText(argc, argv));
    window.show();
    result = QApplication::exec();
  }
  varnel::SetCriticalErrorHandler(nullptr);
  return result;
}
