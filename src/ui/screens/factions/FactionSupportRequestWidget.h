// One support offer: its name and uses left, the rewards it gives for certain and those it may give, the item the
// exchange takes, how long a request takes, and the button that sends it.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/clan/SupportRequests.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {
class QScrollView;
class SelectableButton;
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

/// One reward of an offer.
class FactionSupportRequestRewardWidget : public ItemIconWidget {
    COMPONENT(FactionSupportRequestRewardWidget, ItemIconWidget)

public:
    void Set(const Messages::ItemSupportReward& reward);
    using ItemIconWidget::Set;
};

/// A titled row of reward icons.
class FactionSupportRequestRewardListWidget : public Component {
    COMPONENT(FactionSupportRequestRewardListWidget, Component)

public:
    static constexpr int MaxIconSize = 80;
    static constexpr int TitleRoom = 40;

    void Set(const std::string& title, const Messages::SupportRewards& rewards, int friendshipPointReward);
    void UpdateLayout();
    int IconCount() const;

protected:
    void OnDisable() override;

private:
    Link<UILabel> _titleLabel;
    Link<UIWidget> _rewardsContainer;
    Link<QScrollView> _scroll;
    bool _resetFlag = false;
};

class FactionSupportRequestWidget : public Component {
    COMPONENT(FactionSupportRequestWidget, Component)

public:
    static constexpr float MessageSeconds = 3;

    void Set(const Messages::SupportRequest& request);
    void SetEmpty();
    void UpdateLayout(int width, int height);
    /// The request button, while it is enabled.
    Node* GetButtonTransformIfRequestAvailable();
    const Messages::SupportRequest& Request() const { return _supportRequest; }

    /// Why a request cannot be sent now.
    static std::string RefusalText(const Messages::SupportRequest& request, double availableAt, double listEndsAt,
                                   double now);

private:
    void Init();
    void OnRequestClicked();

    Link<UIWidget> _infoContainer;
    Link<UIWidget> _emptyContainer;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _requiredItemWidget;
    Link<UILabel> _requiredItemLabel;
    Link<ItemIconWidget> _requiredItemIcon;
    Link<UIWidget> _timerWidget;
    Link<UILabel> _timerLabel;
    Link<SelectableButton> _requestButton;
    Link<FactionSupportRequestRewardListWidget> _rewardsWidget;
    Link<FactionSupportRequestRewardListWidget> _randomRewardsWidget;
    Messages::SupportRequest _supportRequest;
    bool _isInit = false;
};

} // namespace Tarvish::UI
