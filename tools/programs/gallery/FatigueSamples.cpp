// The fatigue bar's detail panel, for a player in the heat, a little cooled, on unstable ground.
#include "Samples.h"

#include "data/util/Loader.h"
#include "net/Connections.h"
#include "net/messages/players/Survival.h"
#include "ui/screens/hud/fatigue/FatigueTooltip.h"

namespace Tarvish::Gallery {

namespace {

using Category = Shared::Survival::FatigueCategory;

void ShowDetail(Node& node) {
    Yaml::Util::Loader::Load();
    Connections::Frontend().Handle(
        Messages::FatigueVelocities{.Velocities = {{Category::Hot, 0.05f}, {Category::Cold, -0.01f}},
                                    .Resistances = {{Category::Hot, 0.2f}},
                                    .BiomeFatigue = Messages::BiomeFatigue{0.02f, 2, 3}});
    node.Get<FatigueTooltip>()->Show(Vector2{-200, 0});
}

const bool registered = AddSample("Popup/FatigueTooltip", ShowDetail);

} // namespace

} // namespace Tarvish::Gallery
