#include "ui/screens/shop/ShopCommodityContentsList.h"

#include "data/shop/ContentDescription.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityContentItem, _iconTexture, _nameLabel, _textLabel, _hasDetailSprite);
DEFINE_COMPONENT(ShopCommodityContentsList, _itemList);
DEFINE_COMPONENT(ShopCommodityItemPreview, _previewCloseButton, _previewViewer);

namespace {

bool HasItemPreview(const Yaml::ContentDescription& description) {
    const auto* preset = description.Preview();
    if (!preset) return false;
    const ItemData item = ItemData::ToItem(*preset);
    return ItemUtil::HasPreview(&item);
}

} // namespace

void ShopCommodityContentItem::Set(const Yaml::ContentDescription& description) {
    _iconTexture->SetIcon(description.Icon, ItemColor(std::span<const std::string>(description.IconColors)));
    _nameLabel->SetText(description.GetName());
    const std::string text = description.GetText();
    _textLabel->GetNode()->SetActive(!text.empty());
    _textLabel->SetText(text);
    _hasDetailSprite->SetActive(HasItemPreview(description));
    UIUtility::UpdateAnchors(GetNode());
}

void ShopCommodityContentsList::Init() {
    if (std::exchange(_isInit, true)) return;
    _itemList->Nodes.Init({this, [this](Node* node) {
                               auto* selectable = node->Get<SelectableWidget>();
                               selectable->Clicked.Add(this,
                                                       [this, node] { OnClickItem(_itemList->Nodes.IndexOf(node)); });
                           }});
}

bool ShopCommodityContentsList::IsItemsLoaded() const {
    return !_items || std::ranges::all_of(*_items, &Yaml::ContentDescription::IsLoaded);
}

void ShopCommodityContentsList::Set(std::vector<Yaml::ContentDescription>* items) {
    Init();
    _items = items;
    _isDirty = true;
    if (IsItemsLoaded()) return SetList();
    SetAlpha(0);
    for (auto& description : *_items) description.Load();
}

void ShopCommodityContentsList::OnUpdate() {
    if (_isDirty && IsItemsLoaded()) SetList();
}

void ShopCommodityContentsList::SetList() {
    _isDirty = false;
    SetAlpha(1);
    auto& nodes = _itemList->Nodes;
    nodes.BeginLoad();
    if (_items) {
        for (const auto& description : *_items) nodes.GetNext()->Get<ShopCommodityContentItem>()->Set(description);
    }
    nodes.EndLoad();
    _itemList->ResetPosition();
}

void ShopCommodityContentsList::SelectItem(int index) {
    Init();
    for (int i = 0; i < _itemList->Nodes.Count(); ++i)
        _itemList->Nodes[i]->Get<SelectableWidget>()->SetSelected(i == index);
}

void ShopCommodityContentsList::OnClickItem(int index) {
    if (index < 0) return;
    Clicked.Raise(_items && index < static_cast<int>(_items->size()) ? &(*_items)[index] : nullptr);
}

void ShopCommodityItemPreview::OnStart() {
    UIWidget::OnStart();
    _previewCloseButton->Clicked.Add(this, [this] { Closed.Raise(); });
}

bool ShopCommodityItemPreview::SetPreview(const Yaml::ContentDescription* data) {
    if (!data || !data->Preview()) return false;
    const ItemData item = ItemData::ToItem(*data->Preview());
    // TODO(shop motion preview): the player's figure playing a content's motion, and the motions an item unlocks.
    return ItemUtil::SetPreview(&item, _previewViewer.Get());
}

} // namespace Tarvish
