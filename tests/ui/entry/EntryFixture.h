// A project, a recording main window and a dispatcher over an entry table,
// for the entry table tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "support/TestServices.h"
#include "platform/DataGrid.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel::testing_entry {

struct RecordingShell final : IEntryTableShell {
  std::string caption, image;
  std::vector<int32_t> pressed;
  int showAsCoefsEnabled = 0;
  int sensitivityButton = -1;  // -1 never set, else 0/1
  int sensitivityMenu = -1;
  DataGrid* resultsTable = nullptr;
  int resultsFills = 0;
  int paramsRefills = 0;

  void SetEditCaption(const std::string& c) override { caption = c; }
  void PressEditButton(int32_t kind) override { pressed.push_back(kind); }
  void EnableShowAsCoefs() override { ++showAsCoefsEnabled; }
  void SetCalculateImage(const std::string& key) override { image = key; }
  void EnableSensitivityButton(bool enabled) override { sensitivityButton = enabled; }
  void EnableSensitivityMenuItem(bool enabled) override { sensitivityMenu = enabled; }
  DataGrid* ActiveResultsTable() override { return resultsTable; }
  void FillActiveResultsTable() override { ++resultsFills; }
  void RefillResistanceParamsIfVisible() override { ++paramsRefills; }
};

// Types `text` into the value cell of `row` and commits it, as the user would.
void TypeInto(DataGrid& table, int32_t row, const std::string& text);
// Every cell of the table is locked exactly when its back colour is not the edit colour.
void ExpectLockFollowsColours(DataGrid& table, const DataTableTheme& theme = CurrentDataTableTheme());

struct EntryFixture {
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  RecordingShell shell;
  EntryTableDispatcher dispatcher{life, shell};
  DataGrid table{"dtbEntryTable", 0, 3};
  EntryTableEvents events{dispatcher};

  EntryFixture() {
    SetGlobalConstants();
    life.CreateNewProject();
    table.AddEvents(&events);
  }
  ~EntryFixture() { table.RemoveEvents(&events); }
  ProjectObjects& objects() { return life.Objects(); }
};

}  // namespace varnel::testing_entry
