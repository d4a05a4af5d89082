// A support level not reached yet: which friendship opens it, and a preview of every reward of its offers.
#pragma once

#include "core/shared/Faction.h"
#include "engine/scene/Component.h"
#include "net/messages/clan/SupportRequests.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class FactionSupportRequestRewardWidget;

class FactionSupportRequestLockWidget : public Component {
    COMPONENT(FactionSupportRequestLockWidget, Component)

public:
    static constexpr int IconGap = 10;
    static constexpr int LabelInset = 50;
    static constexpr int LabelDistance = 40;
    static constexpr int ContainerPadding = 40;

    void Set(Shared::Faction::FactionType type, int level, const std::vector<Messages::SupportRequest>& requests);

    /// Where each preview icon sits: rows as full as the width allows, each centred.
    static std::vector<Vector2> GridPositions(int count, float width, Vector2 iconSize, int& rows);

private:
    Link<UILabel> _mainLabel;
    Link<UILabel> _subLabel;
    Link<UIWidget> _rewardsContainer;
    ListObjectPool<FactionSupportRequestRewardWidget> _rewardList;
};

} // namespace Tarvish::UI
