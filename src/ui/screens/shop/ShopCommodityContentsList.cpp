/*
 * Fills the rows of a commodity's contents and drives the model viewer that previews one of them.
 * The list holds a pointer to its caller's descriptions: Set starts their loading, OnUpdate polls
 * until the last is ready, and SetList then builds the rows. A click on a row raises Clicked with
 * a pointer into that same vector, so the vector has to outlive both the list's use of it and the
 * listeners'. The preview takes such a description, tries its item's model first and its motion on
 * the player's figure second, and reports whether either was shown.
 */
#include "ui/screens/shop/ShopCommodityContentsList.h"

#include "data/shop/ContentDescription.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/shop/Commodity.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopMotionChips.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityContentItem, _iconTexture, _nameLabel, _textLabel, _hasDetailSprite);
DEFINE_COMPONENT(ShopCommodityContentsList, _itemList);
DEFINE_COMPONENT(ShopCommodityItemPreview, _previewCloseButton, _previewViewer, _motionChips);

namespace {

/// Its item shows in 3D, or the player's figure plays its motion.
bool HasItemPreview(const Yaml::ContentDescription& description) {
    // A motion key that Find does not know does not settle the answer: the item is still tried.
    if (!description.Motion.empty() && ShopMotionChips::Find(description.Motion)) return true;
    const std::optional<ItemData> item = Logic::Shop::PreviewItem(description);
    return item && ItemUtil::HasPreview(&*item);
}

} // namespace

void ShopCommodityContentItem::Set(const Yaml::ContentDescription& description) {
    _iconTexture->SetIcon(description.Icon, ItemColor(std::span<const std::string>(description.IconColors)));
    _nameLabel->SetText(description.GetName());
    const std::string text = description.GetText();
    // A row without text hides the label's node, and the anchors are updated last, when the
    // visibility of the row's parts is settled.
    _textLabel->GetNode()->SetActive(!text.empty());
    _textLabel->SetText(text);
    _hasDetailSprite->SetActive(HasItemPreview(description));
    UIUtility::UpdateAnchors(GetNode());
}

void ShopCommodityContentsList::Init() {
    // Set and SelectItem both call this; the exchange lets the first call through, so the row
    // callback is registered once.
    if (std::exchange(_isInit, true)) return;
    _itemList->Nodes.Init({this, [this](Node* node) {
                               auto* selectable = node->Get<SelectableWidget>();
                               // The row's index is looked up at the click rather than captured,
                               // so it matches the row's place at that moment.
                               selectable->Clicked.Add(this,
                                                       [this, node] { OnClickItem(_itemList->Nodes.IndexOf(node)); });
                           }});
}

bool ShopCommodityContentsList::IsItemsLoaded() const {
    // No list counts as loaded, so Set(nullptr) goes straight to SetList, which leaves the list
    // empty and visible.
    return !_items || std::ranges::all_of(*_items, &Yaml::ContentDescription::IsLoaded);
}

void ShopCommodityContentsList::Set(std::vector<Yaml::ContentDescription>* items) {
    Init();
    _items = items;
    _isDirty = true;
    if (IsItemsLoaded()) return SetList();
    // Hidden through its alpha until SetList restores it. _items cannot be null from here on,
    // since IsItemsLoaded returned false.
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
    // Listeners get null for a row that has no description behind it.
    Clicked.Raise(_items && index < static_cast<int>(_items->size()) ? &(*_items)[index] : nullptr);
}

void ShopCommodityItemPreview::OnStart() {
    UIWidget::OnStart();
    _previewCloseButton->Clicked.Add(this, [this] { Closed.Raise(); });
    _motionChips.Init(this, [this](int index) { OnMotionClick(index); });
}

bool ShopCommodityItemPreview::SetPreview(const Yaml::ContentDescription* data) {
    // The clip remembered from the previous preview belongs to another model, so it is dropped
    // before anything new is shown.
    _motionChips.DefaultClip.reset();
    if (!data) return false;
    if (const std::optional<ItemData> item = Logic::Shop::PreviewItem(*data)) {
        if (ItemUtil::SetPreview(&*item, _previewViewer.Get(),
                                 {this, [this](Node* model) { _motionChips.RememberClip(model); }})) {
            _motionChips.Set(&item->EmotionalMotions);
            _motionChips.Play(*_previewViewer, nullptr);
            return true;
        }
    }
    const Logic::Social::Motion* motion = data->Motion.empty() ? nullptr : ShopMotionChips::Find(data->Motion);
    if (!motion) return false;
    _motionChips.Set(nullptr);
    _motionChips.Selected = data->Motion;
    // The callback keeps its own copy of the key and looks the motion up again when it gets the
    // model, so it holds no pointer into the description.
    const std::string key = data->Motion;
    ShopMotionChips::ShowLocalPlayer(*_previewViewer, {this, [key](Node* model) {
                                                           if (const auto* shown = ShopMotionChips::Find(key))
                                                               ShopMotionChips::PlayOn(model, *shown, true);
                                                       }});
    return true;
}

void ShopCommodityItemPreview::OnMotionClick(int index) {
    if (index < 0 || index >= std::ssize(_motionChips.Keys)) return;
    const std::string key = _motionChips.Keys[static_cast<std::size_t>(index)];
    // The motion that plays, tapped again, gives way to the figure's own clip.
    const bool again = _motionChips.Selected == key;
    // With "wave" selected and a default clip remembered, another tap on "wave" passes null;
    // without a remembered clip it passes "wave" again, so the motion is played once more.
    _motionChips.Play(*_previewViewer, again && _motionChips.DefaultClip ? nullptr : &key);
}

} // namespace Tarvish
