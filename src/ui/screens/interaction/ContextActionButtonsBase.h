// The row of context action buttons: a button a slot, and the cool-downs of the actions by action and argument.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/interaction/InteractionMenuData.h"

#include <vector>

namespace Tarvish {

class ContextActionButtonBase;

class ContextActionButtonsBase : public Component {
    COMPONENT(ContextActionButtonsBase, Component)

public:
    using Interaction = InteractionData::Interaction;

    struct CooltimeStruct {
        Interaction Key = Interaction::None;
        std::string Argument;
        /// Server seconds.
        double Since = 0;
        double Until = 0;
    };

    Event<const InteractionMenuData&> MenuClicked;
    Event<ContextActionButtonBase&, bool> MenuPressed;
    Event<ContextActionButtonBase&, bool> MenuHovered;

    /// One button a slot; the rest get none.
    virtual void SetActions(const std::vector<InteractionMenuData>& actions);
    void SetActionCooltime(Interaction key, const std::string& argument, double since, double until);
    void ClearActionCooltime(Interaction key, const std::string& argument) { SetActionCooltime(key, argument, 0, 0); }
    ContextActionButtonBase* GetActionButton(Interaction key) const;
    int GetActionButtonIndex(Interaction key) const;
    const std::vector<Ref<ContextActionButtonBase>>& Buttons() const { return _actionButtons; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void Init();

    std::vector<Vector3> _actionSlotPositions;
    Link<ContextActionButtonBase> _actionButtonBase;
    std::vector<Ref<ContextActionButtonBase>> _actionButtons;

private:
    /// Drops what has run out first; -1 for none.
    int ActionCooltimeIndexOf(Interaction key, const std::string& argument);

    std::vector<CooltimeStruct> _cooltimes;
    bool _isInit = false;
};

/// The touch row: it also offers a dash while the player can make one.
class ContextActionButtons : public ContextActionButtonsBase {
    COMPONENT(ContextActionButtons, ContextActionButtonsBase)

protected:
    void OnStart() override;
};

/// The PC row: the keys of the commands ContextAction0 to ContextAction7 press its buttons.
class ContextActionButtons_PC : public ContextActionButtonsBase {
    COMPONENT(ContextActionButtons_PC, ContextActionButtonsBase)

public:
    static constexpr int MaxActionCount = 8;

    void SetActions(const std::vector<InteractionMenuData>& actions) override;

private:
    void CentreShown(int shown);
    void OnDoContextAction(const struct InputCommandMessage& message);
};

} // namespace Tarvish
