// The reward side of the representative-power popup: the ladder of the chosen ability, or a page saying it has none.
#pragma once

#include "core/shared/Ability.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {
class UILabel;
}

namespace Tarvish::UI::Popup {

class RepresentTypeRewardList;

class RepresentTypeRewards : public Component {
    COMPONENT(RepresentTypeRewards, Component)

public:
    void Set(Shared::Ability::Derived ability);
    void FocusReward(std::optional<std::string> id);

private:
    void OnEnable() override;
    void OnDisable() override;

    Link<RepresentTypeRewardList> _rewardList;
    Link<Node> _emptyPage;
    Link<UILabel> _emptyLabel;
    std::optional<Shared::Ability::Derived> _derived;
};

} // namespace Tarvish::UI::Popup
