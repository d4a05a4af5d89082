// The developer tools of debug builds as a developer has them open, and the in-game character list.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "core/text/L10N.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/overlays/TileLabel.h"
#include "logic/characters/PlayerSelectionSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/devtools/cheats/CheatCommandButton.h"
#include "ui/screens/devtools/make/AnimalCheatWidget.h"
#include "ui/screens/devtools/make/BuildCheatWidget.h"
#include "ui/screens/devtools/make/CreateItemWidget.h"
#include "ui/screens/devtools/make/GatheringCheatWidget.h"
#include "ui/screens/devtools/make/MakeCheatGroup.h"
#include "ui/screens/devtools/make/MarketCheatWidget.h"
#include "ui/screens/selection/PlayerSelectionGroup.h"
#include "ui/screens/selection/PlayerSlotList.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish::Gallery {

namespace {

void ShowBar(Node& screen) {
    screen.SetActive(true);
    Ref(screen.FindDescendant("Stats"))->SetActive(true);
}

/// The bar over a full screen, which upright stands in the screen's title bar, off its tabs.
void ShowBarOverAScreen(Node& screen) {
    ShowBar(screen);
    Ref(UIManager::FindScript<ConfigGroup>())->Open("default");
}

void ShowConsole(Node&) {
    auto& console = Development::DeveloperConsole::Instance();
    console.Clear();
    for (const char* line : {"> c it log 1 10", "Called with value it log 1 10", "==> 통나무 10개 획득",
                             "> c prop 6001 position:60,70", "Called with value prop 6001 position:60,70",
                             "==X Cheat: 이 섬은 편집할 수 없어 prop 명령을 따를 수 없습니다."})
        console.Print(line);
    // What the game logged meanwhile, as the log's echo prints it.
    for (const char* line :
         {"<color=yellow>Warning</color> : No answer came in time to request 12", "Connection.cpp:94"})
        console.PrintMarkup(line);
    console.SetOpen(true);
}

/// The words of the console's "position" over the tiles around the one the camera looks at, as a developer has them
/// over the island. The chunks' grid lies on an island's ground, which the gallery has none of.
void ShowTileWords(Node& screen) {
    WatchFromAbove(screen);
    auto& words = *Ref(screen.GetInChildren<Development::TileLabel>());
    const Vector2 middle = Terrain::Util::ClientPositionToTilePosition({});
    const Point2 centre(static_cast<int>(std::floor(middle.x)), static_cast<int>(std::floor(middle.y)));
    constexpr float Seconds = 600;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            const Point2 tile = centre + Point2(x, y);
            words.Show(tile, L10N::T::Format("{0}, {1}", tile.x, tile.y), Seconds);
        }
}

/// Opens the first column's first parent button, as the developer would.
void OpenItems(Node& screen) {
    screen.Get<UIBase>()->Open();
    for (CheatCommandButton* button : screen.GetAllInChildren<CheatCommandButton>()) {
        if (button->CommandType == CheatCommandButton::ButtonType::ParentMenu) return button->OnClick();
    }
}

void OpenTab(Node& screen, MakeCheatGroup::Tab tab) {
    LoadModels();
    screen.Get<MakeCheatGroup>()->OpenTab(tab);
    if (tab == MakeCheatGroup::Tab::Item) screen.GetInChildren<CreateItemWidget>()->FilterItem("stone");
    if (tab == MakeCheatGroup::Tab::Animal) screen.GetInChildren<AnimalCheatWidget>()->UpdateAnimals("");
    if (tab == MakeCheatGroup::Tab::Market)
        screen.GetInChildren<MarketCheatWidget>()->UpdateProducts(
            {{"p-door", L10N::T::_("판자문")}, {"p-torch", L10N::T::_("벽 횃불")}, {"p-rope", L10N::T::_("밧줄")}});
    if (tab == MakeCheatGroup::Tab::Gathering) {
        // The server's kinds, and the resources of the one the developer chose.
        using L10N::T::_;
        Connections::Frontend().Handle(Messages::Tool_Collectibles{
            .Collectibles = {{"tree_oak", _("나무")}, {"bush_berry", _("덤불")}, {"reed_bed", _("갈대")}}});
        Messages::Collectible tree{.CollectibleId = "tree_oak"};
        for (const auto& [id, name] : {std::pair{"log", _("통나무")}, {"branch", _("나뭇가지")}, {"fruit", _("열매")}})
            tree.Generators.push_back({.Id = id, .Level = 1, .Name = name, .Amount = 1});
        screen.GetInChildren<GatheringCheatWidget>()->ShowCollectible(tree);
    }
    if (tab == MakeCheatGroup::Tab::Build) {
        UnlockBlueprints();
        auto& build = *screen.GetInChildren<BuildCheatWidget>();
        build.InitRecipeItems();
        build.SelectNode(0);
    }
}

/// Two days and an hour.
constexpr double DeletionSeconds = 2 * 86400 + 3600;

/// The sample gateway tells each character's portrait, tribe and frequency, as the real one does.
void ShowCharacters(Node& screen) {
    LoadModels();
    const SamplePlayers players;
    screen.Get<PlayerSelectionGroup>()->Open();
    // The gateway's own account answers the opening first; this one, with a character being deleted, replaces it.
    SamplePlayers::Await();
    Logic::Clusters::Account account;
    account.Players = {{.PlayerLevel = 12, .PlayerName = "Robin", .PlayerEntityId = "sample_me"},
                       {.PlayerLevel = 5, .PlayerName = "Wren", .PlayerEntityId = "sample_wren"},
                       {.PlayerLevel = 9,
                        .PlayerName = "Mira",
                        .PlayerEntityId = "sample_mira",
                        .DeletesAt = Connections::Frontend().GetPredictedServerTime() + DeletionSeconds}};
    account.PlayerSlotCount = 4;
    account.MaxPlayerSlotCount = 5;
    PlayerSelectionSystem::Instance()->SetAccount(account);
    screen.GetInChildren<PlayerSlotList>()->Select("sample_mira");
    SamplePlayers::Await();
}

const bool registered =
    AddSample("ui/screens/devtools/DevelopmentGroup", ShowBar) &&
    AddSample("ui/screens/devtools/DevelopmentGroup", ShowBarOverAScreen, "over_a_screen") &&
    AddSample("ui/screens/devtools/DevelopmentConsoleGroup", ShowConsole) &&
    AddSample("ui/screens/devtools/DevelopmentOverlays", ShowTileWords) &&
    AddSample("ui/screens/devtools/CommandButtonGroup", OpenItems) &&
    AddSample(
        "ui/screens/devtools/MakeCheatGroup", [](Node& screen) { OpenTab(screen, MakeCheatGroup::Tab::Item); },
        "item") &&
    AddSample(
        "ui/screens/devtools/MakeCheatGroup", [](Node& screen) { OpenTab(screen, MakeCheatGroup::Tab::Build); },
        "build") &&
    AddSample(
        "ui/screens/devtools/MakeCheatGroup", [](Node& screen) { OpenTab(screen, MakeCheatGroup::Tab::Gathering); },
        "gathering") &&
    AddSample(
        "ui/screens/devtools/MakeCheatGroup", [](Node& screen) { OpenTab(screen, MakeCheatGroup::Tab::Animal); },
        "animal") &&
    AddSample(
        "ui/screens/devtools/MakeCheatGroup", [](Node& screen) { OpenTab(screen, MakeCheatGroup::Tab::Market); },
        "market") &&
    AddSample("ui/screens/selection/PlayerSelectionGroup", ShowCharacters) &&
    AllowBlank("ui/screens/clone/CloneGroup",
               "the strip shows only under a screen laid out for the landscape width on a tall display; the item "
               "page's portrait pictures show it");

} // namespace

} // namespace Tarvish::Gallery
