/*
 * Runs the coin screen of a punching machine, from the ring's touch to the end of the punch. The
 * interaction handler stores the touched machine in _target and opens the screen. The challenge
 * button then closes it, uses the battle action of the punch slot on that machine, and leaves
 * battle once the action's length has passed. _target is shared by these steps and is cleared when
 * the screen has closed, so it must be read before closing.
 */
#include "ui/screens/minigames/PunchingGameGroup.h"

#include "actors/structures/Artifact.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/combat/ArtifactDamageableEntity.h"
#include "logic/combat/BattleAction.h"
#include "logic/combat/CombatSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/ScreenHooks.h"

namespace Tarvish {

DEFINE_COMPONENT(PunchingGameGroup, _challengeButton, _cancelButton, _priceLabel, _insertCoinAudio, _startGameAudio,
                 _gameMoney);

namespace {

using Interaction = Shared::System::Interaction;
using Shared::Economy::Currency;

/// The slot whose action lands the punch.
constexpr int PunchSlot = 1;

// An unset sound is skipped, so a screen without one of its sounds still works.
void PlayAtListener(const SoundEventType& sound) {
    if (!std::string_view(sound).empty()) SoundManager::PlayEvent(sound, SoundPosition{});
}

// The machine's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("PunchingGameGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(Interaction::OnePunch,
                                                         ScreenHooks::ToScreen(owner, &PunchingGameGroup::OnOnePunch));
});

} // namespace

void PunchingGameGroup::OnStart() {
    UIBase::OnStart();
    _challengeButton->Clicked.Add(this, &PunchingGameGroup::ChallengeButtonClicked);
    _cancelButton->Clicked.Add(this, &PunchingGameGroup::CancelButton_Clicked);
    _challengeButton->SetText(CurrencyText::ToCurrencyButtonText(L10N::T::_("도전"), _gameMoney, Currency::TStone));
    _priceLabel->SetText(
        L10N::T::Format(L10N::T::_("한 번 치는 데 {0}"), CurrencyText::CurrencyFormat(_gameMoney, Currency::TStone)));
    OnOpenSucceed.Add(this, [this] { PlayAtListener(_insertCoinAudio); });
    // This also runs for the close that the challenge button itself starts, not just for a cancel.
    OnCloseSucceed.Add(this, [this] { _target = nullptr; });
    for (const SoundEventType* sound : {&_insertCoinAudio, &_startGameAudio})
        if (!std::string_view(*sound).empty()) SoundManager::PrepareEvent(*sound);
    SetChildrenActive(false);
}

void PunchingGameGroup::OnOnePunch(InteractionObject* target) {
    if (!target) return;
    // Set before Open, so the challenge button can't be pressed on an open screen that still lacks
    // its machine.
    _target = target->GetTargetComponent<Artifact>();
    Open();
}

void PunchingGameGroup::CancelButton_Clicked() {
    Close();
}

void PunchingGameGroup::ChallengeButtonClicked() {
    // Taken into a local first: the Close below can clear _target, and the punch still needs the
    // machine after that.
    Artifact* machine = _target.Get();
    if (!machine) {
        Close();
        return;
    }
    // The server turns a punch down without the stones; only the start sound waits for them.
    if (WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::TStone) >= _gameMoney)
        PlayAtListener(_startGameAudio);
    Close();

    CombatSystem& combat = *CombatSystem::Instance();
    const auto& slots = combat.ActionSlots();
    // The slot is an index, so at least two slots are needed: with one slot, 1 <= 1 holds and no
    // punch is made. A slot can also be there but empty.
    if (slots.size() <= PunchSlot || !slots[PunchSlot]) return;
    const Logic::Combat::BattleAction& punch = *slots[PunchSlot];
    combat.UseBattleAction(punch.Data.Id, std::make_shared<ArtifactDamageableEntity>(*machine), false);
    // The wait is the punch action's own length, so battle isn't left in the middle of the swing.
    QUtility::DelayedCall(this, &PunchingGameGroup::ExitPunchingBattle, punch.Data.Meta.ActionLength);
}

void PunchingGameGroup::ExitPunchingBattle() {
    // The player may have left battle during the delay, so the state is asked again here.
    if (CombatSystem::IsInCombat()) CombatSystem::ExitBattle();
}

} // namespace Tarvish
