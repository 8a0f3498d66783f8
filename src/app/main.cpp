// The program's entry point: sets up the program-wide values and services,
// assembles the program around the open project's life cycle
// (app/ProgramAssembly.h) and runs.
#include <QApplication>
#include <QLocale>

#include <utility>

#include "app/CommandLine.h"
#include "app/ProgramAssembly.h"
#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ProgramVersion.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/GlyphCache.h"
#include "platform/qt/ProgramApplication.h"
#include "platform/qt/QtPlatformServices.h"
#include "platform/qt/UserNumberLocale.h"

int main(int argc, char* argv[]) {
  varnel::CacheLargeGlyphs();
  varnel::ProgramApplication app(argc, argv);
  QApplication::setApplicationName("VarnelDesk");

  varnel::SetProgramVersion({VARNEL_VERSION_MAJOR, VARNEL_VERSION_MINOR, VARNEL_VERSION_PATCH});
  varnel::InitializeAllData(varnel::GetExecutablePath(), "VarnelDesk", varnel::NumberLocaleOf(QLocale()));

  // Runs that were killed left their temporary folders; this run's goes
  // when it exits.
  varnel::RemoveAbandonedPrivateTempFolders();

  varnel::QtPlatformServices services;
  varnel::CriticalErrorHandler errorHandler(true, true);
  varnel::SetCriticalErrorHandler(&errorHandler);

  int result = 0;
  {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::GraphState graphState;
    varnel::ProgramWiring wiring;
    wiring.commandLine = varnel::CommandLineText(argc, argv);
    wiring.endProgram = [] { QApplication::exit(0); };
    varnel::AssembledProgram program = varnel::AssembleProgram(lifeCycle, graphState, std::move(wiring));
    program.window->show();
    result = QApplication::exec();
  }
  varnel::SetCriticalErrorHandler(nullptr);
  return result;
}
