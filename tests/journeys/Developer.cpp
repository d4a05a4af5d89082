// The developer tools of debug builds: the bar, a cheat from the columns and one from the console, the item-making
// screen; and a game that is no debug build, which loads none of them.
#include "Journey.h"

#include "actors/model/AnimatingModel.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clone/CloneGroup.h"
#include "ui/screens/devtools/DevelopmentConsoleGroup.h"
#include "ui/screens/devtools/DevelopmentGroup.h"
#include "ui/screens/devtools/cheats/CheatCommandButton.h"
#include "ui/screens/devtools/cheats/CommandButtonGroup.h"
#include "ui/screens/devtools/make/MakeCheatGroup.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view BagDetails = "InventoryGroup/Content/Info/Details";

int Held(const std::string& prototype) {
    const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
    return static_cast<int>(
        std::ranges::count_if(items, [&](const auto& item) { return item->PrototypeId == prototype; }));
}

bool Printed(std::string_view text) {
    const auto& lines = Development::DeveloperConsole::Instance().Lines();
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void ShowDeveloperBar(Player& player) {
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Click("hide_debug_ui/Knob");
    player.Wait(0.5);
    player.Click("ConfigGroup/Close");
    player.WaitFor("DevelopmentGroup/Commands");
}

/// On a tall display the item page, laid out for the landscape width, gets the strip with its copy: touching the copy's
/// right end shows the page's right part, and a tap on the copy of a row makes that row's item.
void UseCloneStrip(Player& player) {
    player.Step("using the strip of a wide screen on a tall display");
    Screen::SetResolution(720, 1280);
    player.Wait(0.5);
    Node& strip = player.WaitFor("CloneGroup/Strip");
    auto& clone = *Scene::Find<CloneGroup>();
    player.Look("developer_clone");
    const Vector2 middle = Player::CenterOf(strip);
    player.ClickAt({middle.x * 2 - 4, middle.y});
    player.Expect(clone.CurrentRatio() > 0.2f, "the marked part at the strip's right end");
    player.Look("developer_clone_right");
    player.ClickAt({4, middle.y});
    player.Expect(clone.CurrentRatio() == 0, "the marked part back at the strip's left end");

    const int berries = Held("berry");
    const Node& row = player.WaitFor(Concat("MakeCheatGroup/Pages/Item/List/", Player::Label("산딸기")));
    player.ClickAt(clone.CopyOf(Player::CenterOf(row)));
    player.WaitUntil("a berry made through the copy", [&] { return Held("berry") == berries + 1; });
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    player.Wait(0.5);
}

} // namespace

JOURNEY(developer_tools) {
    Debug::SetDebugBuild(true);
    Road::ReachIsland(player);
    ShowDeveloperBar(player);
    player.Click("DevelopmentGroup/Stats");
    player.WaitFor("DevelopmentGroup/Stats/Fps");
    player.Look("developer_bar");

    player.Step("making logs from the cheat columns");
    const int logs = Held("log");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("아이템"));
    player.Click(Player::Label("통나무 10개"));
    player.WaitUntil("ten more logs in the bag", [&] { return Held("log") == logs + 10; });
    player.Look("developer_columns");
    player.ClickAt({Screen::Width() * 0.9f, Screen::Height() * 0.5f});
    player.WaitUntilGone("CommandButtonGroup/Columns");

    player.Step("making stones from the console");
    const int stones = Held("stone");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("c it stone 1 5");
    player.Press(KeyCode::Return);
    player.WaitUntil("five more stones in the bag", [&] { return Held("stone") == stones + 5; });
    player.WaitUntil("the console to print the cheat and the server's answer",
                     [] { return Printed("Called with value it stone 1 5") && Printed("==> "); });
    player.Expect(Printed("Called with value it log 1 10"), "the column's cheat printed too");
    player.Look("developer_console");

    player.Step("teleporting by map coordinates from the console");
    player.Type("c mm 40 40");
    player.Press(KeyCode::Return);
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    player.WaitFor("MessageBox/'Do you want to teleport to'");
    player.Look("developer_teleport");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone("MessageBox/'Do you want to teleport to'");

    player.Step("making a number of stones that the columns ask for");
    const int before = Held("stone");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("돌멩이 여러 개"));
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("3");
    player.Look("developer_input");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("three more stones", [&] { return Held("stone") == before + 3; });
    player.WaitUntilGone("CommandButtonGroup/Columns");

    player.Step("seeing the items in the bag");
    Road::ChooseFromMenu(player, "Inventory");
    const auto& list = *player.WaitFor("InventoryGroup/Content/Bag/Grid").Get<ItemList>();
    for (const std::string prototype : {"log", "stone"}) {
        const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
        const auto made = std::ranges::find_if(items, [&](const auto& item) { return item->PrototypeId == prototype; });
        player.WaitUntil("its icon in the bag", [&] { return list.FindIcon((*made)->Id) != nullptr; });
        // The bag lays its grid out again as the cheated items arrive; a press on an icon that moves drags it out.
        player.Wait(0.5);
        player.ClickAt(Player::CenterOf(*list.FindIcon((*made)->Id)->GetNode()));
        player.WaitUntil("the item's name beside it",
                         [&] { return player.Read(BagDetails).find((*made)->Name) != std::string::npos; });
    }
    player.Look("developer_bag");
    UIBase::CloseAllUI();

    player.Step("making a berry on the item page");
    const int berries = Held("berry");
    player.Click("DevelopmentGroup/Commands");
    // The columns open as they were left.
    player.WaitFor(Player::Label("아이템 만들기"));
    player.Click(Player::Label("아이템 만들기"));
    player.WaitFor("MakeCheatGroup/Pages/Item/Head/Search");
    player.Click("MakeCheatGroup/Pages/Item/Head/Search");
    player.Type("berry");
    player.Press(KeyCode::Return);
    player.Click(Concat("MakeCheatGroup/Pages/Item/List/", Player::Label("산딸기")));
    player.WaitUntil("a berry in the bag", [&] { return Held("berry") == berries + 1; });
    player.Look("developer_make_item");
    if (player.IsMobile()) UseCloneStrip(player);
}

/// The server's switches, skills and collectibles, which only an online server knows.
JOURNEY(developer_online) {
    Debug::SetDebugBuild(true);
    Online::OnlineWorld world(Online::Fixture::Named("developer"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    ShowDeveloperBar(player);

    player.Step("seeing the server's switches");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("스위치"));
    const auto toggle = [&](std::string_view source) {
        for (auto* button : Scene::FindAll<CheatCommandButton>()) {
            if (button->GetText() == L10N::T::_(source)) return button;
        }
        return static_cast<CheatCommandButton*>(nullptr);
    };
    player.WaitUntil("the switches as the server has them", [&] {
        return toggle("무적") && toggle("무적")->isChecked && toggle("배고픔 없음") &&
               !toggle("배고픔 없음")->isChecked;
    });
    player.Look("developer_switches");
    player.Click(Player::Label("무적"));
    player.WaitUntil("the server's answer", [] { return Printed("==> god_mode off"); });

    player.Step("learning a skill that the server offers");
    player.Click(Player::Label("스킬"));
    player.Click("'axe_mastery'");
    player.WaitUntil("the server's answer", [] { return Printed("==> Learned axe_mastery"); });
    player.Look("developer_skills");

    player.Step("gathering from a collectible's resources");
    player.Click(Player::Label("건설과 섬"));
    player.Click(Player::Label("채집물"));
    player.WaitFor("MakeCheatGroup/Pages/Gathering/Grid");
    player.Click(Concat("MakeCheatGroup/Pages/Gathering/Grid/", Player::Label("나무")));
    player.WaitFor(Concat("MakeCheatGroup/Pages/Gathering/Detail/", Player::Label("통나무")));
    // The first resource's count goes up twice.
    Node& firstRight = *Ref(player.WaitFor(Concat("Gathering/Detail/", Player::Label("통나무"))).Parent()->Parent())
                            ->FindDescendant("Right");
    for (int press = 0; press < 2; ++press) player.ClickAt(Player::CenterOf(firstRight));
    player.Look("developer_gathering");
    player.Click("MakeCheatGroup/Pages/Gathering/Detail/Build");
    player.WaitUntil("two grants asked for",
                     [&] { return std::ranges::count(world.FrontendHeard(), "Tool_Collect") == 2; });

    player.Step("letting a market product expire");
    player.Click(Player::Label("장터"));
    player.WaitFor(Concat("MakeCheatGroup/Pages/Market/Grid/", Player::Label("벽 횃불")));
    player.Click(Concat("MakeCheatGroup/Pages/Market/Grid/", Player::Label("벽 횃불")));
    player.Look("developer_market");
    const auto cheats = [&] { return std::ranges::count(world.FrontendHeard(), "Cheat"); };
    const auto asked = cheats();
    player.Click("MakeCheatGroup/Pages/Market/Detail/Apply");
    player.WaitUntil("the expiry asked for", [&] { return cheats() == asked + 1; });
    player.Press(KeyCode::Escape);

    player.Step("playing the large random box's cut-scene from the console, and skipping it");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("cutscene 0");
    player.Press(KeyCode::Return);
    player.WaitUntil("the large box on its stage, waiting for its tape", [] {
        auto* scene = dynamic_cast<Cutscene::RandomBoxScene*>(Cutscene::Loader::Current());
        const AnimationState* state = scene && scene->Box() ? scene->Box()->GetCurAnimState() : nullptr;
        return state && state->Name == Cutscene::RandomBoxScene::UnboxingAnimation;
    });
    player.Look("developer_cutscene");
    player.Click("CutsceneGroup/RandomBox/Skip");
    player.WaitUntil("the cut-scene to end", [] { return !Cutscene::Loader::IsPlaying(); });
    player.WaitFor("PlayerHudGroup/Hud");
}

/// Outside debug builds no developer screen is made, and the bar's switch is not offered.
JOURNEY(no_developer_tools) {
    Debug::SetDebugBuild(false);
    Road::ReachIsland(player);
    if (auto* bar = UIManager::FindScript<DevelopmentGroup>())
        player.Expect(false,
                      Concat("no developer bar, not ", bar->GetNode()->Path(), " debug=", Debug::IsDebugBuild()));
    player.Expect(!UIManager::FindScript<DevelopmentConsoleGroup>(), "no console");
    player.Expect(!UIManager::FindScript<CommandButtonGroup>(), "no cheat columns");
    player.Expect(!UIManager::FindScript<MakeCheatGroup>(), "no item-making screen");
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Wait(0.5);
    player.Expect(!player.Find("hide_debug_ui"), "no switch for the developer screens");
}

} // namespace Tarvish::Testing
