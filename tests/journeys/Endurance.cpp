// Playing for long, playing at random, and being killed: nothing may fail, grow or get lost.
#include "actors/ai/GrazingPetManager.h"
#include "actors/pets/PetManager.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuType.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Fidgeter.h"
#include "support/client/journey/Footprint.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/MenuColumns.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/CalendarWidget.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UIInput.h"
#include "world/terrain/TerrainBase.h"

#include <iostream>
#include <thread>

namespace Tarvish::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Plays the rounds, each of which must end in the same state.
void ExpectNoGrowth(Player& player, int rounds, const Footprint& allowance, const std::function<void()>& playRound) {
    std::vector<Footprint> history;
    for (int round = 1; round <= rounds; ++round) {
        playRound();
        player.Look();
        std::cout << "after round " << round << ": " << Json::Write(history.emplace_back(Footprint::Now()))
                  << std::endl;
    }
    const Footprint growth = Footprint::UsualGrowth(history);
    player.Expect(growth.IsWithin(allowance), Concat("no growth, but a round adds ", Json::Write(growth)));
}

void StartAfresh(Player& player) {
    player.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
        std::filesystem::remove_all(entry);
    player.Restart();
}

/// Whether a pointer on the widget's middle reaches it, rather than a popup or a blocker over it.
/// Standing on the island with no screen or popup open, in the window's usual size.
bool OnIsland(Player& player) {
    return !Application::IsQuitRequested() && TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady() &&
           !UIBase::HasOpenedUI() && !UIManager::IsLoadingCurtain() && Road::IsReachable(player.Find("MenuButton"));
}

/// Random play may have pinned the mobile menu open beside the game, where it stays from one start to the next and
/// stands in place of the menu's button: unpins it, as a player does.
void UnpinMenu(Player& player) {
    const auto* menu = UIManager::FindScript<MenuListGroupBase>();
    constexpr std::string_view Unpin = "MenuListGroup/Locked/Unlock";
    if (!menu || !menu->IsMenuLocked() || !Road::IsReachable(player.Find(Unpin))) return;
    player.Step("unpinning the menu");
    player.Click(Unpin);
    player.Wait(0.3);
}

/// Whether the island shows within a moment, as a player waits for a closing screen to go before pressing again: a
/// press too soon would ask to quit the game instead.
bool SettlesOnIsland(Player& player) {
    constexpr int MostWaits = 10;
    for (int wait = 0; wait < MostWaits && !OnIsland(player); ++wait) player.Wait(0.1);
    return OnIsland(player);
}

/// Closes what fidgeting left open, as a player backs out with Escape; a game that went to the title or quit starts
/// again on the island.
void BackToIsland(Player& player, const std::function<void()>& arrive) {
    Input::Inject::ReleaseAll();
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    player.Wait(0.2);
    UnpinMenu(player);
    for (int press = 0; press < 4 && !SettlesOnIsland(player) && !Application::IsQuitRequested(); ++press)
        player.Press(KeyCode::Escape);
    UnpinMenu(player);
    if (OnIsland(player)) return;
    const auto popups = Scene::FindAll<TooltipBase>();
    const auto top = std::ranges::find_if(popups, [](const TooltipBase* popup) { return popup->IsTopMostModal(); });
    const TooltipBase* modal = top == popups.end() ? nullptr : *top;
    player.Step(Concat("starting again on the island, from ",
                       UIBase::HasOpenedUI() ? UIBase::CurrentUI()->GetNode()->Name : "elsewhere",
                       modal ? Concat(" under ", modal->GetNode()->Name) : ""));
    player.Restart();
    arrive();
    UnpinMenu(player);
}

/// The entries of the main menu that this island offers, but the one that leaves it: those shown, those that a drag
/// brings into view, and those that a category holds.
std::vector<MenuType> MenuEntries(Player& player) {
    player.Click("MenuButton");
    player.Wait(0.3);
    std::vector<MenuType> entries;
    const auto add = [&](MenuType menu) {
        if (menu != MenuType::MoveToTitle && std::ranges::find(entries, menu) == entries.end()) entries.push_back(menu);
    };
    const Node* grid = player.Find("MenuListGroup/Grid/View");
    for (const MenuWidget* widget : Scene::FindAll<MenuWidget>()) {
        const MenuType menu = widget->Menu();
        if (!widget->GetNode()->IsActive()) continue;
        const Node* shown = player.Find(Concat("MenuListGroup/", EnumName(menu)));
        if (shown != widget->GetNode() && !(grid && widget->GetNode()->IsUnder(grid))) continue;
        if (MenuContainer::HasChildren(menu))
            std::ranges::for_each(MenuHelper::Offered(MenuContainer::GetChildren(menu)), add);
        else
            add(menu);
    }
    std::ranges::sort(entries, {}, [](MenuType menu) { return EnumName(menu); });
    Road::CloseMenu(player);
    if (player.Find("MenuListGroup/Grid/View")) player.Press(KeyCode::Escape);
    player.Wait(0.3);
    return entries;
}

/// Brings the entry within reach of a pointer, as a player does: opens the menu, then the entry's category, or drags
/// the grid until the entry shows. Null when it cannot be reached.
const Node* ReachEntry(Player& player, MenuType menu) {
    const std::string path = Concat("MenuListGroup/", EnumName(menu));
    const auto* list = UIManager::FindScript<MenuListGroupBase>();
    if (!list || !list->IsMenuVisible()) {
        player.Click("MenuButton");
        player.Wait(0.3);
    }
    const std::optional<MenuType> category = MenuContainer::GetParent(menu);
    if (category && !Road::IsReachable(player.Find(path))) {
        // The PC menu lists every entry without its category.
        const std::string categoryPath = Concat("MenuListGroup/", EnumName(*category));
        if (Road::IsReachable(player.Find(categoryPath))) {
            player.Click(categoryPath);
            player.Wait(0.3);
        }
    }
    Road::ScrollIntoView(player, "MenuListGroup/Grid/View", path);
    const Node* target = player.Find(path);
    return Road::IsReachable(target) ? target : nullptr;
}

/// Opens each screen of the menu in turn, from the island, and plays in it at random. Returns the entries played.
std::vector<MenuType> FidgetInScreens(Player& player, const std::function<void(std::string_view, int)>& fidget,
                                      const std::function<void()>& arrive) {
    const std::vector<MenuType> entries = MenuEntries(player);
    for (const MenuType entry : entries) {
        const std::string_view name = EnumName(entry);
        BackToIsland(player, arrive);
        const Node* target = ReachEntry(player, entry);
        // What random play left behind may still stand over the menu, such as a popup that Escape does not close: a
        // new start clears it.
        if (!target) {
            player.Step(Concat("starting again to reach ", name));
            player.Restart();
            arrive();
            UnpinMenu(player);
            target = ReachEntry(player, entry);
        }
        player.Expect(target, Concat("to reach ", name, " in the menu"));
        player.Step(Concat("opening ", name));
        player.ClickAt(Player::CenterOf(*target));
        player.Wait(0.5);
        fidget(Concat("in ", name), 12);
    }
    return entries;
}

/// The screens that a service offers only with what it sends: calendars of attendance, a character past the story's
/// level and the PvP island's, and the faction whose teaching the learning guide is.
constexpr MenuType ServiceScreens[] = {MenuType::Event, MenuType::LearningGuide, MenuType::PvpIsland, MenuType::Story};

void ExpectServiceScreens(Player& player, const std::vector<MenuType>& entries) {
    for (const MenuType screen : ServiceScreens)
        player.Expect(std::ranges::count(entries, screen) == 1, Concat("the online menu to offer ", EnumName(screen)));
}

void Say(Player& player, std::string_view text) {
    Road::OpenChat(player);
    if (player.IsMobile() && !player.Find("ChattingGroup/Main/Input/Field")->Get<UIInput>()->IsSelected())
        player.Click("ChattingGroup/Main/Input/Field");
    player.Type(text);
    player.Press(KeyCode::Return);
    player.Wait(0.2);
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        // Enter on an empty line shrinks the window.
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }
}

constexpr std::string_view Reins[] = {"reins_mossback", "reins_reedrunner", "reins_tuftling"};

size_t GrazedPets() {
    const GrazingPetManager* pasture = PetManager::HasInstance() ? PetManager::Instance()->Grazing() : nullptr;
    return pasture && pasture->Pets() ? pasture->Pets()->size() : 0;
}

/// What a player who has played for a while has about them: structures around the landing place, pets out to graze,
/// a sheet of music of their own and lines said in the chat.
void BuildUp(Player& player) {
    player.Step("building the island up");
    constexpr const char* Kinds[] = {"6010", "6041", "6042", "6020", "6043", "6050", "6033", "6040", "6032"};
    for (int index = 0; index < 24; ++index) {
        const Vector2 tile = Random::InsideUnitCircle() * 60.f + 128.f;
        Connections::Frontend().Send(Messages::Cheat{Concat("prop ", Kinds[index % std::size(Kinds)],
                                                            " position:", int(tile.x), ",", int(tile.y), " size:1,1")});
    }

    player.Step("putting pets out to graze");
    for (const std::string_view reins : Reins)
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", reins, " 1")});
    const auto reins = [] {
        std::vector<std::string> ids;
        for (const auto& item : InventorySystem::Instance()->PlayerItemList())
            if (item->PrototypeId.starts_with("reins_")) ids.push_back(item->Id);
        return ids;
    };
    player.WaitUntil("the reins in the bag", [&] { return reins().size() == std::size(Reins); });
    for (const std::string& id : reins()) Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", id)});
    player.WaitUntil("the pets on the pasture", [] { return GrazedPets() == std::size(Reins); });

    player.Step("writing a sheet of music");
    Road::ChooseFromMenu(player, "MusicOnMenu");
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
    player.Wait(0.5); // The list comes from the server.
    Input::SetClipboard("MML@t120l4cdegcdeg;");
    player.Click("Content/List/Head/Import");
    player.Click(Concat("MessageBox/", Player::Label("링크로 불러오기")));
    player.WaitFor("Content/Editor/Keyboard");
    player.Click(Concat("Content/Editor/Head/Play/", Player::Label("저장")));
    const auto& editor = player.WaitFor("MusicEditorGroup").Get<MusicEditorGroup>()->Editor();
    player.WaitUntil("the sheet to be saved", [&] { return !editor.IsMusicDirty(); });
    player.Press(KeyCode::Escape);
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    Road::CloseMenu(player);

    player.Step("chatting");
    for (const std::string_view line : {"Hello, island!", "<em>[ff0000]not red", "\uB85C\uBE48 \U0001F334"})
        Say(player, line);
}

/// From an empty title to an empty title.
void FidgetEverywhere(Player& player, unsigned seed) {
    Random::Seed(seed);
    Fidgeter fidgeter(player, seed);
    const auto fidget = [&](std::string_view where, int actions) {
        player.Step(Concat("fidgeting ", where, " with seed ", seed));
        fidgeter.Fidget(actions);
    };
    fidget("on an empty title", 30);

    StartAfresh(player);
    Road::PressStart(player);
    Creator::AwaitFirstPage(player);
    fidget("in character creation", 120);

    StartAfresh(player);
    Road::ReachIsland(player);
    fidget("on the island", 200);

    player.Restart();
    fidget("on the title", 60);

    StartAfresh(player);
    Road::AwaitTitle(player);
}

/// Every screen that the menu offers, offline and online, from an empty title to an empty title.
void FidgetInEveryScreen(Player& player, unsigned seed) {
    Random::Seed(seed);
    Fidgeter fidgeter(player, seed);
    const auto fidget = [&](std::string_view where, int actions) {
        player.Step(Concat("fidgeting ", where, " with seed ", seed));
        fidgeter.Fidget(actions);
    };

    // Every screen of the menu, on an island with something in it, so that the screens have rows to show.
    StartAfresh(player);
    Road::ReachIsland(player);
    BuildUp(player);
    FidgetInScreens(player, fidget, [&] { Road::ReachIsland(player); });

    // The online test world answers what its script holds; the rest of what random play asks goes unanswered, which
    // the world names as an error. Only those may come up, and the game must go on. Its island offers the screens that
    // the service turns on, the shop and the party among them, and answers what they ask on arrival.
    {
        Online::OnlineWorld world(Online::Fixture::Named("soak"));
        world.ServeDuringFrames();
        Road::ReachOnlineIsland(player, world);
        player.ExpectsErrors = true;
        fidget("on the online island", 120);
        // The online menu offers the screens that need the service.
        BackToIsland(player, [&] { Road::ReachOnlineIsland(player, world); });
        ExpectServiceScreens(player, FidgetInScreens(player, fidget, [&] { Road::ReachOnlineIsland(player, world); }));
        player.ExpectsErrors = false;
        for (const std::string& error : std::exchange(player.Errors, {}))
            player.Expect(error.find(" was sent an unexpected request: ") != std::string::npos ||
                              error.find(" was sent a record of unknown type ") != std::string::npos ||
                              error.find(" was asked for an unexpected ") != std::string::npos,
                          Concat("only unscripted requests online, not: ", error));
        player.DropClusters();
    }

    StartAfresh(player);
    Road::AwaitTitle(player);
}

std::vector<Node*> Living(const std::vector<Ref<Node>>& nodes) {
    std::vector<Node*> living;
    for (Node* node : nodes)
        if (node) living.push_back(node);
    return living;
}

/// The first slot as it lies on the disk. Loading logs an error for a damaged file.
struct SavedSlot {
    std::string Key{Offline::Server::CreativeKey};
    std::optional<Offline::PlayerContext> Character =
        Offline::PlayerContext::Load(Offline::PlayerContext::MakePath(0, Key));
    std::optional<Offline::WorldContext> Island = Offline::WorldContext::Load(Offline::WorldContext::MakePath(0, Key));
};

} // namespace

JOURNEY(soak) {
    LocalNetwork::Isolate(); // The island finder broadcasts.
    for (int round = 1; round < Rounds(12); ++round) {
        FidgetEverywhere(player, Seed() + round);
        FidgetInEveryScreen(player, Seed() + round);
        player.Look();
        std::cout << "after round " << round << ": " << Json::Write(Footprint::Now()) << std::endl;
    }
    // The screens are played in the long form's rounds, where their growth is seen round by round: played once before
    // the replays, the caches they fill go on growing through them, and the replays' growth says nothing then.
    // New play keeps meeting clothes and pictures that are then kept, so growth is measured on the same play again.
    // Replays still differ in their timing, and one may draw a body of the creator's or meet a way of drawing for the
    // first time in a late replay as in an early one, and keep it: the footprint counts the GL objects of the models
    // and shaders apart, which cannot outgrow the content. Now and then one meets a picture for the first time and
    // keeps it, at one step of the seven; and the title's film may have drawn its pictures at the end of one replay
    // and not yet at the end of the next, megabytes either way. The heap's own swings, of tens of kilobytes on
    // a busy machine, need that many steps for the usual one to show. What the software renderer's own code holds
    // swings by tens of megabytes with the timing of the drawing; the footprint shows it apart and bounds only the
    // rest.
    constexpr int Replays = 8;
    ExpectNoGrowth(player, Replays, {.GpuObjects = 2, .HeapKiB = 64}, [&] { FidgetEverywhere(player, Seed()); });
}

/// Opens the entry's screen from the menu, as a player does: the mobile menu holds it in its category, and the PC
/// menu's grid is dragged until it shows.
void OpenFromMenu(Player& player, MenuType menu) {
    const std::string entry = Concat("MenuListGroup/", EnumName(menu));
    const std::optional<MenuType> category = MenuContainer::GetParent(menu);
    if (player.IsMobile() && category) {
        MenuColumns::OpenCategory(player, *category);
        MenuColumns::ChooseEntry(player, menu);
    } else {
        player.Click("MenuButton");
        player.WaitFor("MenuListGroup/Grid/View");
        Road::ScrollIntoView(player, "MenuListGroup/Grid/View", entry);
        player.Click(entry);
    }
}

/// Backs out of the screen and of the menu that may stand behind it.
void CloseToIsland(Player& player) {
    player.Press(KeyCode::Escape);
    player.WaitUntil("the screen closed", [&] {
        return !UIBase::HasOpenedUI() && (OnIsland(player) || player.Find("MenuListGroup/Outside"));
    });
    Road::CloseMenu(player);
    player.WaitUntil("back on the island", [&] { return OnIsland(player); });
}

/// The screens that only a service offers, each reached in the menu of the soak's online island and shown with what
/// the service sent.
JOURNEY(online_service_screens) {
    Online::OnlineWorld world(Online::Fixture::Named("soak"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("the learning guide's target", [] { return LearningGuideSystem::Instance()->TargetAdvice(); });
    ExpectServiceScreens(player, MenuEntries(player));
    player.WaitUntil("back on the island", [&] { return OnIsland(player); });

    player.Step("the calendars: today's attendance taken, a missed day that may be attended again");
    OpenFromMenu(player, MenuType::Event);
    const auto day = [](int index) {
        const auto* screen = UIManager::FindScript<EventGroup>();
        const CalendarWidget* calendar = screen && screen->IsOpened() ? screen->ActiveWidget() : nullptr;
        const CalendarNodeWidget* node = calendar ? calendar->GetNodeWidget(index) : nullptr;
        return node ? node->Reward().State : Logic::Events::RewardState::Invalid;
    };
    player.WaitUntil("the month's days", [&] {
        return day(2) == Logic::Events::RewardState::Completed && day(3) == Logic::Events::RewardState::Restorable;
    });
    player.Wait(0.6);
    player.Look("service_event");
    CloseToIsland(player);

    player.Step("the story, halfway through its second chapter");
    OpenFromMenu(player, MenuType::Story);
    player.WaitFor("StoryGroup/Content/Main/Pages/Prev");
    player.WaitFor("StoryGroup/Content/Main/Pages/Next");
    player.Wait(0.5);
    player.Look("service_story");
    CloseToIsland(player);

    player.Step("the learning guide, with its target and the titles under way");
    OpenFromMenu(player, MenuType::LearningGuide);
    player.WaitFor("LearningGuideGroup/Content/Detail/Body/View/Title/Guide");
    const auto* homesteader = LearningGuideSystem::Instance()->GetAchievementState("homesteader");
    player.Expect(homesteader && homesteader->Ratio == 0.5f && !homesteader->Achieved(), "the title half reached");
    player.Wait(0.5);
    player.Look("service_learning_guide");
    player.Click("LearningGuideGroup/Content/Detail/Body/View/Detail/Reward/Help");
    const auto* preview = ReceiveRewardsPopup::Queue();
    player.WaitUntil("the reward's preview", [&] { return preview && preview->IsVisible(); });
    player.Wait(0.4);
    player.Look("service_learning_guide_reward");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the preview closed by Back", [&] { return !preview->IsVisible(); });
    player.Expect(UIBase::CurrentUI() == UIManager::FindScript<LearningGuideGroup>(), "the guide still open under it");
    CloseToIsland(player);

    player.Step("the PvP island's lobby, with the player's record");
    OpenFromMenu(player, MenuType::PvpIsland);
    player.WaitUntil("the wins",
                     [&] { return player.Read("PvpIslandGroup/Content/Scores/Wins").find("12") != std::string::npos; });
    player.Wait(0.5);
    player.Look("service_pvp_island");
    CloseToIsland(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A kind of island, and what its menu must and must not offer with a service that turns every screen on.
struct MenuMode {
    std::string_view Fixture;
    std::vector<MenuType> Offered;
    std::vector<MenuType> Hidden;
};

/// Each kind of online island that hides entries of the menu, on a service that offers them all: the menu offers what
/// the island allows and no more.
JOURNEY(online_menu_modes) {
    using enum MenuType;
    const MenuMode modes[] = {
        {"soak_tutorial",
         {Inventory, Quest, Skill, Social},
         {Mail, Faction, Pet, Notice, Market, Clan, Estate, Shop, Event, LearningGuide, Party, PvpIsland, Story,
          Music}},
        {"soak_safehouse",
         {Inventory, Quest, Faction, Mail, Pet, Skill},
         {Market, Clan, Estate, Shop, Event, LearningGuide, Party, PvpIsland, Story, Music}},
        {"soak_warp_rush",
         {Inventory, Skill, Craft, Character},
         {Estate, Quest, Faction, LearningGuide, Clan, Pet, Event, Shop, Market, Encyclopedia, Party, PvpIsland, Mail,
          Social, Notice, PlayerSelection, Story}},
        {"soak_pvp_island", {Character, Inventory, Config}, {Skill, Craft, Quest, Shop, Market, Mail, Social}},
    };
    for (const MenuMode& mode : modes) {
        Online::OnlineWorld world(Online::Fixture::Named(mode.Fixture));
        world.ServeDuringFrames();
        Road::ReachOnlineIsland(player, world);
        player.Step(Concat("the menu of ", mode.Fixture));
        // The tutorial's guide asks for the state of its first task as it lands, and is answered only when it names it.
        if (mode.Fixture == std::string_view("soak_tutorial"))
            player.WaitUntil("the first task's state given", [&] { return world.TimesGranted("GetQuestState") > 0; });
        const std::vector<MenuType> entries = MenuEntries(player);
        for (const MenuType menu : mode.Offered)
            player.Expect(std::ranges::count(entries, menu) == 1,
                          Concat(mode.Fixture, "'s menu to offer ", EnumName(menu)));
        for (const MenuType menu : mode.Hidden)
            player.Expect(std::ranges::count(entries, menu) == 0, Concat("no ", EnumName(menu), " in ", mode.Fixture));
        player.Click("MenuButton");
        player.WaitFor("MenuListGroup/Inventory");
        player.Wait(0.5);
        player.Look(Concat("menu_", mode.Fixture));
        Road::CloseMenu(player);
        player.DropClusters();
    }
}

/// The text as the game shows it in the present language, as a name for Find.
template <class... Arguments>
std::string Shown(std::string_view format, const Arguments&... arguments) {
    return Concat("'", TesselText::StripSymbols(L10N::T::_(format, arguments...)), "'");
}

bool Heard(const Online::OnlineWorld& world, std::string_view request) {
    return std::ranges::find(world.FrontendHeard(), request) != world.FrontendHeard().end();
}

/// What a service sends unasked, on the soak's online island: each shown to the player, and the game going on.
JOURNEY(online_service_pushes) {
    Online::OnlineWorld world(Online::Fixture::Named("soak"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the service's announcement");
    const std::string announcement = "점검이 30분 뒤에 시작됩니다.";
    world.Push(Messages::Announce{.Text = announcement, .Level = 1});
    const std::string announced = Concat("'", world.Say(announcement), "'");
    player.WaitFor(announced);
    player.WaitUntil("the announcement in the chat", [&] {
        const auto& lines = SocialSystem::Instance()->ChattingList();
        return !lines.empty() && lines.back()->EntityId == SocialSystem::SystemEntityId &&
               Strings::Contains(lines.back()->FindText(), world.Say(announcement));
    });
    player.Wait(0.5);
    player.Look("pushed_announcement");

    player.Step("the island sinking: warned, then taken back to the returning point");
    world.Push(Messages::RegionExpirationAlarm{.After = 600});
    player.WaitFor(Shown("{0} 후 섬이 사라집니다.", TimedeltaFormatter::Format(600, 1, "sec")));
    world.Push(Messages::RegionExpired{.After = 30});
    const std::string expired =
        Shown("섬이 곧 사라집니다. {0} 후 귀환 지점으로 돌아갑니다.", TimedeltaFormatter::Format(30, 1, "sec"));
    player.WaitFor(expired);
    player.Wait(0.5);
    player.Look("pushed_island_sinks");
    // The service takes the player away once the warning's time is up.
    player.WaitUntilGone(announced);
    player.WaitUntilGone(expired);
    world.Push(Messages::RegionMovedByExpiration{});
    const std::string moved = Player::Label("이전에 있던 섬이 사라져 귀환 지점으로 돌아왔습니다.");
    player.WaitFor(moved);
    player.Wait(0.4);
    player.Look("pushed_island_sunk");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone(moved);

    player.Step("asked whether a new meal may end the last one's effect, and declining");
    world.Push(Messages::AskEatFoodOverrideStatusEffect{.ItemId = "berry-0"});
    const std::string question = Player::Label("이전 음식의 효과가 사라집니다.\n계속 하시겠습니까?");
    player.WaitFor(question);
    player.Wait(0.4);
    player.Look("pushed_food_question");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(question);
    player.Expect(!Heard(world, "UseItem"), "nothing eaten once declined");

    player.Step("a tool worn out, and a tribe turning the application down");
    world.Push(Messages::ItemExpired{.ItemNames = {{"axe-0", "돌도끼"}}});
    player.WaitUntil("the broken tool in the chat", [&] {
        const auto& lines = SocialSystem::Instance()->ChattingList();
        return !lines.empty() && Strings::Contains(lines.back()->FindText(), world.Say("돌도끼"));
    });
    world.Push(Messages::ClanApplyDropped{.ClanId = "clan-lanterns", .ClanName = "Lantern Keepers"});
    player.WaitFor(Shown("<em>{0}</em> 부족 가입 신청이 거절되었습니다.", std::string("Lantern Keepers")));
    player.Wait(0.5);
    player.Look("pushed_tool_and_tribe");

    player.Step("the PvP island's queue, left when the service cannot start the game");
    OpenFromMenu(player, MenuType::PvpIsland);
    player.Click("PvpIslandGroup/Content/Scores/Entry/Enter");
    player.WaitUntil("the queue for a game of 30", [&] {
        return Strings::Contains(player.Read("PvpIslandGroup/Content/Scores/Entry/Waiting"), "/30");
    });
    player.Wait(0.3);
    player.Look("pushed_entry_waiting");
    world.Push(Messages::S02EntreeFailed{});
    player.WaitUntilGone("PvpIslandGroup/Content/Scores/Entry/Waiting");
    player.WaitFor(Concat("PvpIslandGroup/Content/Scores/Entry/Enter/", Player::Label("난투섬 입장 등록")));
    player.Look("pushed_entry_failed");
    CloseToIsland(player);

    player.Step("the service's last word, then put out because the account came in elsewhere");
    const std::string last = "곧 서버 점검이 시작됩니다.";
    world.Push(Messages::Abort{.Text = last});
    player.WaitFor(Concat("'", world.Say(last), "'"));
    world.Push(Messages::Evicted{.Reason = Shared::System::EvictionReason::Duplication});
    // The server closes the connection once its word has gone out.
    player.WaitUntil("the eviction to arrive", [] { return !GameManager::LastEvictedMsg.empty(); });
    world.DropGame();
    Road::AwaitTitle(player);
    player.WaitFor(Player::Label("동일한 계정으로 타 기기에서 접속하였습니다."));
    player.Wait(0.4);
    player.Look("pushed_evicted");
    if (!WillStay()) player.Quit();
}

JOURNEY(returns) {
    Road::ReachIsland(player);
    BuildUp(player);
    Road::ReturnToTitle(player);
    const Ref<GameManager> manager = GameManager::Instance();
    // What the title keeps of the island's roots: the same few every time, so that the rest is made afresh.
    std::optional<std::vector<Node*>> kept;
    int visit = 0;
    ExpectNoGrowth(player, Rounds(50), {.HeapKiB = 32}, [&] {
        Road::ReachIsland(player);
        player.WaitUntil("the pets back on the pasture", [] { return GrazedPets() == std::size(Reins); });
        // Each visit's chat starts afresh: the lines of the last are not kept.
        const std::string line = Concat("visit ", ++visit);
        Say(player, line);
        std::vector<std::string> said;
        for (const auto& chat : SocialSystem::Instance()->ChattingList()) said.push_back(chat->FindText());
        player.Expect(std::ranges::count(said, line) == 1, "the line said in the chat");
        player.Expect(std::ranges::count(said, Concat("visit ", visit - 1)) == 0, "the last visit's chat gone");
        const std::vector<Node*> roots = Scene::Top().Children();
        const std::vector<Ref<Node>> island(roots.begin(), roots.end());
        Road::ReturnToTitle(player);
        player.Expect(Scene::FindAll<GameManager>(Inactive::Include) == std::vector<GameManager*>{manager.Get()},
                      "the one game manager to stay");
        if (!kept) kept = Living(island);
        player.Expect(Living(island) == *kept, "the island's systems to be gone, to be made afresh on the next visit");
    });
}

/// What `kills` interrupts: both files of the slot are being written nearly all the time.
JOURNEY(busy) {
    Road::ReachIsland(player);
    player.Step("keeping busy");
    Random::Seed(Seed());
    for (;;) {
        const Vector2 tile = Random::InsideUnitCircle() * 100.f + 128.f;
        Connections::Frontend().Send(Messages::Cheat{Concat("prop 6051 position:", int(tile.x), ",", int(tile.y))});
        Connections::Frontend().Send(Messages::SetStorageItem{"busy", Bytes(Random::Range(1, 100'000), 1)});
        player.Hold(Random::Value() < 0.5f ? KeyCode::W : KeyCode::S, 0.1);
    }
}

JOURNEY(kills) {
    Road::ReachIsland(player);
    BuildUp(player);
    const std::string id = GameManager::PlayerId;
    player.Quit();
    const SavedSlot built;
    player.Expect(built.Island && built.Island->GrazedPetList.size() == std::size(Reins), "the pets saved");
    player.Expect(built.Character && built.Character->Musics && !built.Character->Musics->empty(), "the sheet saved");

    Random::Seed(Seed());
    size_t structures = 0;
    Duration startUp{0};
    for (int round = 1; round <= Rounds(200); ++round) {
        player.Step(Concat("kill ", round, ", with ", structures, " structures saved"));
        const auto start = Clock::now();
        OtherGame game({"busy", "--seed", Concat(Seed() + round)}, Files::DataFolder());
        // Every fourth kill comes on the way to the island.
        if (round % 4 == 0) {
            std::this_thread::sleep_for(startUp * Random::Value());
        } else {
            while (!game.HasSaid("keeping busy")) std::this_thread::sleep_for(Duration(0.01));
            startUp = Clock::now() - start;
            std::this_thread::sleep_for(Duration(Random::Range(0.1f, 1.0f)));
        }
        game.Kill();

        const SavedSlot slot;
        player.Expect(slot.Character && slot.Island && slot.Character->EntityId() == id, "the slot to load");
        player.Expect(slot.Island->Artifacts.size() >= structures, "no saved structure to be lost");
        player.Expect(slot.Island->GrazedPetList.size() == std::size(Reins), "no pet to be lost");
        player.Expect(slot.Character->Musics && slot.Character->Musics->size() == built.Character->Musics->size(),
                      "no sheet of music to be lost");
        structures = slot.Island->Artifacts.size();
    }
    player.Expect(structures > 0, "the killed games to have saved something");

    player.Restart();
    Road::ReachIsland(player);
    player.Expect(GameManager::PlayerId == id, "to be the same character");
}

} // namespace Tarvish::Testing
