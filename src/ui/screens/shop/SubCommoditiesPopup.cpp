/*
 * Builds a purchase's ladder from the commodity's SubCommodities, taking each step's state from
 * the purchase and from the shop's table of acceptable steps. Set names the purchase, FillData
 * gives each step its rewards, look and gauge, and UpdateLayout then fits the frame to the heights
 * that result. Sizes therefore flow upwards: the reward grid sets its own height, the step adds
 * room for its name, and the popup measures the whole list. A press on a step's button travels
 * back by the step's id to the shop, and the ladder is filled again when the shop reports a
 * change.
 */
#include "ui/screens/shop/SubCommoditiesPopup.h"

#include "core/text/L10N.h"
#include "core/values/ItemColor.h"
#include "data/economy/AcceptablePurchaseExtension.h"
#include "data/shop/ContentDescription.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/gauges/LevelGaugeController.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SubCommodityRewards, _rewardBase, _gridSprite);
DEFINE_COMPONENT(SubCommodityItem, _nameLabel, _rewards, _receiveButton, _receivedLabel, _background,
                 _levelGaugeController);
DEFINE_COMPONENT(SubCommoditiesPopup, _titleWidget, _titleLabel, _subTitleLabel, _iconTexture, _subCommodityList);

using L10N::T::_;

namespace {

constexpr int MaxWidth = 650;
/// What the popup leaves free of the safe area, across and down.
constexpr int SideRoom = 200;
constexpr int TopAndBottomRoom = 120;
/// The step's name stands above its rewards.
constexpr int NameSpace = 40;
/// The gauge stops this far short of each step's middle.
constexpr float GaugeGap = 10;

} // namespace

void SubCommodityRewards::Init() {
    // Set calls this every time, so the flag keeps the pools from being set up twice.
    if (std::exchange(_isInit, true)) return;
    _rewardObjects.BaseObject = _rewardBase.Get();
    _rewardObjects.UseBase = true;
    _rewardObjects.Init();
    _gridSprites.BaseObject = _gridSprite.Get();
    _gridSprites.UseBase = true;
    _gridSprites.Init();
}

void SubCommodityRewards::Set(const std::vector<Yaml::ContentDescription>& descriptions) {
    Init();
    _rewardObjects.BeginLoad();
    for (const auto& description : descriptions) SetItem(*_rewardObjects.GetNext(), description);
    _rewardObjects.EndLoad();

    // A grid downwards from the top-left corner, as many to a row as fit the width.
    auto& widget = *GetNode()->Get<UIWidget>();
    const auto& cell = *_rewardBase->Get<UIWidget>();
    // At least 1, because the next steps divide by it; the same holds for breadth when the widget
    // is narrower than one cell.
    const int width = std::max(1, cell.Width());
    const int height = cell.Height();
    const int breadth = std::max(1, widget.Width() / width);
    const int count = _rewardObjects.Count();
    // Rounds up, so that a part-filled row counts. A width of 300 with cells of 100 by 80 and five
    // rewards gives breadth 3 and (5 + 2) / 3 = 2 rows.
    const int rows = (count + breadth - 1) / breadth;
    const Vector2 origin{widget.LocalBox().Min.x, widget.LocalBox().Max.y};
    for (int index = 0; index < count; ++index) {
        const auto column = static_cast<float>(index % breadth);
        const auto row = static_cast<float>(index / breadth);
        // Across, the position is the cell's left edge; down, it is the middle of its row. In the
        // same example index 4 is column 1, row 1, and lies 100 right of and 120 below the corner.
        _rewardObjects[index]->SetLocalPosition({origin.x + column * width, origin.y - row * height - height / 2.f, 0});
    }
    // Even without rewards, one row's height is kept. Two rows of 80 give 160 + 34 = 194, which
    // SubCommodityItem::Set reads for the height of the whole step.
    widget.SetHeight(std::max(height, rows * height) + BottomSpace);

    // A line between neighbours in a row.
    _gridSprites.BeginLoad();
    for (int index = 0; index < count; ++index) {
        // The first cell of a row has no neighbour on its left. Five rewards in rows of three get
        // lines at indices 1, 2 and 4, each on the left edge of its cell.
        if (index % breadth == 0) continue;
        UISprite* line = _gridSprites.GetNext();
        line->GetNode()->SetLocalPosition({origin.x + static_cast<float>(index % breadth) * width,
                                           origin.y - static_cast<float>(index / breadth) * height - height / 2.f, 0});
    }
    _gridSprites.EndLoad();
}

// The node needs children named IconSprite, IconTexture and Text. Just one of the two icons is
// active: the texture for several colours, otherwise the sprite, tinted with the one colour or
// white when none is given.
void SubCommodityRewards::SetItem(Node& node, const Yaml::ContentDescription& description) {
    auto* sprite = node.Find("IconSprite")->Get<UISprite>();
    auto* texture = node.Find("IconTexture")->Get<ItemIconTex>();
    const ItemColor colors(std::span<const std::string>(description.IconColors));
    const bool multiColor = colors.IsMultiColor();
    texture->GetNode()->SetActive(multiColor);
    sprite->GetNode()->SetActive(!multiColor);
    if (multiColor) {
        texture->SetIcon(description.Icon, colors);
    } else {
        sprite->SetSpriteName(description.Icon);
        sprite->SetColor(colors.HasValue() ? colors.GetColor(0) : Colors::White);
    }
    node.Find("Text")->Get<UILabel>()->SetText(description.IconDescription);
}

void SubCommodityItem::Init() {
    if (std::exchange(_isInit, true)) return;
    _receivedLabel->SetText(_("받음"));
    _receiveButton->SetText(_("받기"));
    // Subscribed once, but _id is read at the press, so an item used again for another step
    // reports the step it shows now.
    _receiveButton->Clicked.Add(this, [this] { Received.Raise(_id); });
}

void SubCommodityItem::Set(const Logic::Shop::Commodity& sub) {
    Init();
    _id = sub.Id;
    _nameLabel->SetText(sub.Title());
    // Fetched now, so that an item's name is known by the time the reward popup names it.
    for (const auto& description : sub.ContentDescriptions) description.Load();
    _rewards->Set(sub.ContentDescriptions);
    // Read only after the rewards have been laid out, since that fixes their height: 194 for the
    // grid makes a step of 234.
    GetNode()->Get<UIWidget>()->SetHeight(NameSpace + _rewards->GetNode()->Get<UIWidget>()->Height());
    UIUtility::UpdateAnchors(GetNode());
}

// The button and the received label exclude each other, so a step never shows both.
void SubCommodityItem::SetLook(bool buttonShown, bool enabled, bool emphasis, bool background) {
    Init();
    _receiveButton->GetNode()->SetActive(buttonShown);
    _receiveButton->SetDisabled(!enabled);
    _receiveButton->SetEffect(emphasis ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
    _receivedLabel->GetNode()->SetActive(!buttonShown);
    _background->GetNode()->SetActive(background);
}

void SubCommodityItem::SetAccepted() {
    SetLook(false, false, false, false);
    _levelGaugeController->SetAccepted();
}

void SubCommodityItem::SetFirstAcceptable() {
    SetLook(true, true, true, true);
    _levelGaugeController->SetFirstAcceptable();
}

// Looks the same as a step that is not acceptable yet, with its button disabled; only the gauge
// tells the two apart. Steps are thus received in order.
void SubCommodityItem::SetAcceptable() {
    SetLook(true, false, false, false);
    _levelGaugeController->SetAcceptable();
}

void SubCommodityItem::SetNonAcceptable() {
    SetLook(true, false, false, false);
    _levelGaugeController->SetNonAcceptable();
}

void SubCommodityItem::SetGaugeHeight(float height) {
    _levelGaugeController->SetGaugeHeight(height);
}

void SubCommoditiesPopup::OnAwake() {
    TooltipBase::OnAwake();
    // One handler serves all steps, because Received carries the step's id.
    _subCommodityList->Nodes.Init({this, [this](Node* node) {
                                       node->Get<SubCommodityItem>()->Received.Add(
                                           this, &SubCommoditiesPopup::OnSubCommodityReceive);
                                   }});
    // The heading puts the ladder away as well as the close button does.
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { Hide(); });
}

void SubCommoditiesPopup::Set(Logic::Shop::Purchase& purchase) {
    _purchaseId = purchase.Id;
    _commodityId = purchase.CommodityId;
    // Kept, so that the ladder still shows once its last step has taken the purchase out of the storage.
    const auto& purchases = ShopSystem::Instance()->Purchases();
    // Matched by address, not by id. A purchase that is not in the shop's list is copied, so the
    // popup does not depend on how long the caller's object lives.
    const auto found = std::ranges::find(purchases, &purchase, &std::shared_ptr<Logic::Shop::Purchase>::get);
    _purchase = found == purchases.end() ? std::make_shared<Logic::Shop::Purchase>(purchase) : *found;
}

void SubCommoditiesPopup::OnShow() {
    TooltipBase::OnShow();
    // The layout has to follow the refill, as the steps' heights may have changed. _reset is false
    // by then, so the scroll position is kept.
    ShopSystem::Instance()->AcceptableSubPurchasesUpdated.Add(this, [this] {
        FillData();
        UpdateLayout();
    });
}

void SubCommoditiesPopup::OnHide() {
    if (ShopSystem::HasInstance()) ShopSystem::Instance()->AcceptableSubPurchasesUpdated.RemoveAll(this);
    // The next opening starts at the first step again.
    _reset = true;
    TooltipBase::OnHide();
}

void SubCommoditiesPopup::FillData() {
    const Logic::Shop::Commodity* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
    if (!commodity || !_purchase) return;
    _iconTexture->SetIcon(commodity->GetIcon(false), false);
    _titleLabel->SetText(commodity->Title());
    _subTitleLabel->SetText(commodity->Description());
    const auto* acceptable = ShopSystem::Instance()->GetAcceptableSubPurchase(_purchaseId);
    // True until an acceptable step has been met. If A is received, B and C are acceptable and D
    // is not, then B alone gets the enabled button, C a disabled one, and D the look of a step
    // still out of reach.
    bool firstSeen = true;
    auto& nodes = _subCommodityList->Nodes;
    nodes.BeginLoad();
    for (const auto& sub : commodity->SubCommodities) {
        auto* item = nodes.GetNext()->Get<SubCommodityItem>();
        const bool isAcceptable = AcceptablePurchaseExtension::IsAcceptable(acceptable, sub.Id);
        // Tested before acceptability below, so a received step shows as received whatever the
        // table says.
        const bool received = _purchase->GetSubAcceptedAt(sub.Id).has_value();
        item->Set(sub);
        if (received)
            item->SetAccepted();
        else if (!isAcceptable)
            item->SetNonAcceptable();
        else if (firstSeen)
            item->SetFirstAcceptable();
        else
            item->SetAcceptable();
        if (isAcceptable) firstSeen = false;
    }
    nodes.EndLoad();
    // The gauge joins the middles of neighbouring steps, short of each by the gap.
    float previousHeight = 0;
    bool first = true;
    for (Node* node : nodes) {
        const float height = node->Get<UIWidget>()->GetHeight();
        // Half of each neighbour, less the gap at both ends: heights of 234 and 194 give 117 - 10
        // + 97 - 10 = 194. The first step has nothing above it to join.
        node->Get<SubCommodityItem>()->SetGaugeHeight(first ? 0
                                                            : previousHeight / 2 - GaugeGap + height / 2 - GaugeGap);
        previousHeight = height;
        first = false;
    }
}

void SubCommoditiesPopup::UpdateLayout() {
    // As wide as fits beside the screen's edges, and as tall as the screen allows or a short list needs.
    auto* frame = GetNode()->Get<UIWidget>();
    // A safe width of 800 leaves 600, while 1280 would leave 1080 and is held at 650.
    const int width = std::min(UIManager::SafeWidth() - SideRoom, MaxWidth);
    int height = UIManager::SafeHeight() - TopAndBottomRoom;
    if (frame) frame->SetDimensions(width, height);
    // The list's view hangs on the frame, so the anchors must be brought up to date before it is
    // measured.
    UIUtility::UpdateAnchors(GetNode());
    // The steps are measured now, not in the next frame, so that a short list can take its own height.
    _subCommodityList->UpdateViewSize();
    _subCommodityList->UpdateLayout(true);
    // What the view has beyond its contents is taken off the frame. A view of 500 with contents of
    // 400 makes the frame 100 shorter; the cast drops fractions, so it is never cut below what the
    // steps need.
    const float spare = _subCommodityList->ViewLength() - _subCommodityList->ContentsLength();
    if (frame && spare > 0) {
        height -= static_cast<int>(spare);
        frame->SetDimensions(width, height);
        UIUtility::UpdateAnchors(GetNode());
    }
    // Opened afresh it starts at the first step; a refill while it shows keeps the place the player scrolled to.
    _subCommodityList->Reposition(_reset, false);
    _reset = false;
}

void SubCommoditiesPopup::OnSubCommodityReceive(const std::string& subId) {
    // The step's notice goes at the press, whatever the shop answers.
    UIManager::Alarm()->HideNotify(ShopGroup::ToSubPurchaseKey(_purchaseId, subId), true);
    // Copied for the callback, since the popup may have been set to another purchase before the
    // answer comes.
    const std::string commodityId = _commodityId;
    ShopSystem::Instance()->AcceptSubPurchase(
        _purchaseId, subId, {this, [commodityId, subId](bool success) {
                                 if (!success) return;
                                 // Looked up afresh instead of keeping a pointer across the
                                 // request, as the shop's commodities may have changed meanwhile.
                                 const auto* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
                                 if (!commodity) return;
                                 const Logic::Shop::Commodity* step = nullptr;
                                 for (const auto& sub : commodity->SubCommodities)
                                     if (sub.Id == subId) step = &sub;
                                 if (auto* rewards = ReceiveRewardsPopup::Queue()) rewards->ShowCommodityRewarded(step);
                             }});
}

} // namespace Tarvish
