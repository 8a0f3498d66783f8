#include "model/clsMVResistance.h"

#include "dataobjects/DataBlock.h"
#include "model/ResistanceMethodCatalogues.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "Resistance";
constexpr int16_t kSchemaVersion = 1;

// Labels and words of a catalogue, for a descriptor.
#define VARNEL_LISTS(Catalogue) .labels = &Catalogue().labels, .fileValues = &Catalogue().fileValues

}  // namespace

using R = clsMVResistance;

const TextItem<R> R::kHullDragDefinedSource{
    .field = &R::hullDragDefinedSource_, .key = "HullDragDefinedSource", .caption = "Source:"};
const TextItem<R> R::kHullDragReferenceShip{.field = &R::hullDragReferenceShip_,
                                            .key = "HullDragReferenceShip",
                                            .caption = "Reference ship:",
                                            .indents = 2};

// The vessel drag keeps all four labels so that a stored Enter shows; only
// the first three are offered (kHullDragEnabledChoiceCount).
const R::Enum R::kHullDragEnabled{.field = &R::hullDragEnabled_,
                                  .key = "HullDragEnabled",
                                  VARNEL_LISTS(ComponentStateCatalogue)};
const R::Enum R::kHullDragTechnique{.field = &R::hullDragTechnique_,
                                    .key = "HullDragTechnique",
                                    VARNEL_LISTS(TechniqueCatalogue),
                                    .caption = "Technique:"};
const R::Enum R::kHullDragMethod{.field = &R::hullDragMethod_,
                                 .key = "HullDragMethod",
                                 VARNEL_LISTS(BareHullMethodCatalogue),
                                 .caption = "Prediction:"};
const R::Enum R::kHullDragMethodCheckVessel{.field = &R::hullDragMethodCheckVessel_,
                                            .key = "HullDragMethodCheckVessel",
                                            VARNEL_LISTS(MethodCheckStatusCatalogue)};
const R::Enum R::kHullDragMethodCheckSpeed{.field = &R::hullDragMethodCheckSpeed_,
                                           .key = "HullDragMethodCheckSpeed",
                                           VARNEL_LISTS(MethodCheckStatusCatalogue)};
const R::Enum R::kHullDragMethodCheckDetails{.field = &R::hullDragMethodCheckDetails_,
                                             .key = "HullDragMethodCheckDetails",
                                             VARNEL_LISTS(MethodCheckStatusCatalogue)};
const R::Enum R::kHullDragExpansionDetail{.field = &R::hullDragExpansionDetail_,
                                          .key = "HullDragExpansionDetail",
                                          VARNEL_LISTS(ExpansionDetailCatalogue),
                                          .caption = "Expansion:"};
const R::Enum R::kHullDragITTC78ExpansionEnabled{.field = &R::hullDragITTC78ExpansionEnabled_,
                                                 .key = "HullDragITTC78ExpansionEnabled",
                                                 VARNEL_LISTS(SwitchCatalogue),
                                                 .caption = "Hull form factor:"};
const R::Enum R::kHullDragRoughnessEnabled{.field = &R::hullDragRoughnessEnabled_,
                                           .key = "HullDragRoughnessEnabled",
                                           VARNEL_LISTS(SwitchCatalogue),
                                           .caption = "Roughness [mm]:",
                                           .indents = 2};
const R::Enum R::kHullDragFormFactorKMultEnabled{.field = &R::hullDragFormFactorKMultEnabled_,
                                                 .key = "HullDragFormFactorKMultEnabled",
                                                 VARNEL_LISTS(SwitchCatalogue),
                                                 .caption = "Speed corr:",
                                                 .indents = 2};
const R::Enum R::kHullDragPlaningHumpMultiplierEnabled{
    .field = &R::hullDragPlaningHumpMultiplierEnabled_,
    .key = "HullDragPlaningHumpMultiplierEnabled",
    VARNEL_LISTS(SwitchCatalogue),
    .caption = "Speed hump corr:"};
const R::Enum R::kHullDragPlaningHumpMultiplierApplyFactor{
    .field = &R::hullDragPlaningHumpMultiplierApplyFactor_,
    .key = "HullDragPlaningHumpMultiplierApplyFactor",
    VARNEL_LISTS(HumpApplyFactorCatalogue)};
const R::Enum R::kHullDragPlaningPropulsorLiftCorrEnabled{
    .field = &R::hullDragPlaningPropulsorLiftCorrEnabled_,
    .key = "HullDragPlaningPropulsorLiftCorrEnabled",
    VARNEL_LISTS(SwitchCatalogue),
    .caption = "Propulsor lift corr:"};
const R::Enum R::kHullDragPlaningPropulsorLiftCorrApplyFactor{
    .field = &R::hullDragPlaningPropulsorLiftCorrApplyFactor_,
    .key = "HullDragPlaningPropulsorLiftCorrApplyFactor",
    VARNEL_LISTS(LiftApplyFactorCatalogue)};
const R::Enum R::kHullDragSprayCorrEnabled{.field = &R::hullDragSprayCorrEnabled_,
                                           .key = "HullDragSprayCorrEnabled",
                                           VARNEL_LISTS(SwitchCatalogue),
                                           .caption = "Spray drag corr:"};
const R::Enum R::kHullDragSprayCorrApplyFactor{.field = &R::hullDragSprayCorrApplyFactor_,
                                               .key = "HullDragSprayCorrApplyFactor",
                                               VARNEL_LISTS(SprayApplyFactorCatalogue)};
const R::Enum R::kHullDragCatamaranInterferenceEnabled{
    .field = &R::hullDragCatamaranInterferenceEnabled_,
    .key = "HullDragCatamaranInterferenceEnabled",
    VARNEL_LISTS(SwitchCatalogue),
    .caption = "Interference:"};
const R::Enum R::kAppendageDragEnabled{.field = &R::appendageDragEnabled_,
                                       .key = "AppendageDragEnabled",
                                       VARNEL_LISTS(ComponentStateCatalogue),
                                       .caption = "Appendage:"};
// A file without the appendage method reads Holtrop (Component).
const R::Enum R::kAppendageDragMethod{.field = &R::appendageDragMethod_,
                                      .key = "AppendageDragMethod",
                                      VARNEL_LISTS(AppendageMethodCatalogue),
                                      .defaultIndex = 5};
const R::Enum R::kWindDragEnabled{.field = &R::windDragEnabled_,
                                  .key = "WindDragEnabled",
                                  VARNEL_LISTS(ComponentStateCatalogue),
                                  .caption = "Wind:"};
const R::Enum R::kWindDragMethod{
    .field = &R::windDragMethod_, .key = "WindDragMethod", VARNEL_LISTS(WindMethodCatalogue)};
const R::Enum R::kSeasDragEnabled{.field = &R::seasDragEnabled_,
                                  .key = "SeasDragEnabled",
                                  VARNEL_LISTS(ComponentStateCatalogue),
                                  .caption = "Seas:"};
const R::Enum R::kSeasDragMethod{
    .field = &R::seasDragMethod_, .key = "SeasDragMethod", VARNEL_LISTS(SeasMethodCatalogue)};
const R::Enum R::kChannelDragEnabled{.field = &R::channelDragEnabled_,
                                     .key = "ChannelDragEnabled",
                                     VARNEL_LISTS(ComponentStateCatalogue),
                                     .caption = "Shallow/channel:"};
const R::Enum R::kChannelDragMethod{.field = &R::channelDragMethod_,
                                    .key = "ChannelDragMethod",
                                    VARNEL_LISTS(ChannelMethodCatalogue)};
const R::Enum R::kMarginDragEnabled{.field = &R::marginDragEnabled_,
                                    .key = "MarginDragEnabled",
                                    VARNEL_LISTS(ComponentStateCatalogue),
                                    .caption = "Margin:"};
const R::Enum R::kMarginDragBasis{.field = &R::marginDragBasis_,
                                  .key = "MarginDragBasis",
                                  VARNEL_LISTS(MarginBasisCatalogue),
                                  .caption = "Basis:"};
const NumberItem<R> R::kMarginDragPercentage{.field = &R::marginDragPercentage_,
                                             .key = "MarginDragPercentage",
                                             .check = Check::NonNegative,
                                             .errorText = "Margin percentage",
                                             .caption = "Design margin:"};

#undef VARNEL_LISTS

clsMVResistance::clsMVResistance() : techniqueLabels_(TechniqueCatalogue().labels) {}

std::string clsMVResistance::HullDragTechniqueLabel(int32_t intIndex) const {
  return LabelAt(techniqueLabels_, intIndex);
}

void clsMVResistance::LetHullDragTechniqueLabel(int32_t intIndex, std::string strLabel) {
  LabelAt(techniqueLabels_, intIndex);  // raises 9 outside the list
  techniqueLabels_[static_cast<size_t>(intIndex)] = std::move(strLabel);
}

const std::vector<R::BlockItem>& R::BlockItems() {
  static const std::vector<BlockItem> items{
      &kHullDragEnabled,
      &kHullDragTechnique,
      &kHullDragMethod,
      &kHullDragReferenceShip,
      &kHullDragDefinedSource,
      &kHullDragExpansionDetail,
      &kHullDragITTC78ExpansionEnabled,
      &kHullDragRoughnessEnabled,
      &kHullDragFormFactorKMultEnabled,
      &kHullDragMethodCheckVessel,
      &kHullDragMethodCheckSpeed,
      &kHullDragMethodCheckDetails,
      &kHullDragPlaningHumpMultiplierEnabled,
      &kHullDragPlaningHumpMultiplierApplyFactor,
      &kHullDragPlaningPropulsorLiftCorrEnabled,
      &kHullDragPlaningPropulsorLiftCorrApplyFactor,
      &kHullDragSprayCorrEnabled,
      &kHullDragSprayCorrApplyFactor,
      &kHullDragCatamaranInterferenceEnabled,
      &kAppendageDragEnabled,
      &kAppendageDragMethod,
      &kWindDragEnabled,
      &kWindDragMethod,
      &kSeasDragEnabled,
      &kSeasDragMethod,
      &kChannelDragEnabled,
      &kChannelDragMethod,
      &kMarginDragEnabled,
      &kMarginDragBasis,
      &kMarginDragPercentage,
  };
  return items;
}

int32_t clsMVResistance::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, kBlockName, [&](BlockReader& block) {
    int16_t schemaVersion = 0;
    block.ReadInteger(schemaVersion, "SchemaVersion", false);
    const BlockItem definedSource = &kHullDragDefinedSource;
    for (const BlockItem& item : BlockItems()) {
      if (item == definedSource) continue;
      std::visit([&](const auto* descriptor) { block.Read(*this, *descriptor); }, item);
    }
    // Files before the first schema version have no source of defined results.
    if (schemaVersion >= 1) block.Read(*this, kHullDragDefinedSource);
    block.Step([&] {
      if (hullDragDefinedSource_.empty()) hullDragDefinedSource_ = "Manual";
    });
  });
}

int32_t clsMVResistance::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, kBlockName, [&](BlockWriter& block) {
    block.Integer("SchemaVersion", kSchemaVersion);
    for (const BlockItem& item : BlockItems()) {
      std::visit([&](const auto* descriptor) { block.Write(*this, *descriptor); }, item);
    }
  });
}

}  // namespace varnel
