#include "model/TaskListFile.h"

#include <string_view>
#include <vector>

#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "files/dialect/DocumentFaultsAsLines.h"

namespace varnel {
namespace {

// Each task as status, type, task text and notes joined by "|".
// Standard speed prediction
const std::vector<std::string_view> kList1 = {
    "ToDo|File|01. Create new project|Start a new project. Create project folders and file names as needed. Save new project to folder. [File : New project] [File : Save project]",
    "ToDo|Data|02. Configure units|Set project units and report formatting. [Edit : Options...]",
    "ToDo|Data|03. Prepare supporting data|Create component data files as needed. [Edit: Propulsor]",
    "ToDo|Data|04. Enter Condition data|Define project description, vessel speeds and water parameters. [Edit : Condition]",
    "ToDo|Data|05. Enter Hull data|Define vessel hull data. Use estimates where needed. [Edit : Hull]",
    "ToDo|Data|06. Enter Appendage data|Define vessel appendage data. Use estimates where needed. [Edit : Appendage]",
    "ToDo|Data|07. Enter Environment data|Define data for wind, waves, and shallow water. Use estimates where needed. [Edit : Environment]",
    "ToDo|Data|08. Enter Margin data|Define margins to be use for the resistance prediction. [Edit : Margin]",
    "ToDo|Data|09. Set Resistance parameters|Set Resistance mode. Define vessel drag and added drag prediction parameters. Use Help documentation for details on options. [View : Resistance mode]",
    "ToDo|Calc|10. Run Resistance prediction|Calculate the resistance prediction for the entered data and parameters. [Analysis : Calculate Resistance]",
    "ToDo|Report|11. Create Resistance reports|Generate reports for the resistance prediction data and results. [Tools : Create report : Data and results]",
    "ToDo|Report|12. Create Resistance graphs|Create and format results graphs. [Tools : Edit graph data]",
    "ToDo|Data|13. Enter Propulsor data|Define representative propulsor data. Final sizing is a later task. [Edit : Propulsor]",
    "ToDo|Data|14. Set Propulsion parameters|Set Propulsion mode. Define hull-propulsor and system analysis parameters. Use Help documentation for details on options. [View : Propulsion mode]",
    "ToDo|Calc|15. Run Propulsion analysis|Calculate the propulsion analysis for the entered data and parameters. [Analysis : Calculate Propulsion]",
    "ToDo|Calc|16. Run propeller sizing|Size the propeller for the defined data and predicted performance. Update the Propulsion analysis for the new propeller parameters. [Edit : Propulsor : Propulsion sizing]",
    "ToDo|File|17. Backup files|Make backups of the project files.",
};
// Quick propeller sizing
const std::vector<std::string_view> kList2 = {
    "ToDo|File|01. Create new project|Start a new project to quickly size a propeller for a target power or thrust. Create project folders and file names as needed. Save new project to folder. [File : New project] [File : Save project]",
    "ToDo|Data|02. Configure units|Set project units and report formatting. [Edit : Options...]",
    "ToDo|Data|03. Enter Condition data|Define project description, vessel summary, speeds, and water parameters for the vessel. [Edit : Condition]",
    "ToDo|Data|04. Switch to Propulsion Mode|Proceed directly into Propulsion Mode to perform the quick sizing. [View : Propulsion mode]",
    "ToDo|Data|05. Set Hull-Propulsor parameters|Set Hull-Propulsor to [Calc], and set Technique to [Defined]. [View : Propulsion mode]",
    "ToDo|Data|06. Set System Analysis parameters|Set Cavitation criteria, set Analysis Type to [Fixed engine RPM], and enter the Engine RPM. [View : Propulsion mode]",
    "ToDo|Data|07. Edit Propulsion results for WFT, THD, EFFR|Enable edit-mode and fill in wake fraction, thrust deduction, and relative rotative efficiency. [Analysis : Edit results mode]",
    "ToDo|Data|08. Enter Propulsor data|Define known propeller characteristics, gear ratio, and gear/shaft efficiencies. [Edit : Propulsor]",
    "ToDo|Calc|09. Choose propeller sizing method|Select from sizing [By Power] or [By Thrust]. [Analysis: Edit results mode]",
    "ToDo|Calc|10. Run Propulsion analysis|Calculate the propulsion analysis to complete the quick-sizing. [Analysis : Calculate Propulsion]",
    "ToDo|Report|11. Create Propulsion reports|Generate reports for the propulsion prediction data and results. [Tools : Create report : Data and results]",
    "ToDo|Report|12. Create Propulsion graphs|Create and format results graphs. [Tools : Edit graph data]",
    "ToDo|File|13. Backup files|Make backups of the project files.",
};
// Sea trial analysis
const std::vector<std::string_view> kList3 = {
    "ToDo|File|01. Create new project|Start a new project to replicate sea trial. Create project folders and file names as needed. Save new project to folder. [File : New project] [File : Save project]",
    "ToDo|Data|02. Configure units|Set project units and report formatting. [Edit : Options...]",
    "ToDo|Data|03. Prepare supporting data|Create component data files as needed. [Edit: Propulsor]",
    "ToDo|Data|04. Enter Condition data|Define project description, vessel speeds and water parameters at trial. [Edit : Condition]",
    "ToDo|Data|05. Enter Hull data|Define vessel hull data for the trial condition. Use estimates where needed. [Edit : Hull]",
    "ToDo|Data|06. Enter Appendage data|Define vessel appendage data. Use estimates where needed. [Edit : Appendage]",
    "ToDo|Data|07. Enter Environment data|Define data for wind, waves, and shallow water at trial. [Edit : Environment]",
    "ToDo|Data|08. Omit Margin data|Margins should not be defined for the trial analysis. [Edit : Margin]",
    "ToDo|Data|09. Set Resistance parameters|Set Resistance mode. Define vessel drag and added drag prediction parameters. Use Help documentation for details on options. [View : Resistance mode]",
    "ToDo|Calc|10. Run Resistance prediction|Calculate the resistance prediction for the entered data and parameters. [Analysis : Calculate Resistance]",
    "ToDo|Report|11. Create Resistance reports|Generate reports for the resistance prediction data and results. [Tools : Create report : Data and results]",
    "ToDo|Report|12. Create Resistance graphs|Create and format results graphs. [Tools : Edit graph data]",
    "ToDo|Data|13. Enter Propulsor data|Define propulsor data used for the trial. [Edit : Propulsor]",
    "ToDo|Data|14. Set Propulsion parameters|Set Propulsion mode. Define hull-propulsor parameters. Set Analysis type as Defined. Use Help documentation for details on options. [View : Propulsion mode]",
    "ToDo|Calc|15. Enter trial data|Enable Edit results mode. Enter actual trial RPM (and pitch if CPP) into the results spreadsheet. [Analysis: Edit results mode]",
    "ToDo|Calc|16. Run Propulsion analysis|Calculate the propulsion analysis for the entered trial data and parameters. [Analysis : Calculate Propulsion]",
    "ToDo|File|17. Backup files|Make backups of the project files.",
};
// Model test entry
const std::vector<std::string_view> kList4 = {
    "ToDo|File|01. Create new project|Start a new project to replicate the model test. Create project folders and file names as needed. Save new project to folder. [File : New project] [File : Save project]",
    "ToDo|Data|02. Prepare supporting data|Identify model-scale units, length and water properties.",
    "ToDo|Data|03. Configure units|Set project units and report formatting. This should be the units for the scale (model or full) being defined. [Edit : Options...]",
    "ToDo|Data|04. Enter Condition data|Define project description, vessel speeds and water parameters at defined scale. [Edit : Condition]",
    "ToDo|Data|05. Enter Hull data|Define vessel hull data at defined scale. Do not use estimates - obtain correct data. [Edit : Hull]",
    "ToDo|Data|06. Enter Appendage data|Define vessel appendage data if any were used for the model test. Do not use estimates - obtain correct data. [Edit : Appendage]",
    "ToDo|Data|07. Enter Propulsor data|Define propulsor data used for the model test (if self propulsion test was performed). [Edit : Propulsor]",
    "ToDo|Data|08. Set Resistance parameters|Set Resistance mode. Set the resistance parameters used at defined scale. Set Vessel drag Technique as Defined. Set appendage prediction parameters as needed. Use Help documentation for details on options. [View : Resistance mode]",
    "ToDo|Calc|09. Enter test data|Enable Edit results mode. Enter resistance test data (at the defined scale) into the results spreadsheet. [Analysis: Edit results mode]",
    "ToDo|Calc|10. Run Resistance prediction|Calculate the resistance prediction to fill in the entire performance array. [Analysis : Calculate Resistance]",
    "ToDo|Report|11. Create Resistance reports|Generate reports for the resistance prediction data and results. [Tools : Create report : Data and results]",
    "ToDo|Data|12. Set Propulsion parameters|Set Propulsion mode. If self-propelled test was performed, define the hull-propulsor parameters. Set Hull-propulsor Technique as Defined and Analysis type as Defined. Use Help documentation for details on options. [View : Propulsion mode]",
    "ToDo|Calc|13. Enter test data|Enable Edit results mode. If self-propelled test was performed, enter hull-porpulsor test data into the results spreadsheet. [Analysis: Edit results mode]",
    "ToDo|File|14. Save ship object file|Export the project as a Marivolta Common Ship Object file (*.ship).",
    "ToDo|File|15. Backup file|Make backups of the project file.",
};

const std::vector<std::string_view>* StandardList(int32_t number) {
  switch (number) {
    case 1: return &kList1;
    case 2: return &kList2;
    case 3: return &kList3;
    case 4: return &kList4;
    default: return nullptr;
  }
}

std::string_view NextField(std::string_view& line) {
  const size_t bar = line.find('|');
  const std::string_view field = line.substr(0, bar);
  line = bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 1);
  return field;
}

}  // namespace

std::string StandardTaskListName(int32_t number) {
  static constexpr const char* kNames[] = {"Standard speed prediction", "Quick propeller sizing",
                                           "Sea trial analysis", "Model test entry"};
  return number >= 1 && number <= 4 ? kNames[number - 1] : "";
}

void FillStandardTaskList(TaskListData& list, int32_t number) {
  const std::vector<std::string_view>* lines = StandardList(number);
  if (!lines) return;
  list.Count = static_cast<int16_t>(lines->size());
  for (size_t i = 0; i < lines->size(); ++i) {
    std::string_view line = (*lines)[i];
    TaskListItem& item = list.Items[i];
    item.Status = NextField(line);
    item.Type = NextField(line);
    item.Task = NextField(line);
    item.Notes = NextField(line);
  }
}

int32_t ReadTaskListFile(const std::filesystem::path& path, TaskListData& list,
                         std::string* readingErrors) {
  clsMVFileJSON file;
  DocumentFaultsAsLines faults(file);
  file.SetFileKind(kTaskListFileKind);
  file.ReadFile(path);
  JsonTablePtr root;
  const int32_t result = ReadTaskListBlock(list, file, root);
  if (readingErrors) *readingErrors = file.GetParserErrors();
  return result;
}

int32_t WriteTaskListFile(const std::filesystem::path& path, const TaskListData& list) {
  clsMVFileJSON file;
  file.SetFileKind(kTaskListFileKind);
  JsonTablePtr root;
  const int32_t block = WriteTaskListBlock(list, file, root);
  const auto tell = [](const std::string& why) {
    ShowMessage("Task list export error",
                "An error occured exporting the task list file." + (why.empty() ? "" : "\r\n\r\n" + why),
                MessageButtons::Ok, MessageIcon::Information);
  };
  if (block == 0) tell({});
  FileWriteWatch watch;
  const bool written = file.WriteFile(path);
  // A file that could not be written is said so too, never taken for written;
  // one its reader would refuse names the task text that makes it so large.
  if (!written && block == 1) {
    tell(watch.Problem() == FileWriteProblem::TooLargeToRead ? watch.Reason() + " Nothing was written." : "");
  }
  return block == 1 && written ? 1 : 0;
}

}  // namespace varnel
