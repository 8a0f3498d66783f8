// The fixed lists of the resistance analysis settings: per index the label
// the user sees and the word the project file stores. Files keep only the
// word, so a word, once written, must keep reading back to its index: the
// irregular words ("SSPACargoSeriesSeries", "FungSimple CPP") stay as they are.
#pragma once

#include <string>
#include <vector>

namespace varnel {

struct ResistanceCatalogue {
  std::vector<std::string> labels;
  std::vector<std::string> fileValues;
};

// Off, Calc, Lock, Enter: the state of a drag component.
const ResistanceCatalogue& ComponentStateCatalogue();
// Off, On.
const ResistanceCatalogue& SwitchCatalogue();
const ResistanceCatalogue& TechniqueCatalogue();
// The 36 bare-hull methods.
const ResistanceCatalogue& BareHullMethodCatalogue();
const ResistanceCatalogue& ExpansionDetailCatalogue();
// The three planing apply factors share their words but not their labels.
const ResistanceCatalogue& HumpApplyFactorCatalogue();
const ResistanceCatalogue& LiftApplyFactorCatalogue();
const ResistanceCatalogue& SprayApplyFactorCatalogue();
// The status of a method check (words only; the items have no labels).
const ResistanceCatalogue& MethodCheckStatusCatalogue();
const ResistanceCatalogue& AppendageMethodCatalogue();
const ResistanceCatalogue& WindMethodCatalogue();
const ResistanceCatalogue& SeasMethodCatalogue();
const ResistanceCatalogue& ChannelMethodCatalogue();
const ResistanceCatalogue& MarginBasisCatalogue();

}  // namespace varnel
