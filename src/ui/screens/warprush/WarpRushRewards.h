// The stone exchange tab of the warp rush: for the Alpha and the Bravo stones, each level's free and paid rewards, the
// paid track's package, the level reached with its progress, and the list of what the exchange gives.
#pragma once

#include "core/shared/Season2.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class HorizontalTabList;
class QScrollView;
class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;
class WarpRushRewardPhaseWidget;

class WarpRushRewards : public Component, public IUIInitializable, public IScreenResizeReceiver {
    COMPONENT(WarpRushRewards, Component)

public:
    using Stone = Shared::Season2::ResourceType;

    void Init() override;
    void OnChangeScreenSize() override;
    void SelectSubTab(int index);
    Stone CurrentSubTab() const { return _currentSubTab; }
    /// "알파", "브라보" or "찰리"; empty for any other.
    static std::string GetSubTabName(Stone stone);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetDirty() { _isDirty = true; }
    void SeasonSystem_SeasonUpdated();
    void Refresh();
    void FillRewards();
    void FillBottom();

    Link<HorizontalTabList> _subTabList;
    Link<QScrollView> _rewardList;
    Link<UISprite> _rewardBoxSprite;
    Link<UILabel> _levelRewardText;
    Link<UILabel> _cashRewardText;
    Link<UISprite> _cashRewardIcon;
    Link<UILabel> _notOnSaleLabel;
    Link<UISprite> _cashRewardBackground;
    Link<UISprite> _bottomBoxSprite;
    Link<UISprite> _bottomSubLevelGauge;
    Link<UISpriteLabel> _bottomDescription;
    Link<UISpriteLabel> _bottomSubDescription;
    Link<SelectableButton> _bottomDeliveryButton;
    Link<SelectableButton> _bottomRewardListButton;
    Link<Node> _bottomDeliveryButtonBackground;
    Link<UISpriteLabel> _dateLimitLabel;
    Link<SelectableButton> _cashShopLinkButton;
    Link<RectLayoutComponent> _layout;

    Stone _currentSubTab = Stone::Invalid;
    bool _isDirty = false;
};

} // namespace Tarvish
