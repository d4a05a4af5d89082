// The bag on the creative island: sorting, choosing several items (a Control-click on the PC, a long press and a drag
// on a touch screen), dropping them where the player stands and at a place chosen on the placement grid, and finding
// the bag as it was left, with no new marks and the hat in its slot, after a return to the title; then a blueprint
// found by name.
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "journeys/Journey.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/equipment/EquipSlot.h"
#include "ui/screens/equipment/EquipWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

namespace Tarvish::Testing {
namespace {

/// Seeded in this order; the first two are dropped together, the third at a chosen place.
constexpr std::array Seeded{"berry", "coconut", "leaf", "hat_straw", "axe_stone"};

const ItemData* FindItem(std::string_view prototype) {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->PrototypeId == prototype) return item.get();
    return nullptr;
}

std::set<std::string> HeldIds() {
    std::set<std::string> ids;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) ids.insert(item->Id);
    return ids;
}

ItemList& Grid() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

Vector2 IconOf(std::string_view prototype) {
    const ItemData* item = FindItem(prototype);
    const ItemIconWidget* icon = item ? Grid().FindIcon(item->Id) : nullptr;
    if (!icon) throw std::runtime_error(Concat("no icon of ", prototype, " in the bag"));
    return Player::CenterOf(*icon->GetNode());
}

void OpenBag(Player& player) {
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);
}

void CloseBag(Player& player) {
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

/// Every shown icon lies in its own cells, none over another.
bool AtTheirFootprints(const ItemList& grid) {
    std::vector<Box2> boxes;
    for (const auto& item : grid.Shown()) {
        const ItemIconWidget* icon = grid.FindIcon(item->Id);
        if (!icon || !icon->GetNode()->IsActive()) return false;
        const Vector2 center = Player::CenterOf(*icon->GetNode());
        boxes.push_back(Box2::Around(center, {10, 10}));
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].Overlaps(boxes[b])) return false;
    return true;
}

void AnswerDropQuestions(Player& player, std::string_view button) {
    player.WaitFor(Concat("MessageBox/", Player::Label(button)));
    player.Look("drop_question");
    player.Click(Concat("MessageBox/", Player::Label(button)));
    // The first drop on a personal island asks once more.
    player.Wait(0.5);
    if (player.Find(Player::Label("아이템을 정말 버리시겠습니까?"))) player.Click("MessageBox/Ok");
}

} // namespace

JOURNEY(bag_road) {
    Road::ReachIsland(player);
    for (const char* prototype : Seeded) {
        if (FindItem(prototype)) continue;
        Connections::Frontend().Send(Messages::Cheat{Concat("it ", prototype, " 1")});
        player.WaitUntil(Concat(prototype, " in the bag"), [=] { return FindItem(prototype) != nullptr; });
    }

    player.Step("opening the bag and sorting it");
    OpenBag(player);
    player.Click("InventoryGroup/Content/Bag/Menu/Sort");
    player.Wait(0.6);
    player.WaitUntil("the items at their footprints", [] { return AtTheirFootprints(Grid()); });
    player.Look("sorted");
    // The count is the room that the items take, each by its size, as their icons' cells show: the worn clothes,
    // two cells wide, are shown and counted with the rest.
    int room = 0;
    for (const auto& item : Grid().Shown()) room += item->Size;
    const std::string count =
        std::regex_replace(player.Find("InventoryGroup/Content/Bag/Menu/Size/Text")->Get<UILabel>()->GetText(),
                           std::regex(R"(\[[^\]]*\])"), "");
    player.Expect(Grid().Shown().size() == InventorySystem::Instance()->PlayerItemList().size() &&
                      count == Concat(room, " / 200"),
                  Concat("every item shown and their room counted: ", count, " for ", room));

    player.Step("choosing two items at once");
    const Vector2 berry = IconOf("berry");
    const Vector2 coconut = IconOf("coconut");
    if (player.IsMobile()) {
        // A long press starts the choice, and the drag paints it across the next icon.
        for (int frame = 0; frame < 45; ++frame) player.Point(berry, true);
        constexpr int Steps = 12;
        for (int step = 1; step <= Steps; ++step)
            player.Point(berry + (coconut - berry) * (static_cast<float>(step) / Steps), true);
        player.Point(coconut, false);
    } else {
        // A Control-click stands for the long press; then a plain click adds to the choice.
        Input::Inject::Key(KeyCode::LeftControl, true);
        player.ClickAt(berry);
        Input::Inject::Key(KeyCode::LeftControl, false);
        player.ClickAt(coconut);
    }
    player.WaitUntil("both chosen", [] {
        return Grid().SelectedCount() == 2 && Grid().IsSelected(FindItem("berry")->Id) &&
               Grid().IsSelected(FindItem("coconut")->Id);
    });
    player.Look("two_chosen");

    player.Step("dropping them where the player stands");
    const std::set<std::string> before = HeldIds();
    player.Click("InventoryGroup/Content/Bag/Menu/Remove");
    AnswerDropQuestions(player, "버리기");
    player.WaitUntil("both gone from the bag", [] { return !FindItem("berry") && !FindItem("coconut"); });
    player.Expect(HeldIds().size() == before.size() - 2, "only the two chosen items dropped");
    player.Press(KeyCode::Escape); // Back leaves the multi-selection first.
    player.Wait(0.3);

    player.Step("dropping the leaf at a place chosen on the grid");
    player.WaitUntil("the leaf shown", [] { return FindItem("leaf") && Grid().FindIcon(FindItem("leaf")->Id); });
    player.ClickAt(IconOf("leaf"));
    player.Click("InventoryGroup/Content/Bag/Menu/Remove");
    AnswerDropQuestions(player, "장소 선택하여 버리기");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Look("drop_place");
    player.Click("BuildGridGroup/Buttons/Confirm");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.WaitUntil("the leaf gone once the player is there", [] { return !FindItem("leaf"); });

    player.Step("wearing the hat from its panel");
    OpenBag(player);
    player.ClickAt(IconOf("hat_straw"));
    player.WaitFor("InventoryGroup/Content/Info/Details");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil("the hat worn", [] { return FindItem("hat_straw")->IsEquipments; });
    const std::set<std::string> kept = HeldIds();
    player.Look("hat_worn");
    if (player.Find("InventoryGroup/Content/Bag/Grid")) CloseBag(player);

    player.Step("finding the bag the same after a return to the title");
    Road::ReturnToTitle(player);
    Road::PressStart(player);
    Road::StepAshore(player);
    player.WaitUntil("the same items", [&] { return HeldIds() == kept; });
    OpenBag(player);
    player.WaitUntil("the items at their footprints", [] { return AtTheirFootprints(Grid()); });
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    player.Expect(std::ranges::none_of(items, [](const auto& item) { return item->IsNew; }), "no new marks");
    player.Expect(FindItem("hat_straw")->IsEquipments, "the hat still worn");
    player.Expect(!FindItem("berry") && !FindItem("coconut") && !FindItem("leaf"), "the dropped items stay gone");
    player.Look("after_return");
    CloseBag(player);

    player.Step("the hat in its slot on the character screen");
    Road::ChooseFromMenu(player, "CharacterOnMenu");
    player.WaitFor("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Head");
    player.Click("CharacterInfoGroup/Content/Equip/Left/Pane/Slots/Grid/Head");
    player.WaitUntil("the hat in the head slot", [] {
        const EquipWidgetBase* page = Ref(UIManager::FindScript<CharacterInfoGroup>())->Equip();
        const Node* slot = page ? page->GetSlotTransform(EquipSystem::Slot::Head) : nullptr;
        const auto* widget = slot ? slot->Get<EquipSlotBase>() : nullptr;
        return widget && widget->Item && widget->Item->Id == FindItem("hat_straw")->Id;
    });
    player.Look("hat_in_its_slot");
    player.Click("CharacterInfoGroup/Title/Close");
    player.WaitUntilGone("CharacterInfoGroup/Content/Equip");

    player.Step("finding a blueprint by name");
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor(Player::Label("표지판"));
    player.Click("RecipeSelectorGroup/Content/Recipes/Search");
    player.Type(L10N::T::_("천막"));
    player.Press(KeyCode::Return);
    player.WaitUntilGone(Player::Label("표지판"));
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("천막")));
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Detail/", Player::Label("하룻밤 비를 피하기에 충분합니다.")));
    player.Look("blueprint_found");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
}

} // namespace Tarvish::Testing
