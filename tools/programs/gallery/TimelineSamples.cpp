// The history screen on the gallery player's own timeline, on each of its tabs, and on an estate with its
// notification switch, from the sample gateway's pages; and on an estate whose history the gateway does not send.
#include "SampleGateway.h"
#include "Samples.h"

#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Gallery {

namespace {

/// The sentences and the structures' names and icons come from the tables.
void LoadTables() {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance()->BuildCatalogue();
}

void ShowPlayer(Node& screen, int tab) {
    // The sample gateway keeps the timeline of this player, whom an earlier sample may have changed.
    GameManager::PlayerId = "sample_me";
    LoadTables();
    const SamplePlayers players;
    auto& group = *screen.Get<TimelineLogGroup>();
    group.Open();
    if (tab != 0) Part<IconTabList>(screen, "Tabs").Clicked.Raise(tab);
    SamplePlayers::Await();
    SamplePlayers::Await();
}

void ShowEstate(Node& screen, const char* estate) {
    LoadTables();
    const SamplePlayers players;
    auto& group = *screen.Get<TimelineLogGroup>();
    group.OpenForEstate(Messages::EstateLicense{.EstateId = estate, .Type = Shared::Estate::OwnerType::Player});
    SamplePlayers::Await();
    SamplePlayers::Await();
    // No game server answers here: the switch as the player's option, on, would show it.
    auto& push = Part<SelectableWidget>(screen, "Push");
    if (auto* widget = push.GetNode()->Get<UIWidget>()) widget->SetAlpha(1);
    push.SetSelected(true);
}

const bool registered =
    AddEntrySample(
        "ui/screens/timeline/TimelineLogGroup", [](Node& screen) { ShowPlayer(screen, 0); }, "player") &&
    AddEntrySample(
        "ui/screens/timeline/TimelineLogGroup", [](Node& screen) { ShowPlayer(screen, 1); }, "money") &&
    AddEntrySample(
        "ui/screens/timeline/TimelineLogGroup", [](Node& screen) { ShowEstate(screen, "estate-1"); }, "estate") &&
    // The sample gateway keeps no history of this one: the screen says that it did not come.
    AddEntrySample(
        "ui/screens/timeline/TimelineLogGroup", [](Node& screen) { ShowEstate(screen, "estate-2"); }, "not_loaded");

} // namespace

} // namespace Tarvish::Gallery
