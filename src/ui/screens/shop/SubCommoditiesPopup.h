// The steps of a quest purchase as a ladder: each step with its rewards and a receive button, of which only the first
// acceptable one is enabled. It follows the shop's table of acceptable steps while it shows.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Yaml {
struct ContentDescription;
}

namespace Logic::Shop {
class Commodity;
class Purchase;
} // namespace Logic::Shop

class ItemIconTex;
class LevelGaugeController;
class QScrollView;
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;

/// The rewards of a step, in a grid of icons with their texts and lines between them.
class SubCommodityRewards : public Component {
    COMPONENT(SubCommodityRewards, Component)

public:
    /// Space kept under the grid, in the widget's height.
    static constexpr int BottomSpace = 34;

    void Set(const std::vector<Yaml::ContentDescription>& descriptions);
    static void SetItem(Node& node, const Yaml::ContentDescription& description);

private:
    void Init();

    Link<Node> _rewardBase;
    Link<UISprite> _gridSprite;
    ListObjectPool<> _rewardObjects;
    ListObjectPool<UISprite> _gridSprites;
    bool _isInit = false;
};

/// One step of the ladder.
class SubCommodityItem : public Component {
    COMPONENT(SubCommodityItem, Component)

public:
    Event<const std::string&> Received;

    void Set(const Logic::Shop::Commodity& sub);
    void SetAccepted();
    void SetFirstAcceptable();
    void SetAcceptable();
    void SetNonAcceptable();
    /// The stretch of gauge above this step's check, joining it to the step before; 0 for the first.
    void SetGaugeHeight(float height);

private:
    void Init();
    void SetLook(bool buttonShown, bool enabled, bool emphasis, bool background);

    Link<UILabel> _nameLabel;
    Link<SubCommodityRewards> _rewards;
    Link<SelectableButton> _receiveButton;
    Link<UILabel> _receivedLabel;
    Link<UISprite> _background;
    Link<LevelGaugeController> _levelGaugeController;
    std::string _id;
    bool _isInit = false;
};

class SubCommoditiesPopup : public TooltipBase {
    COMPONENT(SubCommoditiesPopup, TooltipBase)

public:
    void Set(Logic::Shop::Purchase& purchase);
    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnSubCommodityReceive(const std::string& subId);

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _subTitleLabel;
    Link<ItemIconTex> _iconTexture;
    Link<QScrollView> _subCommodityList;
    std::string _purchaseId;
    std::shared_ptr<Logic::Shop::Purchase> _purchase;
    std::string _commodityId;
    bool _reset = true;
};

} // namespace Tarvish
