#include "app/MainEntryTables.h"

namespace varnel {

MainEntryTables::MainEntryTables(ProjectLifeCycle& life, IEntryTableShell& shell) : dispatcher_(life, shell) {
  dispatcher_.SetEntryModule(kEntryCondition, &condition_);
  dispatcher_.SetEntryModule(kEntryHull, &hull_);
  dispatcher_.SetEntryModule(kEntryAppendage, &appendage_);
  dispatcher_.SetEntryModule(kEntryEnvironment, &environment_);
  dispatcher_.SetEntryModule(kEntryMargin, &margin_);
  dispatcher_.SetEntryModule(kEntryPropulsor, &propulsor_);
}

}  // namespace varnel
