#include "prologue/selectables/PrologueSelectableEatAndDrink.h"

#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemIcon.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "render/camera/CameraController.h"

#include <charconv>

namespace Tarvish {

DEFINE_COMPONENT(PrologueSelectableEatAndDrink, _propName, _actionList, _removeAfterInteraction);

namespace {

/// Lets the touch settle before the ring comes.
constexpr float RingDelay = 0.1f;
constexpr float CameraSeconds = 0.3f;

std::optional<int> IndexOf(const std::string& id) {
    int index = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return index;
}

} // namespace

std::string PrologueSelectableEatAndDrink::GetName() const {
    return LocalizeSystem::Get(_propName);
}

void PrologueSelectableEatAndDrink::InteractionTouched() {
    // TODO(prologue): the play-guide helper's FinishTargetIf.
    QUtility::DelayedCall(this, [this] { ShowRing(); }, RingDelay);
}

void PrologueSelectableEatAndDrink::ShowRing() {
    InteractionMenuList& menu = InteractionSystem::Instance()->MenuList();
    menu.Reset();
    for (std::size_t index = 0; index < _actionList.size(); ++index) {
        InteractionMenuData entry(InteractionData::Interaction::ClientSidePropAction);
        entry.Id = std::to_string(index);
        entry.SetName(LocalizeSystem::Get(_actionList[index].name));
        entry.SetIcon(ItemIcon{.Main = _actionList[index].icon});
        menu.Add(entry);
    }
    menu.Name = GetName();
    menu.Apply();
    if (CameraController::HasInstance()) CameraController::Instance()->Target(GetNode(), CameraSeconds);
}

bool PrologueSelectableEatAndDrink::MenuClicked(Node*, const InteractionMenuData& entry) {
    const std::optional<int> index = IndexOf(entry.Id);
    if (!index || *index < 0 || *index >= static_cast<int>(_actionList.size())) return false;
    const Action& action = _actionList[*index];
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

void PrologueSelectableEatAndDrink::Finished(bool& done, const char* todo, const char* effect, const char* nextGuide,
                                             bool other) {
    OnPlayMotionFinished();
    if (done) return;
    PrologueToDoListSystem::Instance()->SetCompleted(todo, true);
    if (PrologueManager::HasInstance()) PrologueManager::Instance()->RemoveStatusEffect(effect);
    done = true;
    if (other) return EatAndDrinkCompleted();
    PrologueGuideSystem::Instance()->SetNextGuide(nextGuide);
}

void PrologueSelectableEatAndDrink::EatAndDrinkCompleted() {
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::RequestFromClerk);
    InteractionSystem& interaction = *InteractionSystem::Instance();
    if (const InteractionObject* target = interaction.Target())
        if (auto* prop = target->GetTargetComponent<PrologueSelectableEatAndDrink>()) prop->SelectionsEnded();
    interaction.SetInteractionTarget(std::nullopt);
    // TODO(prologue): hide the prologue's interaction buttons.
}

void PrologueSelectableEatAndDrink::SelectionsEnded() {
    if (_removeAfterInteraction) GetNode()->Destroy();
}

} // namespace Tarvish
