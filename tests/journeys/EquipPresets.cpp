// The quick slots of the play screen against the online test world: the column unfolds one button per preset, a
// touch wears the second preset, and the locked third refuses with a notice.
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/menu/MenuType.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/equipment/EquipQuickSlotWidget.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

using Shared::Item::EquipSlotType;

EquipQuickSlotWidget& QuickSlots() {
    return *Ref(Scene::Find<EquipQuickSlotWidget>());
}

Vector2 SlotAt(int index) {
    return Player::CenterOf(*QuickSlots().Slot(index)->GetNode());
}

/// The words of the hint that a resting pointer has brought up, or nothing.
std::string ShownHint() {
    const auto* hint = UIManager::Popup()->FindTooltip<ButtonInfoTooltip>();
    if (!hint || hint->State() != TooltipBase::VisibleState::Show) return {};
    std::string words;
    for (const UILabel* label : hint->GetNode()->GetAllInChildren<UILabel>()) words += label->GetText();
    return words;
}

/// On the PC each button of the column names what it does while the pointer rests on it, as the row's others do.
void RestOn(Player& player, Vector2 button, const std::string& expected) {
    // From off the buttons: a click puts a button's hint away until the pointer leaves it.
    player.Point({640, 200}, false);
    player.Point(button, false);
    player.WaitUntil(Concat("the hint \"", expected, "\""), [&] { return Strings::Contains(ShownHint(), expected); });
}

} // namespace

JOURNEY(equip_presets) {
    Online::OnlineWorld world(Online::Fixture::Named("equip_presets"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("unfolding the quick slots");
    player.WaitUntil("a button for each of the three presets", [] { return QuickSlots().SlotCount() == 3; });
    player.Click("Quick/Toggle");
    player.WaitFor("Quick/Column/Config");
    player.Wait(0.3);
    player.Expect(QuickSlots().Slot(0)->IsSelected(), "the first preset marked as worn");
    player.Expect(QuickSlots().Slot(2)->IsDisabled(), "the third preset locked");
    player.Look("quick_slots");
    if (!player.IsMobile()) {
        player.Step("resting on the buttons names what they do");
        RestOn(player, Player::CenterOf(player.WaitFor("Quick/Toggle")), L10N::T::_("장비 세트 펼치기/접기"));
        RestOn(player, SlotAt(0), L10N::T::_("장비 세트 {0} 착용 중", 1));
        RestOn(player, SlotAt(1), L10N::T::_("장비 세트 {0} 입기", 2));
        player.Look("quick_slot_hint");
        RestOn(player, SlotAt(2), L10N::T::_("잠긴 장비 슬롯입니다."));
        RestOn(player, Player::CenterOf(player.WaitFor("Quick/Column/Config")), L10N::T::GetName(MenuType::Character));
        player.Point({640, 200}, false);
        player.WaitUntil("the hint to go", [] { return ShownHint().empty(); });
    }

    player.Step("wearing the second preset");
    player.ClickAt(SlotAt(1));
    player.WaitUntil("the second preset worn",
                     [] { return EquipSystem::Instance()->CurrentEquipPreset == EquipSlotType::Slot2; });
    player.WaitUntil("its button marked", [] { return QuickSlots().Slot(1)->IsSelected(); });
    player.Expect(!QuickSlots().Slot(0)->IsSelected(), "the first preset no longer marked");
    player.Look("second_worn");

    player.Step("the locked preset refuses");
    player.ClickAt(SlotAt(2));
    player.WaitFor(Player::Label("슬롯이 잠겨 있습니다."));
    player.Expect(EquipSystem::Instance()->CurrentEquipPreset == EquipSlotType::Slot2, "the worn preset unchanged");
    player.Look("locked_refused");

    player.Step("folding the column");
    player.Click("Quick/Toggle");
    player.WaitUntilGone("Quick/Column/Config");

    if (!player.IsMobile()) {
        // The column unfolds up over where the chat window opens: the window's input stays in sight.
        player.Step("opening the chat with the column unfolded");
        player.Click("Quick/Toggle");
        player.WaitFor("Quick/Column/Config");
        player.Press(KeyCode::Return);
        player.WaitUntilGone("Quick/Column/Config");
        player.Wait(0.3);
        player.Look("chat_and_the_folded_column");
        player.Press(KeyCode::Escape);
    }
}

} // namespace Tarvish::Testing
