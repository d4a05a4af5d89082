// The developer tools of debug builds: the bar, a cheat from the columns and one from the console, the item-making
// screen; turning the camera for a shot and the asset test scene; and a game that is no debug build, which loads none
// of them.
#include "Journey.h"

#include "actors/model/AnimatingModel.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/platform/Platform.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/items/Prototypes.h"
#include "devtools/assettest/TestCamera.h"
#include "devtools/assettest/TestLightHandler.h"
#include "devtools/camera/ShootingCamController.h"
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/overlays/TestGrid.h"
#include "devtools/overlays/TileLabel.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/combat/CombatSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/menu/MenuType.h"
#include "logic/party/PartySystem.h"
#include "prologue/PrologueManager.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "render/screen/PostProcessVolume.h"
#include "support/client/journey/DeveloperBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/clone/CloneGroup.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"
#include "ui/screens/combat/alerts/FillBorderAlert.h"
#include "ui/screens/combat/alerts/FillBorderAlerts.h"
#include "ui/screens/devtools/DevelopmentConsoleGroup.h"
#include "ui/screens/devtools/DevelopmentGroup.h"
#include "ui/screens/devtools/cheats/CheatCommandButton.h"
#include "ui/screens/devtools/cheats/CommandButtonGroup.h"
#include "ui/screens/devtools/make/MakeCheatGroup.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/web/TestWebBrowserGroup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace Tarvish::Testing {
namespace {

using Road::ShowDeveloperBar;

// The path that developer_tools reads after pressing an icon in the bag, waiting for the item's
// name to turn up in its text.
constexpr std::string_view BagDetails = "InventoryGroup/Content/Info/Details";

// Counts entries of the bag, not a quantity: ten logs add ten because the bag lists them as ten
// items. Callers take the count before a cheat and compare with it afterwards, so the checks hold
// whatever the bag contained at the start.
int Held(const std::string& prototype) {
    const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
    return static_cast<int>(
        std::ranges::count_if(items, [&](const auto& item) { return item->PrototypeId == prototype; }));
}

// Searches all the lines the console holds, older ones included. A wait on a text that has been
// printed before therefore passes at once, and a check that something was not printed holds only
// if no earlier step ran the same command. Texts passed here need to be particular to their step.
bool Printed(std::string_view text) {
    const auto& lines = Development::DeveloperConsole::Instance().Lines();
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// The tree sprite nearest the player.
Sprite* NearestTree() {
    // Needs a local player already in the scene. The distance counts height as well as the ground,
    // and of two trees equally far the first one found is kept.
    const Vector3 here = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    Sprite* nearest = nullptr;
    for (Sprite* sprite : Scene::FindAll<Sprite>()) {
        // A tree sprite without a natural object behind it is passed over, so only trees that
        // stand for something in the world are chosen.
        if (sprite->Kind() != SpriteObjectType::Tree || !sprite->GetNaturalObject()) continue;
        if (!nearest ||
            glm::distance(sprite->GetNode()->Position(), here) < glm::distance(nearest->GetNode()->Position(), here))
            nearest = sprite;
    }
    // Null when no sprite qualified, which the caller has to check before it reads the tree.
    return nearest;
}

/// Degrees between the sprite's turn and the one it was made with.
float Turned(const Sprite& sprite) {
    // Undoing the first rotation leaves only what has been added since. A sprite made at 45
    // degrees about y that now stands at 75 gives 30. The result tells neither axis nor direction,
    // so it shows that a sprite turned, not which way.
    return glm::degrees(glm::angle(glm::inverse(sprite.InitialRotation()) * sprite.GetNode()->Rotation()));
}

/// On a tall display the item page, laid out for the landscape width, gets the strip with its copy: touching the copy's
/// right end shows the page's right part, and a tap on the copy of a row makes that row's item.
void UseCloneStrip(Player& player) {
    // Expects the item page to be open already, as developer_tools leaves it after making a berry.
    // The display is upright only inside this function: the default resolution comes back at the
    // end, and the last checks cover that return as well.
    player.Step("using the strip of a wide screen on a tall display");
    Screen::SetResolution(720, 1280);
    player.Wait(0.5);
    Node& strip = player.WaitFor("CloneGroup/Strip");
    auto& clone = *Scene::Find<CloneGroup>();
    player.Look("developer_clone");
    // The developer bar lies under the title, clear of the page's tabs.
    const auto drawn = [](const Node& node) {
        // Takes two opposite corners and sorts them axis by axis, so Min and Max come out right
        // whichever way the coordinates grow between the corners.
        const Vector2 a = Player::PointOn(node, Vector2(0)), b = Player::PointOn(node, Vector2(1));
        return Box2{glm::min(a, b), glm::max(a, b)};
    };
    const Box2 bar = drawn(player.WaitFor("DevelopmentGroup/Bar/Back"));
    const Box2 tabs = drawn(player.WaitFor("MakeCheatGroup/Tabs"));
    // Two spans are clear of one another when one ends before the other begins. A bar from 40 to
    // 100 over tabs from 100 to 160 passes, as touching edges are allowed; a bar down to 101 would
    // fail.
    player.Expect(bar.Min.y >= tabs.Max.y || bar.Max.y <= tabs.Min.y,
                  Concat("the developer bar from ", bar.Min.y, " to ", bar.Max.y, " clear of the tabs from ",
                         tabs.Min.y, " to ", tabs.Max.y));
    // In the title bar of a page laid out wider than the display, yet on the display.
    player.Expect(
        bar.Min.x >= 0 && bar.Max.x <= static_cast<float>(Screen::Width()),
        Concat("the developer bar from ", bar.Min.x, " to ", bar.Max.x, " on the display of ", Screen::Width()));
    // Twice the middle's x is the strip's right end, given that the strip begins at the display's
    // left edge. On the 720 wide display a strip across the whole width has its middle at 360, and
    // the touch below falls at 716, four pixels inside the end.
    const Vector2 middle = Player::CenterOf(strip);
    const UIWidget& box = *strip.Get<UIWidget>();
    const UIWidget& mark = *strip.Find("View")->Get<UIWidget>();
    player.ClickAt({middle.x * 2 - 4, middle.y});
    // The mark's left edge as a share of the strip once the mark lies against the right end. A
    // strip 720 wide with a mark 288 wide gives (720 - 288) / 720 = 0.6. The check also wants more
    // than 0.2, so a mark that nearly fills the strip, with hardly any way to slide, does not pass
    // for a working one.
    const float rightEnd = static_cast<float>(box.Width() - mark.Width()) / box.Width();
    player.Expect(rightEnd > 0.2f && std::abs(clone.CurrentRatio() - rightEnd) < 1e-4f,
                  Concat("the marked part at the strip's right end, ", rightEnd, ", not ", clone.CurrentRatio()));
    player.Look("developer_clone_right");
    // Four pixels from the left edge would put the middle of the mark beyond the strip's start, so
    // the ratio has to stop at exactly 0 and not run below it.
    player.ClickAt({4, middle.y});
    player.Expect(clone.CurrentRatio() == 0, "the marked part back at the strip's left end");

    // Counted afresh here, since the journey has already made a berry on the page itself; the wait
    // below is for one more than that.
    const int berries = Held("berry");
    const Node& row = player.WaitFor(Concat("MakeCheatGroup/Pages/Item/List/", Player::Label("산딸기")));
    // CopyOf turns a point on the page into the matching point on the strip. The press thus lands
    // on the small copy, and the new berry shows that it was carried over to the real row.
    player.ClickAt(clone.CopyOf(Player::CenterOf(row)));
    player.WaitUntil("a berry made through the copy", [&] { return Held("berry") == berries + 1; });
    // A long list on the page follows a finger that drags its copy on the strip.
    player.Click("MakeCheatGroup/Pages/Item/Head/Search");
    player.Type("e");
    player.Press(KeyCode::Return);
    player.Wait(0.3);
    // The node that carries the scroll view is the one that moves, so its local y is the measure
    // of the scrolling. Its parent stays in place, which is why the drag below starts from the
    // parent's centre.
    const Node& list = *player.WaitFor("MakeCheatGroup/Pages/Item/List").GetInChildren<UIScrollView>()->GetNode();
    const float top = list.LocalPosition().y;
    const Vector2 copy = clone.CopyOf(Player::CenterOf(*list.Parent()));
    // The finger covers 40 on the strip, whose copy is smaller than the page. The list therefore
    // has to move by more than 40: a list that followed the finger one to one, without scaling the
    // drag up to the page, would fail the check.
    player.Drag(copy, copy + Vector2(0, 40));
    player.Wait(0.3);
    player.Look("developer_clone_drag");
    player.Expect(list.LocalPosition().y - top > 40,
                  Concat("the list scrolled by the drag on its copy, not by ", list.LocalPosition().y - top));
    // The structures page keeps its grid beside its details, as in landscape, rather than squeezing the grid away
    // under details laid across the whole wide screen.
    const Node& tab = player.WaitFor(Concat("MakeCheatGroup/Tabs/", Player::Label("건설")));
    player.ClickAt(clone.CopyOf(Player::CenterOf(tab)));
    const Node& grid = player.WaitFor("MakeCheatGroup/Pages/Build/Grid");
    // Only the height of the chair's cell is kept. Compared with the grid's two edges below, it
    // tells whether the cell lies within the grid's own height, which a grid squeezed flat could
    // not offer.
    const float name = Player::CenterOf(player.WaitFor(Concat("Build/Grid/", Player::Label("나무 의자")))).y;
    player.Look("developer_clone_structures");
    player.Expect(name > Player::PointOn(grid, {0.5f, 0}).y && name < Player::PointOn(grid, {0.5f, 1}).y,
                  Concat("the chair's cell inside the grid of structures, not at ", name, " of a grid ",
                         grid.Get<UIWidget>()->Height(), " high"));
    // The mark goes to the right end once more so that the page is really displaced when the strip
    // disappears. From the left end the page would sit at x 0 anyway, and finding it there
    // afterwards would prove nothing.
    player.ClickAt({middle.x * 2 - 4, middle.y});
    // This reference is used on both sides of the change of resolution, so the same page node has
    // to live through it.
    const Node& page = *UIManager::FindScript<MakeCheatGroup>()->GetNode();
    player.Expect(page.LocalPosition().x < 0, "the page slid left with the marked part at the right end");
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    player.Wait(0.5);
    player.WaitUntilGone("CloneGroup/Strip");
    player.Expect(page.LocalPosition().x == 0, Concat("the page back in its place, not at x ", page.LocalPosition().x));
}

/// Touches the shade beside the columns, which closes them: to their right on a wide screen, where an upright one
/// fills its width with them, below them.
void CloseColumnsBeside(Player& player) {
    // The shade's node is compared by its address with whatever a touch would hit. A point counts
    // only when nothing else lies over the shade there, as a button on top would take the press
    // and run its cheat.
    const Node* shade = player.Find("CommandButtonGroup/TouchBox");
    std::optional<Vector2> beside;
    // Tries four heights near the right edge and keeps the first that reaches the shade. At 1280
    // by 720 these are x 1152 with y 360, 648, 684 and 36. With columns across the full width the
    // middle is taken, and the points close to the upper and lower edges are left.
    for (float y : {0.5f, 0.9f, 0.95f, 0.05f}) {
        const Vector2 at(Screen::Width() * 0.9f, Screen::Height() * y);
        if (!beside && EventCamera::Raycast(at) == shade) beside = at;
    }
    player.Expect(beside.has_value(), "the shade beside the columns to touch");
    player.ClickAt(*beside);
    player.WaitUntilGone("CommandButtonGroup/Columns");
}

/// The column's button that empties the bag keeps the gear: tools, clothes and accessories.
void EmptyBagButGear(Player& player) {
    player.Step("emptying the bag but for the gear");
    // A reference to the live bag, so the size read after the cheat is the new one. The set
    // returned by the lambda below, in contrast, is a copy that stays as it was taken.
    const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
    const auto gear = [&] {
        std::set<std::string> ids;
        for (const auto& item : items) {
            // An item without a prototype is counted with the gear, so the check expects the cheat
            // to leave it in the bag. Ids are collected rather than prototypes, so a hat swapped
            // for another hat would be noticed.
            const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item->PrototypeId, item->Level);
            if (!prototype || prototype->Category == "weapon/tool" || prototype->Category == "accessory" ||
                prototype->Category == "clothing")
                ids.insert(item->Id);
        }
        return ids;
    };
    // The counts before the cheats, as the player may own an axe or a hat already.
    const int axes = Held("axe_stone"), hats = Held("hat_straw");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    // The last number is how many to make, one of either here. Both commands go out without a
    // pause, and the wait after the loop is for the two items together.
    for (const char* cheat : {"c it axe_stone 1 1", "c it hat_straw 1 1"}) {
        player.Type(cheat);
        player.Press(KeyCode::Return);
    }
    player.WaitUntil("an axe and a hat in the bag",
                     [&] { return Held("axe_stone") == axes + 1 && Held("hat_straw") == hats + 1; });
    player.Click("DevelopmentGroup/Console");
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    player.Click("DevelopmentGroup/Commands");
    // Taken after the axe and the hat have arrived and before the button is pressed. Taken
    // earlier, it would lack the two and the comparison would fail.
    const std::set<std::string> before = gear();
    // Relies on the logs and stones of earlier steps. With none in the bag, the wait for them to
    // be gone would pass at once without the button having done anything.
    player.Expect(Held("stone") > 0 && Held("log") > 0, "logs and stones to throw away");
    player.Click(Player::Label("장비는 두고 가방 비우기"));
    player.WaitUntil("the logs and the stones gone", [] { return Held("log") == 0 && Held("stone") == 0; });
    // The wait before this watches two kinds of item only. The pause gives other removals time to
    // arrive, so that gear wrongly thrown away shows up in the check.
    player.Wait(0.5);
    // The two halves catch opposite mistakes. Equal sets of ids mean that no gear was lost; equal
    // sizes mean that nothing but gear stayed. With 2 pieces of gear in a bag of 40, both the set
    // and the bag have to end at 2.
    player.Expect(gear() == before && items.size() == before.size(),
                  Concat("only the ", before.size(), " pieces of gear left, not ", items.size(), " items"));
    player.Look("developer_emptied_bag");
    CloseColumnsBeside(player);
}

/// A parent button opens its panel and, pressed again, closes it; a button that asks first runs its cheat only once the
/// question is answered, and closes the columns.
void FinishGuideFromColumns(Player& player) {
    player.Step("opening and closing a panel, and finishing the play guide after its question");
    player.Click("DevelopmentGroup/Commands");
    const std::string finish = Player::Label("모든 단계 마치기");
    player.Click(Player::Label("플레이 가이드"));
    player.WaitFor(finish);
    // Finds the button by its command and not by its label, and looks it up again at each call
    // instead of holding on to a pointer while panels open and close.
    const auto guide = [] {
        for (auto* button : Scene::FindAll<CheatCommandButton>())
            if (button->Command == "#Guide") return button;
        // The cast gives both returns one type. A lambda that deduces its return type would not
        // compile with a bare nullptr beside a button's pointer.
        return static_cast<CheatCommandButton*>(nullptr);
    };
    player.Expect(guide() && guide()->isChecked, "the play guide's button checked");
    player.Click(Player::Label("플레이 가이드"));
    player.WaitUntilGone(finish);
    player.Expect(!guide()->isChecked, "the play guide's button unchecked with its panel closed");
    player.Click(Player::Label("플레이 가이드"));
    player.Click(finish);
    const std::string question = Concat("MessageBox/", Player::Label("플레이 가이드를 모두 마칠까요?"));
    player.WaitFor(question);
    // The columns have to go while the question is still unanswered. Checking this before the
    // answer keeps it apart from the closing that follows a cheat.
    player.WaitUntilGone("CommandButtonGroup/Columns/View");
    // Works because no earlier step of the journey finishes the guide: the console's lines are
    // searched from the first on.
    player.Expect(!Printed("Called with value guide all"), "nothing run before the answer");
    player.Look("developer_confirm");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone(question);
    player.WaitUntil("the play guide finished", [] { return Printed("Called with value guide all"); });
    // The view was seen to go before the answer; this asks the screen itself, so that it has not
    // opened again once the cheat has run.
    player.Expect(!UIManager::FindScript<CommandButtonGroup>()->IsOpened(), "the columns' screen closed");
    // Back to the items, as the later steps find the columns.
    player.Click("DevelopmentGroup/Commands");
    // The columns open on the panel they were left on. Leaving them on the items matters to the
    // berry step of developer_tools, which presses a button of that panel without choosing it
    // first.
    player.Click(Player::Label("아이템"));
    CloseColumnsBeside(player);
}

/// The structures page puts up a blueprint several times over: two by two chairs are four, one a unit apart.
void PlaceFourChairs(Player& player) {
    player.Step("placing two by two chairs from the structures page");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("건설과 섬"));
    player.Click(Player::Label("건설물 놓기"));
    player.WaitFor("MakeCheatGroup/Pages/Build/Head/Search");
    player.Click("MakeCheatGroup/Pages/Build/Head/Search");
    // The search is typed in the player's language, the same one that the labels of the grid are
    // sought in, so the step does not depend on which language the journey runs in.
    player.Type(L10N::T::_("나무 의자"));
    player.Press(KeyCode::Return);
    player.Click(Concat("MakeCheatGroup/Pages/Build/Grid/", Player::Label("나무 의자")));
    player.WaitUntil("the chair's options",
                     [&] { return player.Read("MakeCheatGroup/Pages/Build/Detail/Title") == L10N::T::_("나무 의자"); });
    // The second row is the count: one step right is two by two.
    player.Click("MakeCheatGroup/Pages/Build/Detail/Options/View/Option_1/Choice/Right");
    player.Expect(player.Read("MakeCheatGroup/Pages/Build/Detail/Options/View/Option_1/Choice") == "2 X 2",
                  "two by two chosen");
    player.Look("developer_build_page");
    // Collects the tiles in the order in which the manager lists its artifacts. That order matters
    // further down, where the old chairs are cut off the front.
    const auto chairs = [] {
        std::vector<Point2> tiles;
        for (const Artifact* artifact : ArtifactManager::Instance()->GetArtifacts())
            if (artifact->BlueprintId == "chair_wood") tiles.push_back(artifact->WorldTile);
        return tiles;
    };
    // Chairs that already stand on the island are allowed for: the wait is for four more than
    // this.
    const std::size_t before = chairs().size();
    player.Click("MakeCheatGroup/Pages/Build/Detail/Build");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Look("developer_build_placement");
    player.Click("BuildGridGroup/Buttons/Confirm");
    player.WaitUntil("four more chairs", [&] { return chairs().size() == before + 4; }, 10);
    std::vector<Point2> tiles = chairs();
    // Drops the chairs that stood before and keeps the new ones, which counts on new artifacts
    // being listed after old ones. With 1 chair before there are 5 tiles, and the last 4 remain.
    tiles.erase(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(before));
    // Pairs compare x first and then y, so the order in which the chairs arrived no longer
    // matters. Tiles (7,4), (6,3), (7,3), (6,4) become (6,3), (6,4), (7,3), (7,4), which is the
    // order that the expected list is written in, starting from its smallest corner.
    std::ranges::sort(tiles, {}, [](Point2 tile) { return std::pair(tile.x, tile.y); });
    const Point2 first = tiles[0];
    const std::vector<Point2> expected{first, first + Point2(0, 1), first + Point2(1, 0), first + Point2(1, 1)};
    player.Expect(tiles == expected, "the chairs a tile apart, in a square of two by two");
    player.Look("developer_four_chairs");
    // Back to the items, as the later steps find the columns.
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("아이템"));
    CloseColumnsBeside(player);
}

} // namespace

// One long run whose steps lean on one another, so their order matters. The logs and stones made
// first are looked at in the bag and then thrown away; the console is left open from one step to
// the next where the next one types into it; and the columns are put back on the items because
// they open as they were left. A step moved or taken out needs a look at what the later ones
// expect to find.
JOURNEY(developer_tools) {
    // Comes before the way to the island, since the developer screens exist only in a debug build.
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

    player.Step("switching the attack alerts from their toggle");
    player.Click(Player::Label("스위치"));
    // Returns null until the panel with the toggle has been built, hence the wait before its state
    // is read.
    const auto alerts = [] {
        for (auto* button : Scene::FindAll<CheatCommandButton>()) {
            if (button->Command == Development::Commands::CheatClientAttackRange) return button;
        }
        return static_cast<CheatCommandButton*>(nullptr);
    };
    player.WaitUntil("the attack alerts' toggle", [&] { return alerts() != nullptr; });
    // The starting state is read and not assumed, and the second press brings it back. The flag is
    // static, so leaving it switched would carry over to whatever runs later in the same process.
    const bool alerting = CombatSystem::AttackAlertEnabled;
    player.Expect(alerts()->isChecked == alerting, "the toggle to show the alerts as they are");
    player.Click(Player::Label("공격 범위 알림"));
    player.WaitUntil("the alerts switched and the toggle with them",
                     [&] { return CombatSystem::AttackAlertEnabled != alerting && alerts()->isChecked != alerting; });
    player.Click(Player::Label("공격 범위 알림"));
    player.WaitUntil("the alerts back as they were",
                     [&] { return CombatSystem::AttackAlertEnabled == alerting && alerts()->isChecked == alerting; });
    // The columns open again as they are left: on the items.
    player.Click(Player::Label("아이템"));
    CloseColumnsBeside(player);

    player.Step("making stones from the console");
    const int stones = Held("stone");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    // The same command that the column's button sent for the logs, with 5 as the number to make.
    player.Type("c it stone 1 5");
    player.Press(KeyCode::Return);
    player.WaitUntil("five more stones in the bag", [&] { return Held("stone") == stones + 5; });
    player.WaitUntil("the console to print the cheat and the server's answer",
                     [] { return Printed("Called with value it stone 1 5") && Printed("==> "); });
    // The column's command is found among the console's lines although it was never typed there,
    // so presses in the columns are recorded in the same place.
    player.Expect(Printed("Called with value it log 1 10"), "the column's cheat printed too");
    // The answer names what was made in the player's own language, as the local server sends it as an entry.
    const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
    // The search compares the prototype's id, but the answer is expected with the stone's name as
    // the bag shows it. The check tests for the end of the bag first, so the name is read only if
    // there is a stone.
    const auto stone = std::ranges::find(items, "stone", [](const auto& item) { return item->PrototypeId; });
    player.Expect(stone != items.end() && Printed(Concat("==> ", L10N::T::_("{0} {1}개 획득", (*stone)->Name, 5))),
                  "the server's answer in the player's language");
    player.Look("developer_console");

    player.Step("what the game logs, in the open console: a warning in yellow and a plain line, each with its place");
    // The game's own warnings come from a crowd, a silent host or a lost request, which this island has none of.
    Log::Warning("The journey's [c=red]warning");
    Log::Info("The journey's note");
    // Reads the label's raw text with its markup still in it. That is what lets the next check see
    // the colour tags themselves and the break that keeps a message's own tag from working.
    const auto shown = [&](std::string_view text) {
        const auto* lines = player.Find("DevelopmentConsoleGroup/Window/Lines")->Get<UILabel>();
        return Strings::Contains(lines->GetText(), text);
    };
    // The warning carries a tag of its own on purpose. It has to come out with a break after its
    // bracket, so that it stays plain text, while the console's own yellow around the word Warning
    // keeps working. The place is the name of this source file, so renaming the file means
    // changing the text here.
    player.WaitUntil("the warning's line and the place that logged it", [&] {
        return shown(Concat("[c=ui_yellow]Warning[-] : The journey's [", MarkupBreak, "c=red]warning")) &&
               shown("Developer.cpp:");
    });
    player.Expect(shown("Log: The journey's note"), "the plain line without a colour");
    player.Look("console_log");

    player.Step("a made-up party from the console, and none again");
    // The party has two members and the player does not lead it, so the other one has to be the
    // leader. The bare command afterwards dissolves it, which leaves the later steps without a
    // party.
    player.Type("party 1 1");
    player.Press(KeyCode::Return);
    player.WaitUntil("the player and a test leader in a party", [] {
        const auto& party = *PartySystem::Instance();
        return party.MemberCount() == 2 && party.IsAcceptedInParty && !party.IsLeader();
    });
    player.Type("party");
    player.Press(KeyCode::Return);
    player.WaitUntil("no party any more", [] { return PartySystem::Instance()->NotInParty(); });

    player.Step("the PvP island's countdown from the console, away from any match");
    player.Type("pvp_notice");
    player.Press(KeyCode::Return);
    player.WaitUntil("the countdown to the brawl at the top of the screen", [] {
        // Hidden objects are included in the search, as the notice may exist without being shown.
        // That is why its being shown is asked separately.
        const auto* notice = Scene::Find<TopCenterNoticeHud>(Inactive::Include);
        return notice && notice->IsShown();
    });
    player.Look("developer_pvp_notice");
    // Put away by hand instead of waiting for the countdown to run out, so it does not stay over
    // the steps that follow.
    Scene::Find<TopCenterNoticeHud>(Inactive::Include)->Hide();

    player.Step("attack warnings about the player from the console");
    const auto& warnings = *AreaOfEffectVisualizer::Instance()->GetNode()->Find("Alerts")->Get<FillBorderAlerts>();
    // The farthest that any warning's outline goes in the direction that pick measures. It starts
    // from 0, so a shape that lies wholly on the other side gives 0 and not a negative number. The
    // points are used as they are, which makes this a distance from the warning's own origin and
    // not from the world's.
    const auto reach = [&](const auto& pick) {
        float farthest = 0;
        for (const auto& [id, alert] : warnings.Shown())
            for (const Vector3& point : alert->Outer()) farthest = std::max(farthest, pick(point));
        return farthest;
    };
    const auto ahead = [](const Vector3& point) { return point.z; };
    const auto behind = [](const Vector3& point) { return -point.z; };
    // A reach of 300, the two angles, and last the length in seconds. The quarter should come
    // close to 300 ahead and stay near 0 behind, so the limits of 250 and 60 leave room for how
    // the outline is drawn.
    player.Type("c aoe arc 300 -45 45 1.5");
    player.Press(KeyCode::Return);
    // Exactly one, so no other warning may be on the ground at this point. The same goes for the
    // counts further down.
    player.WaitUntil("the quarter's warning on the ground", [&] { return warnings.Shown().size() == 1; });
    player.Expect(Printed("Area alert "), "the console naming the warning");
    // Angles turn clockwise from +z: from -45 to 45 degrees is the quarter ahead, with nothing behind the player.
    player.Expect(reach(ahead) > 250 && reach(behind) < 60,
                  Concat("a quarter ahead, not ", reach(ahead), " ahead and ", reach(behind), " behind"));
    player.WaitUntil("the quarter gone once it has filled", [&] { return warnings.Shown().empty(); }, 4);
    // An arc that starts where it ends is the whole circle, and without a length it lasts three seconds.
    player.Type("c aoe arc 300 0 0");
    player.Press(KeyCode::Return);
    player.WaitUntil("the circle's warning", [&] { return warnings.Shown().size() == 1; });
    player.Expect(reach(ahead) > 250 && reach(behind) > 250, "a whole circle about the player");
    // What is left of the circle's life when the check runs. Some frames have passed since it
    // appeared, so a circle of three seconds may show 2.9 here; more than 3 or as little as 2.5
    // would mean another length.
    const double ends = warnings.Shown().begin()->second->HideAt() - AreaOfEffectVisualizer::Now();
    player.Expect(ends > 2.5 && ends <= 3, Concat("the circle to end in three seconds, not ", ends));
    // Sent while the circle still has more than two seconds to run, so the two are on the ground
    // together and the count can reach 2.
    player.Type("c aoe rect 400 200 0 1");
    player.Press(KeyCode::Return);
    player.WaitUntil("the band's warning beside the circle", [&] { return warnings.Shown().size() == 2; });
    player.Look("console_warnings");
    player.WaitUntil("both gone", [&] { return warnings.Shown().empty(); }, 5);

    player.Step("the chunks' grid on the ground and the tile's numbers over it");
    // The grid is there from the start but hidden, so the search has to include inactive objects.
    // The pointer serves the whole step, in which the grid is shown and hidden several times but
    // stays the same object.
    auto* grid = Scene::Find<Development::TestGrid>(Inactive::Include);
    player.Expect(grid && !grid->IsShown(), "a chunk grid, hidden until asked for");
    player.Type("c grid");
    player.Press(KeyCode::Return);
    // The grid's own state and its parent node are asked for together, here and at each hiding, so
    // that neither is left behind when the other changes.
    player.WaitUntil("the grid on the ground", [&] { return grid->IsShown() && grid->Parent()->IsActive(); });
    player.Expect(Printed("Chunk grid: on"), "the console telling so");
    // Nine chunks of fifteen lines each way and four edges, the chunks themselves left unfilled.
    player.Expect(grid->Quads().size() == 9 * (2 * 15 + 4), Concat(grid->Quads().size(), " quads in the grid"));
    // The grid's tile offset turned into a place in the scene. The two may differ by less than one
    // unit, which allows for rounding.
    const Vector3 corner = Terrain::Util::TilePositionToClientPosition(GridAreaViewer::GetTileOffset());
    player.Expect(glm::distance(grid->Parent()->Position(), corner) < 1, "the grid over the chunks around the player");
    player.Type("c pos");
    player.Press(KeyCode::Return);
    // A reference to the live list, so the waits below see labels come and go without fetching it
    // again.
    const auto& labels = Development::TileLabel::Instance()->Labels();
    // The player's position goes from the scene's coordinates to the world's and from there to
    // tiles, still with fractions.
    const Vector2 spot = Terrain::Util::WorldPositionToTilePosition(
        Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition()));
    // Rounds down to the tile that the player stands in: 12.7 and 8.2 give tile 12, 8. The floor
    // matters below zero, where -0.5 belongs to tile -1 but the cast alone would give 0.
    const Point2 tile(static_cast<int>(std::floor(spot.x)), static_cast<int>(std::floor(spot.y)));
    // Full opacity is part of the condition, so the wait ends only when the label has finished
    // appearing and can be seen in the picture.
    player.WaitUntil("the tile's numbers over it", [&] {
        return labels.size() == 1 && labels[0].Tile == tile && labels[0].Label->GetAlpha() == 1 &&
               labels[0].Label->GetText() == Concat(tile.x, ", ", tile.y);
    });
    // The console is closed for the picture and opened again right after, as the next commands are
    // typed into it.
    player.Click("DevelopmentGroup/Console");
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    player.Look("developer_chunk_grid");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("c grid off");
    player.Press(KeyCode::Return);
    player.WaitUntil("the grid gone", [&] { return !grid->IsShown() && !grid->Parent()->IsActive(); });
    // A number in place of a word shows the grid for that many seconds. The wait for it to go
    // allows 6, well beyond the 2 asked for.
    player.Type("c grid 2");
    player.Press(KeyCode::Return);
    player.WaitUntil("the grid for two seconds", [&] { return grid->IsShown(); });
    player.WaitUntil("the grid gone by itself", [&] { return !grid->IsShown() && !grid->Parent()->IsActive(); }, 6);
    // The label has been counting down since it was asked for, so its full time plus five seconds
    // from here is ample. Both the list and the scene are looked at: an entry removed while its
    // text stayed on the ground would not pass.
    player.WaitUntil(
        "the tile's numbers gone once their time is up",
        [&] { return labels.empty() && !Development::TileLabel::Instance()->GetNode()->GetInChildren<UILabel>(); },
        Development::Commands::PositionLabelSeconds + 5);

    player.Step("teleporting by map coordinates from the console");
    player.Type("c mm 40 40");
    player.Press(KeyCode::Return);
    // The console closes by itself when the question comes up, so the next step that types has to
    // open it again.
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    player.WaitFor("MessageBox/'Do you want to teleport to'");
    player.Look("developer_teleport");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone("MessageBox/'Do you want to teleport to'");

    player.Step("opening screens by their links from the console");
    const auto links = UIManager::Instance()->CollectUri();
    // The names in braces are part of the keys as they are collected, so they are compared letter
    // by letter and not filled in.
    for (const char* key : {"Status", "Chat", "Config/ServerStatus", "Config/Suggestion", "Credit", "Encyclopedia",
                            "PioneerPoint", "Map", "Market", "Menu", "PetGrowth", "Research", "Capture", "Social",
                            "TechSupport/{entityId}", "Voxel", "Shop/Commodity/{id}"})
        player.Expect(std::ranges::find(links, key) != links.end(), Concat("a link to ", key));
    // The wallet is a screen of the PC's alone.
    player.Expect((std::ranges::find(links, "Currency") != links.end()) == Platform::Instance().UsePCUI(),
                  "the wallet's link");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("uri ui://map");
    player.Press(KeyCode::Return);
    // The cast gives null both for another screen and for no screen at all, so the wait simply
    // goes on until the map is the current one.
    player.WaitUntil("the map to be the current screen",
                     [] { return dynamic_cast<WorldMapGroup*>(UIBase::CurrentUI()) != nullptr; });
    player.Look("developer_map_link");
    UIBase::CloseAllUI();
    player.WaitUntil("the map to close", [] { return !UIBase::HasOpenedUI(); });

    player.Step("opening the test web view from the console");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("web");
    player.Press(KeyCode::Return);
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    player.WaitUntil("the test web view to open", [] {
        // The script may not exist yet in the first frames, which is why it is looked up anew at
        // each try and tested before use.
        const auto* web = UIManager::FindScript<TestWebBrowserGroup>();
        return web && web->IsOpened();
    });
    player.Wait(0.5);
    player.Look("developer_web_view");
    UIBase::CloseAllUI();
    player.WaitUntil("the web view to close", [] { return !UIBase::HasOpenedUI(); });
    // The friends screen is the online service's alone, and its link opens nothing here.
    for (const std::string key : {"Status", "Encyclopedia", "Market", "Research", "Credit", "Config"}) {
        // Finds the screen behind the link before opening it, so that the wait below watches that
        // very screen and not merely whether some screen has opened.
        auto* screen = dynamic_cast<UIBase*>(UIManager::Instance()->GetLinkedPrefabs().FindUriInvoker(key));
        player.Expect(screen != nullptr, Concat("a screen for ui://", key));
        // Skips the rest for a key without a screen, as the wait would read through a null
        // pointer.
        if (!screen) continue;
        UIUtility::OpenUri("", "ui://" + key);
        player.WaitUntil(Concat("ui://", key, " to open its screen"), [screen] { return screen->IsOpened(); });
        UIBase::CloseAllUI();
        // Waiting until nothing is open keeps one screen from counting for the next key or from
        // covering it.
        player.WaitUntil(Concat("the screen of ui://", key, " to close"), [] { return !UIBase::HasOpenedUI(); });
    }

    player.Step("a link to a screen that only an online server offers opens nothing here, and says so");
    // As a tribe's invitation in a line of chat would: the link obeys the rule of the menu's entry. The last screen's
    // fade has gone first, so that the words show clear.
    player.Wait(1);
    UIUtility::OpenUri("", "ui://Clan/Join/tribe-1");
    // Built from the same translated sentence and menu name that the game is to show, so the
    // comparison works in any language the journey runs in.
    const std::string onlineOnly =
        L10N::T::_("{0} 메뉴는 온라인 서버에 접속했을 때만 열 수 있습니다.", L10N::T::GetName(MenuType::Clan));
    player.WaitUntil("the reason that the tribe's link opens nothing",
                     [&] { return Strings::Contains(player.Read(), onlineOnly); });
    // The refusal has to be words alone. A message box with a button to confirm, or any opened
    // screen, would mean that the link was followed part of the way.
    player.Expect(!player.Find("MessageBox/" + Player::Label(L10N::T::_("확인"))) && !UIBase::HasOpenedUI(),
                  "no question and no screen");
    player.Wait(0.5); // The words fade in.
    player.Look("developer_online_link");

    player.Step("making a number of stones that the columns ask for");
    // Counted again, since the stones from the console have been added after the first count.
    const int before = Held("stone");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("돌멩이 여러 개"));
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("3");
    player.Look("developer_input");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("three more stones", [&] { return Held("stone") == before + 3; });
    // This button closes the columns once its number is confirmed, unlike the one for ten logs,
    // after which they stay open. So there is no shade left to touch here.
    player.WaitUntilGone("CommandButtonGroup/Columns");

    player.Step("seeing the items in the bag");
    Road::ChooseFromMenu(player, "Inventory");
    auto& list = *player.WaitFor("InventoryGroup/Content/Bag/Grid").Get<ItemList>();
    // One item of each kind stands for the rest. The iterator found below is used through the
    // whole turn of the loop, so the bag's list must not change in the meantime.
    for (const std::string prototype : {"log", "stone"}) {
        const auto& items = InventorySystem::Instance()->PlayerInventory().Items;
        const auto made = std::ranges::find_if(items, [&](const auto& item) { return item->PrototypeId == prototype; });
        // Waits for the icon to exist before anything asks for its place, as iconAt reads through
        // the icon without a test.
        player.WaitUntil("its icon in the bag", [&] { return list.FindIcon((*made)->Id) != nullptr; });
        // The bag lays its grid out again as the cheated items arrive, on a slow machine over several frames; a press
        // on an icon that moves drags it out. It is pressed once it has held its place for half a second.
        // The phone's bag shows fewer rows than the made items fill: the grid is brought round to the item, as a
        // player drags it there, until it stays in view.
        const auto showIcon = [&] {
            const auto& shown = list.Shown();
            const auto found = std::ranges::find_if(shown, [&](const auto& item) { return item->Id == (*made)->Id; });
            if (found != shown.end()) list.MoveToVisibleArea(static_cast<int>(found - shown.begin()));
        };
        const auto iconAt = [&] { return Player::CenterOf(*list.FindIcon((*made)->Id)->GetNode()); };
        showIcon();
        Vector2 at = iconAt();
        // The condition acts as well as tests: it scrolls to the item, waits half a second and
        // compares the two places. An icon that went from y 300 to 340 fails and is measured
        // again; if it is then still at 340, it passes. The before inside is the icon's last place
        // and hides the count of stones of the same name.
        player.WaitUntil("its icon to hold its place", [&] {
            showIcon();
            const Vector2 before = at;
            player.Wait(0.5);
            at = iconAt();
            return glm::distance(at, before) < 1;
        });
        // Presses the place measured last, which has just been seen to hold still.
        player.ClickAt(at);
        player.WaitUntil("the item's name beside it",
                         [&] { return player.Read(BagDetails).find((*made)->Name) != std::string::npos; });
    }
    player.Look("developer_bag");
    UIBase::CloseAllUI();

    // Comes after the look into the bag, which needs the logs and stones that this step throws
    // away.
    EmptyBagButGear(player);
    FinishGuideFromColumns(player);
    PlaceFourChairs(player);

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
    // The strip belongs to the upright phone, so the step is left out elsewhere. It takes over the
    // item page that is open at this point.
    if (player.IsMobile()) UseCloneStrip(player);
}

/// The server's switches, skills and collectibles, which only an online server knows.
/// The train's jumps are console commands: the bar that opens the console is there in the prologue too.
JOURNEY(developer_prologue) {
    Debug::SetDebugBuild(true);
    // Goes from the title into the prologue and not to the island. The curtain has to be gone
    // before the menu can be used.
    Road::PressStart(player);
    player.WaitUntilGone("PrologueCurtain");

    player.Step("showing the developer bar on the train");
    player.Click("MenuButton");
    player.Wait(0.4);
    player.Click("MenuPanel/Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    // The developer bar is hidden at first, and this switch in the settings brings it out. The
    // console's button, awaited below, is the proof.
    player.Click("hide_debug_ui/Knob");
    player.Wait(0.5);
    player.Click("ConfigGroup/Close");
    player.WaitFor("DevelopmentGroup/Console");
    player.Look("developer_prologue_bar");

    player.Step("jumping past the meal from the console");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("p3");
    player.Press(KeyCode::Return);
    // The manager may not exist yet while the jump is under way, so that is asked first; the phase
    // is read only once there is an instance.
    player.WaitUntil("the prologue past its meal, with the axe", [] {
        return PrologueManager::HasInstance() &&
               PrologueManager::Instance()->CurrentPhase() == PrologueManager::ProloguePhase::AfterScoop;
    });
    player.Click("DevelopmentGroup/Console");
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    // Jumped before any passenger was chosen, the player still gets a figure in the rear car, whose roof lifts from
    // over them.
    player.WaitUntil("the player shown in the rear car, its roof lifted", [] {
        // The conditions run from the player's existence to being visible, and last to the roof of
        // the car with index 4. The figure alone would not do, as it could be standing unseen
        // under a closed roof.
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        const PrologueTrainManager& train = *PrologueTrainManager::Instance();
        return me && me->GetNode()->IsActive() && me->GetVisible() && !train.IsCovered(4);
    });
    player.Look("developer_prologue_jumped");
}

JOURNEY(developer_online) {
    Debug::SetDebugBuild(true);
    Online::OnlineWorld world(Online::Fixture::Named("developer"));
    // Set up before the way to the island, since entering it already takes answers from the world
    // while frames are running.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    ShowDeveloperBar(player);

    player.Step("seeing the server's switches");
    player.Click("DevelopmentGroup/Commands");
    player.Click(Player::Label("스위치"));
    // Finds a switch by its translated text and gives null while it has not been built, so the
    // wait below tests each one before reading its state.
    const auto toggle = [&](std::string_view source) {
        for (auto* button : Scene::FindAll<CheatCommandButton>()) {
            if (button->GetText() == L10N::T::_(source)) return button;
        }
        return static_cast<CheatCommandButton*>(nullptr);
    };
    // One switch has to come up on and the other off. A panel that drew them all alike, without
    // regard to the server, would fail on one of the two.
    player.WaitUntil("the switches as the server has them", [&] {
        return toggle("무적") && toggle("무적")->isChecked && toggle("배고픔 없음") &&
               !toggle("배고픔 없음")->isChecked;
    });
    player.Look("developer_switches");
    player.Click(Player::Label("무적"));
    // The switch was on, so a single press has to ask for off, and the server's line confirms that
    // direction.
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
    // Two presses are matched by the two logs that the wait after the request looks for.
    for (int press = 0; press < 2; ++press) player.ClickAt(Player::CenterOf(firstRight));
    player.Look("developer_gathering");
    player.Click("MakeCheatGroup/Pages/Gathering/Detail/Build");
    player.WaitUntil("two logs in the bag", [] {
        return InventorySystem::Instance()->FindItem("log-dev-0") && InventorySystem::Instance()->FindItem("log-dev-1");
    });

    player.Step("letting a market product expire");
    player.Click(Player::Label("장터"));
    player.WaitFor(Concat("MakeCheatGroup/Pages/Market/Grid/", Player::Label("벽 횃불")));
    player.Click(Concat("MakeCheatGroup/Pages/Market/Grid/", Player::Label("벽 횃불")));
    player.Look("developer_market");
    // Counts the requests for a cheat that the server has received so far. Exactly one more has to
    // follow the press, which shows that the request was sent once; the check does not look at the
    // product itself.
    const auto cheats = [&] { return std::ranges::count(world.FrontendHeard(), "Cheat"); };
    const auto asked = cheats();
    player.Click("MakeCheatGroup/Pages/Market/Detail/Apply");
    player.WaitUntil("the expiry asked for", [&] { return cheats() == asked + 1; });

    player.Step("spawning an animal, alone and as a herd");
    player.Click(Player::Label("동물"));
    const std::string animal = Concat("MakeCheatGroup/Pages/Animal/Grid/", Player::Label("솜털이"));
    player.WaitFor(animal);
    player.Click(animal);
    player.Expect(player.Read("MakeCheatGroup/Pages/Animal/Detail/Title") == L10N::T::_("솜털이"),
                  "the chosen animal's name over its options");
    // The fixture grants only the commands that the panel is meant to send.
    const auto spawned = [&] { return world.TimesGranted("Cheat"); };
    // Granted commands are counted, not merely received ones, so a command that differs from what
    // the fixture expects never raises the number. The single animal brings it to one more and the
    // herd to two more, both measured from here.
    const auto before = spawned();
    player.Click("MakeCheatGroup/Pages/Animal/Detail/Build");
    player.WaitUntil("one animal at the stepper's level", [&] { return spawned() == before + 1; });
    // Ends in a slash so that the stepper's arrow can be added to it. For reading the chosen
    // number the slash is cut off again, which leaves the path of the choice itself.
    const std::string herd = "MakeCheatGroup/Pages/Animal/Detail/Options/View/Option_0/Choice/";
    for (int press = 0; press < 3; ++press) player.Click(herd + "Right");
    player.Expect(player.Read(herd.substr(0, herd.size() - 1)) == "05", "the herd of five chosen");
    player.Look("developer_animal");
    player.Click("MakeCheatGroup/Pages/Animal/Detail/Build");
    player.WaitUntil("a herd of the animal", [&] { return spawned() == before + 2; });
    // Looks back over the whole journey up to this point, so a stray command from the switches,
    // skills or market would show here as well.
    player.Expect(world.FrontendRefused().empty(), "no command that the server was not meant to hear");
    player.Press(KeyCode::Escape);

    player.Step("playing the large random box's cut-scene from the console, and skipping it");
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    player.Type("cutscene 0");
    player.Press(KeyCode::Return);
    player.WaitUntil("the large box on its stage, waiting for its tape", [] {
        // There may be no scene yet, or another kind of scene, or one without its box. Each case
        // gives a null state and lets the wait go on.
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
    // The bar is tested with an if because the message reads its path. A plain check would build
    // that message even when there is no bar and read through a null pointer.
    if (auto* bar = UIManager::FindScript<DevelopmentGroup>())
        player.Expect(false,
                      Concat("no developer bar, not ", bar->GetNode()->Path(), " debug=", Debug::IsDebugBuild()));
    player.Expect(!UIManager::FindScript<DevelopmentConsoleGroup>(), "no console");
    player.Expect(!UIManager::FindScript<CommandButtonGroup>(), "no cheat columns");
    player.Expect(!UIManager::FindScript<MakeCheatGroup>(), "no item-making screen");
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    // Gives the page time to be filled. Looking for the switch too early would find nothing in any
    // build, and its absence would mean little.
    player.Wait(0.5);
    player.Expect(!player.Find("hide_debug_ui"), "no switch for the developer screens");
}

/// Turning the camera for a shot, and the asset test scene with its day and night of lights, both of the PC's debug
/// build.
JOURNEY(developer_shots) {
    Debug::SetDebugBuild(true);
    Road::ReachIsland(player);
    using Development::ShootingCamController;

    player.Step("turning the camera for a shot with Shift and the middle button");
    Sprite* tree = NearestTree();
    player.Expect(tree != nullptr, "a tree on the island");
    // Tested before the tree's turn is read again further down, so that a node that has gone makes
    // the check fail instead of being read.
    Ref<Node> treeNode = tree->GetNode();
    player.Expect(Turned(*tree) < 0.01f, "the tree standing as it was made");
    player.Look("developer_shot_before");
    const Vector2 middle(Screen::Width() / 2.f, Screen::Height() / 2.f);
    // Shift stays down for the whole drag and is let go only after the button. The drag is meant
    // to reach the shooting camera as one gesture with Shift.
    Input::Inject::Key(KeyCode::LeftShift, true);
    // The first point only places the pointer, as the button goes down from step 1 on. Ten moves
    // of 12 pixels follow, to 120 right of the middle, and the release after the loop happens at
    // the same spot so that it adds no movement.
    for (int step = 0; step <= 10; ++step) player.Point(middle + Vector2(12.f * step, 0), step > 0, KeyCode::Mouse2);
    player.Point(middle + Vector2(120, 0), false, KeyCode::Mouse2);
    Input::Inject::Key(KeyCode::LeftShift, false);
    player.Wait(0.05);
    const float yaw = ShootingCamController::ControlledCamAngle.y;
    // The drag had no vertical part, so the pitch has to be exactly 0 while the yaw has gone at
    // least two steps.
    player.Expect(yaw >= 2 * ShootingCamController::DegreesPerCommand &&
                      ShootingCamController::ControlledCamAngle.x == 0,
                  Concat("the yaw turned by the drag to the right, not ", yaw));
    player.Expect(treeNode && Turned(*tree) > 1, "the tree turned with the camera");
    player.Wait(0.5);
    player.Look("developer_shot_turned");

    Input::Inject::Key(KeyCode::LeftShift, true);
    player.Press(KeyCode::R);
    Input::Inject::Key(KeyCode::LeftShift, false);
    player.Wait(0.05);
    // Compared exactly: putting the camera back means clearing the angles, not turning back by
    // about the same amount.
    player.Expect(ShootingCamController::ControlledCamAngle == Vector3(), "Shift+R to put the camera back");
    player.Expect(treeNode && Turned(*tree) < 0.01f, "the tree standing as it was made again");

    player.Step("the asset test scene from the developer bar");
    ShowDeveloperBar(player);
    player.Click("DevelopmentGroup/Assets");
    // Waits for the light handler and the panel together, as the lines below use both without a
    // test. Loading a scene may take long, hence the 30 seconds.
    player.WaitUntil(
        "the asset test scene",
        [] { return Scene::Find<AssetTest_PC::TestLightHandler>() && Scene::FindNamed("Panel"); }, 30);
    auto& lights = *Scene::Find<AssetTest_PC::TestLightHandler>();
    auto& camera = *Scene::Find<AssetTest_PC::TestCamera>();
    player.Wait(1);
    player.Expect(lights.Angle() > 0, "the day to run by itself");
    // The day has to be stopped before an angle is set. If it ran on, the angles set below would
    // have changed by the time they are checked.
    player.Click("Panel/Play");
    player.Expect(!lights.IsAutoPlaying(), "the button to stop the day");
    lights.SetAngle(70);
    player.Wait(0.5);
    player.Expect(player.Read("Panel/Clock").find("Day 70") != std::string::npos, "the hour on the panel");
    player.Expect(lights.DayNightFactor() > 0.9f, "broad day");
    player.Look("asset_test_day");

    lights.SetAngle(250);
    player.Wait(0.5);
    player.Expect(lights.DayNightFactor() < 0.1f, "the night");
    // The light's fourth component is read back from the shader's globals, so this covers the
    // hand-over and not only the handler's own idea of the night.
    player.Expect(ShaderGlobals().GetVector("_AssetPointLight0").w > 0, "a lantern's light handed to the shader");
    player.Look("asset_test_night");

    // A day-night factor of 0.55 is the top of the bloom's rise.
    lights.SetAngle(glm::degrees(std::asin(0.1f)));
    player.Wait(0.3);
    // A reference to the volume's settings, so the second check, after the angle has changed,
    // reads the new values through it.
    const auto& bloom = Scene::Find<PostProcessVolume>()->Bloom;
    player.Expect(std::abs(bloom.Intensity - 3) < 0.1f && std::abs(bloom.Threshold - 1.8f) < 0.1f,
                  Concat("the bloom at its height, not ", bloom.Intensity, " and ", bloom.Threshold));
    player.Look("asset_test_bloom");
    lights.SetAngle(100);
    player.Wait(0.3);
    // The values after the rise are compared exactly, as they should be the resting ones again and
    // not merely close to them.
    player.Expect(bloom.Intensity == 2 && bloom.Threshold == 1.3f, "the bloom as it was after the rise");

    player.Step("a pine's picture and its model, one or the other or both");
    Node& sprite = *Scene::FindNamed("Assets")->Find("Sprite");
    Node& model = *Scene::FindNamed("Assets")->Find("Mesh");
    // The nodes' own flags are read, so the result does not depend on whether a parent is active.
    player.Expect(sprite.IsActiveSelf() && model.IsActiveSelf(), "both shown to begin with");
    player.Click("MeshSprite/ShowSprite");
    player.Expect(!sprite.IsActiveSelf() && model.IsActiveSelf(), "the picture put away by its button");
    player.Click("MeshSprite/ShowMesh");
    player.Expect(!model.IsActiveSelf(), "and the model by its own");
    // From both put away, the switch shows the picture alone; pressed again, it changes over to
    // the model alone. So it picks one of the two and does not simply reverse both, which would
    // have shown both here.
    player.Click("MeshSprite/Toggle");
    player.Expect(sprite.IsActiveSelf() && !model.IsActiveSelf(), "the switch to show the picture alone");
    player.Look("asset_test_sprite");
    player.Click("MeshSprite/Toggle");
    player.Expect(!sprite.IsActiveSelf() && model.IsActiveSelf(), "and then the model alone");
    player.Look("asset_test_mesh");
    // Asks for the picture again, which the switch has just put away.
    player.Click("MeshSprite/ShowSprite");

    player.Step("moving over the assets: dragging, the keys and the wheel");
    Node& eye = *camera.GetNode();
    // A copy of the place before the drag, while eye goes on following the camera.
    const Vector3 start = eye.Position();
    player.Drag({640, 300}, {440, 300});
    // The finger goes 200 pixels to the left, and the ground is to follow it, so the camera moves
    // the other way. Its height has to stay the same, as dragging must not zoom.
    player.Expect(eye.Position().x - start.x > 50 && std::abs(eye.Position().y - start.y) < 0.01f,
                  Concat("the ground dragged to the left, the camera to the right: ", eye.Position().x - start.x));
    const Vector3 dragged = eye.Position();
    player.Hold(KeyCode::UpArrow, 0.5);
    player.Expect(eye.Position().z > dragged.z + 20, "the up arrow to move the camera forward");
    const float zoom = camera.ZoomLevel();
    const Vector3 before = eye.Position();
    Input::Inject::Wheel({0, 2});
    player.Wait(0.05);
    // Two notches change the zoom by 0.2, a tenth for each.
    player.Expect(std::abs(camera.ZoomLevel() - zoom - 0.2f) < 0.01f, "two notches to zoom in by a fifth");
    player.Expect(eye.Position().y < before.y - 100, "zooming in to bring the camera down toward the ground");
    player.Look("asset_test_moved");

    player.Step("back to the title");
    player.Click("Panel/Back");
    // The title is loaded as a scene of its own, so the wait is as long as the one for the asset
    // scene.
    player.WaitFor("Start", 30);
}

} // namespace Tarvish::Testing
