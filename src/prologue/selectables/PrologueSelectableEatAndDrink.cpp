/*
 * Opens a ring of actions on touch, plays the motion of the chosen one and carries out its command
 * after a delay. Control passes from InteractionTouched through the ring to MenuClicked, which
 * schedules EatCompleted or DrinkCompleted, and both end in Finished. The two completion flags
 * live in this component, and whichever of them is set second moves the guide on and lets the prop
 * go.
 */
#include "prologue/selectables/PrologueSelectableEatAndDrink.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"

#include "prologue/selectables/PrologueSelectable.h"

#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueSelectableEatAndDrink, _propName, _actionList, _removeAfterInteraction);

std::string PrologueSelectableEatAndDrink::GetName() const {
    return LocalizeSystem::Get(_propName);
}

void PrologueSelectableEatAndDrink::InteractionTouched() {
    if (auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>()) helper->FinishTargetIf();
    QUtility::DelayedCall(
        this, [this] { PrologueSelectable::ShowActions(*this, _actionList); }, PrologueSelectable::RingDelay);
}

// When ActionIndex yields no index for the entry's id, it returns false before a motion is played
// or a call is scheduled.
bool PrologueSelectableEatAndDrink::MenuClicked(Node*, const InteractionMenuData& entry) {
    const std::optional<int> index = PrologueSelectable::ActionIndex(entry.Id, _actionList.size());
    if (!index) return false;
    const Action& action = _actionList[*index];
    // The motion and the command are both counted from the click: with a motionDuration of 3 and a
    // commandDelay of 2, the completion runs at 2 and calls OnPlayMotionFinished there.
    PlayMotion(action.motion, action.motionDuration);
    switch (action.command) {
    case Action::Command::EatCompleted:
        QUtility::DelayedCall(this, [this] { EatCompleted(); }, action.commandDelay);
        break;
    case Action::Command::DrinkCompleted:
        QUtility::DelayedCall(this, [this] { DrinkCompleted(); }, action.commandDelay);
        break;
    default:
        // Nothing else ends such a motion, so its end gives the player back.
        QUtility::DelayedCall(this, [] { OnPlayMotionFinished(); }, action.motionDuration);
        break;
    }
    return true;
}

void PrologueSelectableEatAndDrink::EatCompleted() {
    Finished(_eatCompleted, "eat", "hungry", "RequireDrink", _drinkCompleted);
}

void PrologueSelectableEatAndDrink::DrinkCompleted() {
    Finished(_drinkCompleted, "drink", "thirst", "RequireFood", _eatCompleted);
}

// The flag done is a reference to the caller's member, while other is a copy of its counterpart.
// Eating first finds other false and sets the guide to "RequireDrink"; drinking afterwards finds
// it true and goes on to EatAndDrinkCompleted.
void PrologueSelectableEatAndDrink::Finished(bool& done, const char* todo, const char* effect, const char* nextGuide,
                                             bool other) {
    // This comes before the check of done, so a repeated meal still ends its motion though the
    // list and the guide stay as they are.
    OnPlayMotionFinished();
    if (done) return;
    PrologueToDoListSystem::Instance()->SetCompleted(todo, true);
    if (PrologueManager::HasInstance()) PrologueManager::Instance()->RemoveStatusEffect(effect);
    // Set before the hand-over, because EatAndDrinkCompleted may destroy this very node through
    // SelectionsEnded.
    done = true;
    if (other) return EatAndDrinkCompleted();
    PrologueGuideSystem::Instance()->SetNextGuide(nextGuide);
}

void PrologueSelectableEatAndDrink::EatAndDrinkCompleted() {
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::RequestFromClerk);
    InteractionSystem& interaction = *InteractionSystem::Instance();
    // The ring let go of the meal when the last of the two was chosen; the system still knows what it was.
    if (const auto& last = interaction.LastInteractionTarget)
        if (auto* prop = last->GetTargetComponent<PrologueSelectableEatAndDrink>()) prop->SelectionsEnded();
    // Cleared only after the last target has been read and its prop told that the selections are
    // over.
    interaction.SetInteractionTarget(std::nullopt);
    PrologueInteractionButtonGroupBase::HideInteractionButton();
}

void PrologueSelectableEatAndDrink::SelectionsEnded() {
    if (_removeAfterInteraction) GetNode()->Destroy();
}

} // namespace Tarvish
