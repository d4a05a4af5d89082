// The HUD's bar of actions that need no target, as where the player stands offers them: drinking, washing, looking
// around, the stairs of a building, a dash. ContextActionGroup on touch screens, ContextActionGroup_PC with the mouse.
#pragma once

#include "core/values/Observable.h"
#include "logic/interaction/InteractionMenuData.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/playguide/ToDoColumnClearance.h"

#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct PetActiveSkillCanceled;
struct PetActiveSkillUsed;
} // namespace Messages

class ActionTooltipBase;
class Artifact;
class ContextActionButtonsBase;
class ContextActionButtonBase;
class PlayerBehavior;
class VehicleBase;

class ContextActionGroupBase : public UIBase {
    COMPONENT(ContextActionGroupBase, UIBase)

public:
    static constexpr float TouchLockSeconds = 0.5f;
    static constexpr float ShowFadeSeconds = 0.3f;
    /// How far above its button an action's tooltip stands.
    static constexpr float ActionTooltipLift = 64;

    /// While at least one action is offered.
    Observable<bool> IsShow{false};

    void RefreshActionList();
    /// Shows these actions, whatever the interaction system would offer.
    void ShowActions(const std::vector<InteractionMenuData>& actions);
    /// The button of that action, or null; `index` is -1 then.
    Node* GetActionTransform(InteractionData::Interaction code, int& index) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// Above the button, where the pointer rests on it.
    virtual void PlaceTooltip(ActionTooltipBase& tooltip, ContextActionButtonBase& button);

    Link<ContextActionButtonsBase> _actionButtons;

private:
    void OnClickMenuButton(const InteractionMenuData& menu);
    /// While a button is hovered, or held on the phone, its action's description shows over it.
    void RefreshSearchWarpholeCooltime(double searchedAt);
    void OnPetActiveSkillUsed(const Messages::PetActiveSkillUsed& used);
    void OnPetActiveSkillCanceled(const Messages::PetActiveSkillCanceled& canceled);
    void ShowActionTooltip(ContextActionButtonBase& button, bool on);
    /// Hides the tooltip of a button that no longer offers the action it was shown for.
    void HideStrandedTooltip();
    /// Follows the local player, whom a reconnect replaces.
    void WatchPlayer(PlayerBehavior* player);
    /// And the vehicle that it rides or holds, whose offer changes with its state.
    void WatchVehicle();
    /// A structure put up or taken away under a player who stands still changes what the ground offers.
    void OnArtifactAddedOrRemoved(Artifact* artifact);

    std::vector<InteractionMenuData> _actionList;
    /// The action whose tooltip was shown last.
    InteractionMenuData _tooltipMenu;
    double _touchLockTime = 0;
    Ref<PlayerBehavior> _watched;
    Ref<VehicleBase> _watchedVehicle;
    /// The list is read again after that frame, once the structure has settled on its tiles or left them.
    std::optional<int> _refreshDueAfter;
};

/// The phone's bar, which moves left out of the way of the to-do column at the screen's right edge.
class ContextActionGroup : public ContextActionGroupBase {
    COMPONENT(ContextActionGroup, ContextActionGroupBase)

protected:
    void OnStart() override;
    void OnScreenResized() override;
    /// Beside the held button, clear of the finger: above it upright, and on its inner side lying.
    void PlaceTooltip(ActionTooltipBase& tooltip, ContextActionButtonBase& button) override;

private:
    ToDoColumnClearance _besideColumn;
};

class ContextActionGroup_PC : public ContextActionGroupBase {
    COMPONENT(ContextActionGroup_PC, ContextActionGroupBase)
};

} // namespace Tarvish
