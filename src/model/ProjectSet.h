// Everything one project brings with it: the linked data objects, the
// reference ships of both mode windows, the reference propeller of the
// propulsor table, the task list read with it and the graph objects. A new
// or opened project is first made as a set of its own and becomes the open
// project only once it is complete (ProjectLifeCycle::InstallProject), so a
// failed open never replaces the project the user has.
#pragma once

#include <memory>
#include <optional>

#include "core/clsMVHashTable.h"
#include "model/KTKQData.h"
#include "model/ProjectObjects.h"
#include "model/TaskList.h"

namespace varnel {

// The reference ship of a mode window, read from a ship object file.
struct ReferenceShipSet {
  std::shared_ptr<clsMVProject> project;
  std::shared_ptr<clsMVUnits> units;
  std::shared_ptr<clsMVWaterProperties> waterProperties;
  std::shared_ptr<clsMVHull> hull;
  std::shared_ptr<clsMVAppendage> appendage;
  std::shared_ptr<clsMVITTC78Expansion> ittc78Expansion;
  std::shared_ptr<clsMVPropeller> propeller;
  std::shared_ptr<clsMVSpeedPerformance> speedPerformance;
  // True once a ship object file has been read into the set.
  bool loaded = false;

  // The hull a prediction compares with: none until a ship is loaded, so
  // that the prediction says the reference ship is missing.
  clsMVHull* LoadedHull() const { return loaded ? hull.get() : nullptr; }
};

// A reference ship set: linked like the open project's objects, no speed record.
ReferenceShipSet MakeReferenceShipSet();

// The reference propeller of the propulsor table (its KT-KQ data set).
struct ReferencePropellerSet {
  std::shared_ptr<clsMVUnits> units;
  std::shared_ptr<clsMVPropeller> propeller;
  KTKQData ktkq;  // the user's points of that propeller
};

// The graph objects of one project (the standard and custom graph of each
// mode and the graph being drawn). The chart engine derives its own and
// makes them through the graph hook (ProjectLifeCycle.h); here they are
// only carried.
class ProjectGraphObjects {
 public:
  virtual ~ProjectGraphObjects() = default;
};

// The three propeller blocks of a waterjet project as its file held them
// (the open reads "Waterjet" instead and the save writes these back).
struct KeptPropellerBlocks {
  JsonValue propeller;
  JsonValue propellerSeries;
  JsonValue propellerSizing;
};

struct ProjectSet {
  ProjectObjects objects;
  ReferenceShipSet resistanceReference;
  ReferenceShipSet propulsionReference;
  ReferencePropellerSet referencePropeller;
  // The task list a template or a project file brought; none for a new
  // project without a template (the open project's list then stays as the
  // task tables hold it).
  std::optional<TaskListData> taskList;
  std::optional<KeptPropellerBlocks> keptPropellerBlocks;
  std::shared_ptr<ProjectGraphObjects> graphs;
};

// The "Source" stamp of this program: "Varnel " and the program's version,
// major "0", minor "00", revision "0000" (12, 1, 3 gives "Varnel 12.01.0003").
std::string ProgramSourceStamp();

// The objects of a new, untitled project: every object with its class's
// defaults and linked; the propeller's BladeCount 4, the appendage's
// StabilizerDynamicMultiplier 1, one speed record, Source stamped, FileName
// "untitled.mvvl", the units rounding to 10 significant digits, the salt
// water at its standard values (ApplyWaterDefinition); both
// reference ships linked with no speed record; the reference propeller
// linked to its units. No template, no task list, no graphs.
std::unique_ptr<ProjectSet> MakeUntitledProjectSet();
// A reference ship: linked like the open project's objects, no speed record.
ReferenceShipSet MakeReferenceShipSet();

// Clears the error stacks of the set's water properties, hull, appendage,
// environment, propeller, propulsion, propeller series, propeller sizing,
// speed performance and engine, in this order; the project, units, ITTC-78
// expansion, resistance and waterjet keep theirs.
void ClearProjectErrorStacks(ProjectObjects& objects);

}  // namespace varnel
