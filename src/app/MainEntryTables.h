// The entry tables both mode windows share: one dispatcher, so the entry
// kind chosen in one mode is the kind shown in the other, with the module of
// every kind the program has (condition, hull, appendage, environment,
// margin and propulsor). The main window owns it and is the tables' shell.
#pragma once

#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataEnvironment.h"
#include "ui/entry/modEntryDataHull.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {

class MainEntryTables {
 public:
  MainEntryTables(ProjectLifeCycle& life, IEntryTableShell& shell);
  MainEntryTables(const MainEntryTables&) = delete;
  MainEntryTables& operator=(const MainEntryTables&) = delete;

  EntryTableDispatcher& Dispatcher() { return dispatcher_; }

 private:
  EntryTableDispatcher dispatcher_;
  ConditionEntryTable condition_{dispatcher_};
  HullEntryTable hull_{dispatcher_};
  AppendageEntryTable appendage_{dispatcher_};
  EnvironmentEntryTable environment_{dispatcher_};
  MarginEntryTable margin_{dispatcher_};
  PropulsorEntryTable propulsor_{dispatcher_};
};

}  // namespace varnel
