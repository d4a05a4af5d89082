/*
 * Registers the interior effects and works out the lowest stat factor that any mood, and any set,
 * requires.
 */
#include "data/structures/InteriorEffects.h"

#include "data/util/TableRegistry.h"

#include <limits>

namespace Tarvish::Yaml {

REGISTER_TABLE(ArtifactSetEffectsYaml, "/assets/building/artifact_set_effects");

namespace {

int MinRequiredStatFactor(const auto& effects) {
    // Starting from the maximum lets the first effect replace it: factors 30, 10 and 20 give 10.
    int smallest = std::numeric_limits<int>::max();
    for (const auto& [id, effect] : effects) smallest = std::min(smallest, effect.RequiredStatFactor);
    return smallest;
}

} // namespace

// Both minimums are stored, so they must be worked out again if the maps change.
void ArtifactSetEffectsYaml::OnInitalized() {
    InteriorMoodMinRequiredStatFactor = MinRequiredStatFactor(InteriorMood);
    InteriorSetMinRequiredStatFactor = MinRequiredStatFactor(InteriorSet);
}

} // namespace Tarvish::Yaml
