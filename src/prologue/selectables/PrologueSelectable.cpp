/*
 * Carries a prop from touch to story step: InteractionTouched opens the menu after a short delay,
 * ShowEntries fills it, and MenuClicked turns the chosen entry back into an action. The action's
 * motion starts at once and its command follows after a delay. Each path gives the player back
 * through OnPlayMotionFinished, and the two story commands may then destroy the prop.
 */
#include "prologue/selectables/PrologueSelectable.h"
#include "prologue/PrologueManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"

#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemIcon.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "render/camera/CameraController.h"

#include <charconv>

namespace Tarvish {

DEFINE_COMPONENT(PrologueSelectable, _propName, _actionList, _removeAfterInteraction);

namespace {

constexpr float CameraSeconds = 0.3f;

} // namespace

// The whole id must be a number within the list. With 3 actions "2" gives 2, while "3", "-1", "2x"
// and an empty id give nothing.
std::optional<int> PrologueSelectable::ActionIndex(const std::string& id, std::size_t actions) {
    int index = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    if (index < 0 || index >= static_cast<int>(actions)) return std::nullopt;
    return index;
}

void PrologueSelectable::ShowEntries(SelectableObject& prop,
                                     const std::vector<std::pair<std::string, std::string>>& entries) {
    InteractionMenuList& menu = InteractionSystem::Instance()->MenuList();
    menu.Reset();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        InteractionMenuData entry(InteractionData::Interaction::ClientSidePropAction);
        // ActionIndex reads this id back, so the entries must keep the order of the action list.
        entry.Id = std::to_string(index);
        entry.SetName(LocalizeSystem::Get(entries[index].first));
        entry.SetIcon(ItemIcon{.Main = entries[index].second});
        menu.Add(entry);
    }
    menu.Name = prop.GetName();
    menu.Apply();
    if (CameraController::HasInstance()) CameraController::Instance()->Target(prop.GetNode(), CameraSeconds);
}

std::string PrologueSelectable::GetName() const {
    return LocalizeSystem::Get(_propName);
}

void PrologueSelectable::InteractionTouched() {
    if (auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>()) helper->FinishTargetIf();
    QUtility::DelayedCall(this, [this] { ShowActions(*this, _actionList); }, RingDelay);
}

bool PrologueSelectable::MenuClicked(Node*, const InteractionMenuData& entry) {
    const std::optional<int> index = ActionIndex(entry.Id, _actionList.size());
    // False tells the caller that the entry is none of this prop's actions.
    if (!index) return false;
    const Action& action = _actionList[*index];
    PlayMotion(action.motion, action.motionDuration);
    switch (action.command) {
    case Action::Command::DoFindDropItem:
        // The delay counts from the choice, not from the end of the motion.
        QUtility::DelayedCall(this, [this] { DoFindDropItem(); }, action.commandDelay);
        break;
    case Action::Command::DoGetAxe:
        QUtility::DelayedCall(
            this,
            [this] {
                // Comes first, because completing the motion may destroy this prop.
                PrologueManager::Instance()->DoGetAxe();
                InteractMotionCompleted();
            },
            action.commandDelay);
        break;
    default:
        // Nothing else ends such a motion, so its end gives the player back.
        QUtility::DelayedCall(this, [] { OnPlayMotionFinished(); }, action.motionDuration);
        break;
    }
    return true;
}

void PrologueSelectable::DoFindDropItem() {
    // May destroy the node, so the lines after it use only singletons and statics, no members.
    InteractMotionCompleted();
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::LostAndFoundSuccess);
    PrologueInteractionButtonGroupBase::HideInteractionButton();
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

void PrologueSelectable::InteractMotionCompleted() {
    OnPlayMotionFinished();
    // The ring lets go of its target once an entry is chosen, so the prop that was used is the last one.
    if (GetNode()->IsActive()) SelectionsEnded();
}

void PrologueSelectable::SelectionsEnded() {
    // Without the flag the prop stays and can be used again.
    if (_removeAfterInteraction) GetNode()->Destroy();
}

} // namespace Tarvish
