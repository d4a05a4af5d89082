// Gathering: the popup of a missing tool, and item icons flying into the bag.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/items/ItemIcon.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/items/Items.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"

namespace Tarvish::Gallery {

namespace {

const bool toolNeeded = AddSample(
    "Popup/ConfirmPopup",
    [](Node&) {
        // The tags' names arrive translated, as a record read off the wire is.
        const Messages::ToolNeeded reply{
            .RecipeIds = {"axe_stone"}, .TagNames = L10N::T::_("도끼"), .Tags = {{"axe", 5}}};
        int level = 0;
        const std::string text = GatheringSystem::RequireToolText(reply, level);
        GatheringSystem::ShowRequireTagPopup(reply.RecipeIds, reply.Tags, level, text);
    },
    "tool_needed");

const bool flying = AddSample("ui/screens/inventory/IconMoveEffectGroup", [](Node& screen) {
    auto* group = screen.Get<IconMoveEffectGroup>();
    // In their own colours, as gathered items come from the server.
    Yaml::Util::Loader::Load();
    const auto icon = [](const char* prototype) {
        return ItemIcon::From(Messages::Item{.Prototype = prototype, .Level = 1});
    };
    // Enough that some are still on their way when the picture is taken.
    for (int round = 0; round < 4; ++round) {
        for (const char* prototype : {"log", "branch", "stone"}) group->ShowGatheringItemEffect(icon(prototype));
        group->Register(IconMoveEffectGroup::EffectType::PutIn, icon("reed"), group->PutinStartPos(), {});
    }
    // Mid-flight: the first icons on their way, the last just begun.
    for (int frame = 0; frame < 45; ++frame) Frame::Step(1.0 / 60);
    // Held there for the picture.
    Time::SetScale(0);
});

} // namespace

} // namespace Tarvish::Gallery
