#include "model/ResistanceMethodCatalogues.h"

namespace varnel {

const ResistanceCatalogue& ComponentStateCatalogue() {
  static const ResistanceCatalogue list{{"Off", "Calc", "Lock", "Enter"},
                                        {"Off", "Calc", "Lock", "Enter"}};
  return list;
}

const ResistanceCatalogue& SwitchCatalogue() {
  static const ResistanceCatalogue list{{"Off", "On"}, {"Off", "On"}};
  return list;
}

const ResistanceCatalogue& TechniqueCatalogue() {
  static const ResistanceCatalogue list{
      {"Prediction", "Aligned prediction", "Scale from test", "Defined"},
      {"Prediction", "AlignedPrediction", "ScaleFromTest", "Defined"}};
  return list;
}

const ResistanceCatalogue& BareHullMethodCatalogue() {
  static const ResistanceCatalogue list{
      {"Holtrop",
       "NTUA Series",
       "Fung (HSTS)",
       "Roach",
       "Oortmerssen",
       "Delft Series (1)",
       "Delft Series (1/2)",
       "Delft Series (2)",
       "Delft Series (1/2/3)",
       "Delft Series (2/3)",
       "USNA YP Series (RB)",
       "USNA YP Series (HC)",
       "Fung (CRTS)",
       "Jin (1980)",
       "Jin (1988)",
       "DeGroot (RB)",
       "DeGroot (HC)",
       "Mercier",
       "NPL Series",
       "Lahtiharju (RB)",
       "Lahtiharju (HC)",
       "Simple Ship",
       "UBC Series",
       "Swift",
       "Kostov",
       "Hamburg EWB Series",
       "BSRA Series (Full)",
       "BSRA Series (Medium)",
       "BSRA Series (Light)",
       "Series 60",
       "SSPA Cargo Series",
       "Andersen",
       "Savitsky",
       "Simple Planing",
       "Series 62",
       "Series 65B"},
      {"Holtrop",
       "NTUASeries",
       "FungHSTS",
       "Roach",
       "Oortmerssen",
       "DelftSeries1",
       "DelftSeries12",
       "DelftSeries2",
       "DelftSeries123",
       "DelftSeries23",
       "USNAYPSeriesRB",
       "USNAYPSeriesHC",
       "FungCRTS",
       "Jin1980",
       "Jin1988",
       "DeGrootRB",
       "DeGrootHC",
       "Mercier",
       "NPLSeries",
       "LahtiharjuRB",
       "LahtiharjuHC",
       "SimpleShip",
       "UBCSeries",
       "Swift",
       "Kostov",
       "HamburgEWBSeries",
       "BSRASeriesFull",
       "BSRASeriesMedium",
       "BSRASeriesLight",
       "Series60",
       "SSPACargoSeriesSeries",  // irregular, kept for the files written with it
       "Andersen",
       "Savitsky",
       "SimplePlaning",
       "Series62",
       "Series65B"}};
  return list;
}

const ResistanceCatalogue& ExpansionDetailCatalogue() {
  static const ResistanceCatalogue list{{"Standard", "Custom"}, {"Standard", "Custom"}};
  return list;
}

namespace {
// A function, not a variable: the descriptors of other files take the lists while
// statics are still being set up.
std::vector<std::string> ApplyFactorWords() { return {"ApplyFull", "ApplyHalf"}; }
}  // namespace

const ResistanceCatalogue& HumpApplyFactorCatalogue() {
  static const ResistanceCatalogue list{{"Apply full", "Apply half (std)"}, ApplyFactorWords()};
  return list;
}

const ResistanceCatalogue& LiftApplyFactorCatalogue() {
  static const ResistanceCatalogue list{{"Apply full (std)", "Apply half"}, ApplyFactorWords()};
  return list;
}

const ResistanceCatalogue& SprayApplyFactorCatalogue() {
  static const ResistanceCatalogue list{
      {"Apply full (no deflector)", "Apply half (with deflector)"}, ApplyFactorWords()};
  return list;
}

const ResistanceCatalogue& MethodCheckStatusCatalogue() {
  static const ResistanceCatalogue list{{}, {"OK", "Uncertain", "Fail", "Missing"}};
  return list;
}

const ResistanceCatalogue& AppendageMethodCatalogue() {
  static const ResistanceCatalogue list{
      {"Percentage", "Radojcic (Simple Planing)", "Blount (Simple Planing)", "Fung (Simple FPP)",
       "Fung (Simple CPP)", "Holtrop (Component)", "Kirkman (Component)", "Hadler (Component)",
       "Teeters (Sailboat)"},
      {"Percentage", "RadojcicSimplePlaning", "BlountSimplePlaning", "FungSimpleFPP",
       "FungSimple CPP",  // irregular (with the blank), kept for the files written with it
       "HoltropComponent", "KirkmanComponent", "HadlerComponent", "TeetersSailboat"}};
  return list;
}

const ResistanceCatalogue& WindMethodCatalogue() {
  static const ResistanceCatalogue list{{"Taylor", "Hughes", "Iwai"}, {"Taylor", "Hughes", "Iwai"}};
  return list;
}

const ResistanceCatalogue& SeasMethodCatalogue() {
  static const ResistanceCatalogue list{
      {"Small Naval Series", "Aertssen", "Hoggard", "Fridsma Series", "Workboat"},
      {"SmallNavalSeries", "Aertssen", "Hoggard", "FridsmaSeries", "Workboat"}};
  return list;
}

const ResistanceCatalogue& ChannelMethodCatalogue() {
  static const ResistanceCatalogue list{{"Landweber", "Schlichting", "Sturtzel-Graff"},
                                        {"Landweber", "Schlichting", "SturtzelGraff"}};
  return list;
}

const ResistanceCatalogue& MarginBasisCatalogue() {
  static const ResistanceCatalogue list{{"Hull drag only", "Hull + added drag"},
                                        {"HullDragOnly", "HullPlusAddedDrag"}};
  return list;
}

}  // namespace varnel
