// Taming in a fight, against the online world: a small animal that the learned skill makes tameable is refused while
// it is strong, lights the taming slot once a punch has weakened it and is then tamed, its reins given and the wild
// animal gone; a bigger one names the skill it needs.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/TameableHelper.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/skills/SkillTree.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/screens/combat/BattleActionButtonContainer.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using State = BattleActionButton::ButtonState;

constexpr auto Tuftling = "tuftling-1";
constexpr auto Mossback = "mossback-1";

CombatGroup& Screen() {
    return *UIManager::FindScript<CombatGroup>();
}

BattleActionButton& TameSlot() {
    return *Screen().ActionButtons().Container().TameButton();
}

/// The middle of the animal's collider on the screen, where a player taps it.
Vector2 OnScreen(const AnimalBehavior& animal) {
    const BoxCollider* box = animal.GetNode()->GetInChildren<BoxCollider>();
    const Vector3 centre = box ? box->GetNode()->ToWorld(box->Center) : animal.CurrentPosition();
    return Vector2(MainCamera::WorldToScreenPos(centre));
}

/// Fights the animal as a player does: the battle view, then a tap on the animal makes it the combat target, which the
/// server grants as the player's choice for the selection'th time.
void Target(Player& player, const Online::OnlineWorld& world, const std::string& id, long selection) {
    Screen().SetBattleView(CombatGroup::BattleViewMode::Battle);
    player.Wait(0.5);
    const Vector2 onScreen = OnScreen(*AnimalManager::Instance()->GetAnimal(id));
    // An upright phone sees a narrow strip of the island: a foe beyond its edges is not there to be tapped.
    player.Expect(onScreen.x > 0 && onScreen.x < Screen::Width() && onScreen.y > 0 && onScreen.y < Screen::Height(),
                  Concat("the ", id, " on the screen, not at ", onScreen.x, ", ", onScreen.y));
    const Node* over = EventCamera::Raycast(onScreen);
    player.Expect(over == nullptr, Concat("nothing of the interface over the animal, not ", over ? over->Path() : ""));
    player.ClickAt(onScreen);
    player.WaitUntil(Concat("the ", id, " to be the target"), [id] {
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->GetEntityId() == id;
    });
    Road::ExpectNotRefused(player, world, "SelectBattleTarget", selection);
}

} // namespace

JOURNEY(taming) {
    Online::OnlineWorld world(Online::Fixture::Named("taming"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the two animals that the world holds, one that the skill lets the player tame");
    player.WaitUntil(
        "both animals",
        [] { return AnimalManager::Instance()->GetAnimal(Tuftling) && AnimalManager::Instance()->GetAnimal(Mossback); },
        10);
    player.WaitUntil("the skill's answer", [] { return TameableHelper::Instance().IsTameableType(2003); }, 10);
    player.Wait(1);

    player.Step("a strong animal is not yet to be caught");
    Target(player, world, Tuftling, 1);
    player.WaitUntil("the taming slot locked", [] { return TameSlot().State == State::Locked; });
    player.Expect(BattleActionButtons::GetTamingFailReason(CombatSystem::Instance()->GetTarget().Value()) ==
                      L10N::T::_("동물의 체력이 낮아야 포획 가능합니다."),
                  Concat("a strong animal's reason, not ",
                         BattleActionButtons::GetTamingFailReason(CombatSystem::Instance()->GetTarget().Value())));
    player.ClickAt(Player::CenterOf(*TameSlot().GetNode()));
    Road::AwaitWholeMessage(player, L10N::T::_("동물의 체력이 낮아야 포획 가능합니다."));
    player.Look("taming_too_strong");
    // Held, the slot tells what taming asks for, until it is let go.
    const auto help = [] {
        auto* tooltip = UIManager::Popup()->FindMadeTooltip<ActionTooltipBase>();
        return tooltip && tooltip->IsVisible() ? tooltip : nullptr;
    };
    const Vector2 slot = Player::CenterOf(*TameSlot().GetNode());
    player.Point(slot, true);
    player.WaitUntil("the taming help", [&] { return help() != nullptr; });
    player.Expect(help()->Title().KeyText() == L10N::T::_("포획") &&
                      help()->Description().GetText() ==
                          L10N::T::_("동물 포획은 포획용 아이템이 필요하며, 동물 체력이 일정 이하일 때 사용할 수 "
                                     "있습니다."),
                  "the help's title and what taming asks for");
    player.Wait(0.3);
    player.Look("taming_help");
    player.Point(slot, false);
    player.WaitUntil("the help gone once let go", [&] { return help() == nullptr; });

    player.Step("a bigger animal names the skill it needs");
    Target(player, world, Mossback, 2);
    player.WaitUntil("the taming slot sealed", [] { return TameSlot().State == State::Sealed; });
    const auto* needed = TameableHelper::Instance().RequiredForTaming(2001);
    player.Expect(needed != nullptr, "a skill level that unlocks the mossback");
    // A refusal takes the box of the one before it, and only what is left of its time: the first is let go first.
    player.WaitUntil("the earlier refusal gone",
                     [] { return !Road::Announces(L10N::T::_("동물의 체력이 낮아야 포획 가능합니다.")); });
    player.ClickAt(Player::CenterOf(*TameSlot().GetNode()));
    Road::AwaitWholeMessage(player, L10N::T::_("<em>{0}</em> 스킬이 필요합니다.", needed->Name));
    player.Look("taming_needs_skill");
    player.Step("weakened by a punch, it can be caught, the snare tapped as a punch lands");
    // Fighting by itself, as it does at first, the player goes on punching: a tap on the snare while a punch is
    // under way is thrown once that punch has ended, before the next.
    player.Expect(Screen().ActionButtons().AutoBattle(), "auto battle on, as at first");
    Target(player, world, Tuftling, 3);
    player.ClickAt(Player::CenterOf(*Screen().ActionButtons().Container().GetActionButton(1)->GetNode()));
    player.WaitUntil(
        "the animal weakened", [] { return AnimalManager::Instance()->GetAnimal(Tuftling)->Life.Get() < 25; }, 20);
    player.WaitUntil("the taming slot lit", [] { return TameSlot().State == State::Emphasis; }, 10);
    player.Look("taming_ready");
    const auto punching = [] {
        const auto& using_ = CombatSystem::Instance()->UsingAction();
        return using_.HasValue() && using_.GetState() == Logic::Combat::UsingAction::State::Using;
    };
    player.WaitUntil("the next punch under way", punching, 10);
    player.ClickAt(Player::CenterOf(*TameSlot().GetNode()));
    player.Expect(punching(), "the snare tapped while the punch lands");
    Road::AwaitWholeMessage(player, L10N::T::_("포획 성공!"));
    player.Expect(world.TimesGranted("UseTamingAction") == 1, "one taming");
    player.Look("taming_caught");

    player.Step("caught, it is the player's: its reins in the bag, and no longer a foe or the target");
    player.WaitUntil("the reins in the bag", [] { return InventorySystem::Instance()->FindItem("reins-tuftling-1"); });
    player.WaitUntil("the battle over", [] {
        return !CombatSystem::Instance()->CombatMode() && Screen().BattleView == CombatGroup::BattleViewMode::Normal;
    });
    player.WaitUntil(
        "the wild animal gone from the island", [] { return !AnimalManager::Instance()->GetAnimal(Tuftling); }, 10);
    player.Wait(1.2);
    const auto& target = CombatSystem::Instance()->GetTarget().Value();
    player.Expect(!IsPresent(target) || target->GetEntityId() != Tuftling, "the caught animal no longer the target");
    player.Expect(!CombatSystem::Instance()->DamageableEntities().Find(Tuftling), "the caught animal no longer a foe");
    player.Expect(Screen().TargetWidget().Target() == nullptr || !Screen().TargetWidget().GetNode()->IsActive(),
                  "no target shown");
    player.Look("taming_after");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
