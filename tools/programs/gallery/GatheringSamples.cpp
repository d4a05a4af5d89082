// Gathering: the popup of a missing tool, and item icons flying into the bag.
#include "Samples.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/gathering/GatheringSystem.h"
#include "net/messages/crafting/Gathering.h"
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
    // Enough that some are still on their way when the picture is taken.
    for (int round = 0; round < 4; ++round) {
        for (const char* icon : {"icon_item_log", "icon_item_branch", "icon_item_stone"})
            group->ShowGatheringItemEffect({.Main = icon});
        group->Register(IconMoveEffectGroup::EffectType::PutIn, {.Main = "icon_item_reed"}, group->PutinStartPos(), {});
    }
    // Mid-flight: the first icons on their way, the last just begun.
    for (int frame = 0; frame < 45; ++frame) Frame::Step(1.0 / 60);
    // Held there for the picture.
    Time::SetScale(0);
});

} // namespace

} // namespace Tarvish::Gallery
