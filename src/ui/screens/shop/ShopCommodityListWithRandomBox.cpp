/*
 * Shows a category of random boxes: the first box of the list fills the information and the
 * contents, while each box of the list gets a purchase button that raises Selected with its id.
 * The contents are either items or motions, and both kinds share _selectedContent as the index of
 * the chosen tile. Choosing an item asks for its preset and shows the preview when the answer
 * comes; choosing a motion puts the player's figure in the same viewer. _loadingItem names the
 * item whose answer is still wanted, so that a late answer cannot replace a newer choice. An item
 * without a model falls back to its picture.
 */
#include "ui/screens/shop/ShopCommodityListWithRandomBox.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "data/shop/ShopCategories.h"
#include "data/util/TableHost.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/shop/Commodity.h"
#include "logic/social/emotions/Emotion.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListWithRandomBox, _categoryList, _itemContentsScroll, _motionContentsScroll,
                 _buttonContainer, _buttonBase, _infoWidget, _modelViewer, _previewIcon, _emotionalMotions);

using L10N::T::_;

namespace {

constexpr float ContentTooltipSeconds = 5;

} // namespace

void ShopCommodityListWithRandomBox::OnInit() {
    BindCategoryTiles(*_categoryList);
    // A click on the tile already chosen does nothing, so it neither asks for the preview again
    // nor repeats the tooltip. The tile's index is looked up at the click, since the nodes are
    // filled anew for other boxes.
    _itemContentsScroll->Nodes.Init({this, [this](Node* node) {
                                         node->Get<SelectableWidget>()->Clicked.Add(this, [this, node] {
                                             const int index = _itemContentsScroll->Nodes.IndexOf(node);
                                             if (index != _selectedContent) SelectItemContent(index, true);
                                         });
                                     }});
    // Motions follow the same rule: a click on the chosen one does not load the figure again.
    _motionContentsScroll->Nodes.Init({this, [this](Node* node) {
                                           node->Get<SelectableWidget>()->Clicked.Add(this, [this, node] {
                                               const int index = _motionContentsScroll->Nodes.IndexOf(node);
                                               if (index != _selectedContent) SelectMotionContent(index);
                                           });
                                       }});
    // A second tap on the chip that plays stops it.
    _emotionalMotions.Init(this, [this](int index) {
        // The key is copied, so the pointer given to PlayMotion does not depend on Keys staying
        // unchanged while the motion starts. If "a" is selected, a tap on "a" passes null and a
        // tap on "b" passes "b".
        const std::string key = _emotionalMotions.Keys.at(static_cast<std::size_t>(index));
        PlayMotion(_emotionalMotions.Selected == key ? nullptr : &key);
    });
    // _buttonList is not among the members named in DEFINE_COMPONENT above, so its base button is
    // handed over here, before its Init.
    _buttonList.BaseObject = _buttonBase.Get();
    _buttonList.UseBase = true;
    _buttonList.Init();
}

void ShopCommodityListWithRandomBox::SetSubCategories(const std::vector<const Category*>* categories,
                                                      const Category* selected) {
    Init();
    FillCategoryTiles(*_categoryList, categories, selected);
}

void ShopCommodityListWithRandomBox::RefreshCategoryNotification() {
    RefreshCategoryTileBadges(*_categoryList);
}

void ShopCommodityListWithRandomBox::OnChangeScreenSize() {
    if (_categoryList) TurnCategoryTiles(*_categoryList);
}

void ShopCommodityListWithRandomBox::SetList(const CommodityList& list, bool reset) {
    Init();
    ShopCommodityListBase::SetList(list, reset);
    // The whole list is treated as sizes of one box: the information and the contents come from
    // the first commodity, the others appear just as buttons. An empty list passes null, which
    // hides the information, and the loop below makes no buttons.
    Set(list.empty() ? nullptr : list.front(), reset);
    // From the last commodity to the first, leftwards, so that the first ends up leftmost.
    _buttonList.BeginLoad();
    // Each button is tied to the area's right edge at its own distance, so that the row follows the area's size.
    int right = 0;
    // The pool fills in this reversed order, so its first button belongs to the last commodity.
    // With widths of 120 for the first commodity and 140 for the second, the second spans -140 to
    // 0 from the right edge and the first, after a gap of 10, spans -270 to -150.
    for (auto commodity = list.rbegin(); commodity != list.rend(); ++commodity) {
        SelectableButton* button = _buttonList.GetNext();
        const std::string id = (*commodity)->Id;
        // A commodity whose count is 0 is labelled as one draw.
        button->SetText(L10N::T::Format("{0}  [preset=round_box?{1}]",
                                        _("{0} 회", std::max(1, (*commodity)->Data->Count)),
                                        (*commodity)->GetCurrencyText(false)));
        // Buttons are taken from the pool again at each load. Without the removal, a button used
        // before would also raise the id of its earlier commodity. The handler holds a copy of the
        // id, so it does not rely on the commodity pointer.
        button->Clicked.RemoveAll(this);
        button->Clicked.Add(this, [this, id] { Selected.Raise(id); });
        if (auto* rate = button->GetNode()->Find("DiscountRate")) {
            const float discount = (*commodity)->GetDiscountRate();
            rate->SetActive(discount > 0);
            if (discount > 0) rate->Find("Text")->Get<UILabel>()->SetText(L10N::T::Format("{0:P0}", discount));
        }
        const int width = button->Widget()->Width();
        const int height = button->Widget()->Height();
        // The two halves add up to the full height even when it is odd: 45 gives -22 and 23 about
        // the middle.
        button->Widget()->SetAnchor(_buttonContainer->GetNode(), 1.f, right - width, 0.5f, -height / 2, 1.f, right,
                                    0.5f, height - height / 2);
        right -= width + static_cast<int>(ButtonGap);
    }
    _buttonList.EndLoad();
}

// Tiles, _selectedContent and the index of SelectItemContent all count in this filtered list, not
// in WeightedItems. If the second of three items is hidden in the shop, index 1 means the third.
// The pointers lead into the commodity's own contents.
std::vector<const Yaml::WeightedItemContent*> ShopCommodityListWithRandomBox::ShownItems() const {
    std::vector<const Yaml::WeightedItemContent*> shown;
    if (!_commodity) return shown;
    for (const auto& item : _commodity->Contents().WeightedItems)
        if (!item.hide_in_shop) shown.push_back(&item);
    return shown;
}

void ShopCommodityListWithRandomBox::Set(Commodity* commodity, bool reset) {
    // Set before the lists are filled, because FillItems, through ShownItems, and FillMotions read
    // the contents from _commodity.
    _commodity = commodity;
    _infoWidget->GetNode()->SetActive(commodity != nullptr);
    if (!commodity) return;
    // Without a reset the chosen index stays, and the fill below then selects nothing anew, so a
    // mere refresh leaves the running preview alone.
    if (reset) {
        _selectedContent.reset();
        _emotionalMotions.Selected.reset();
    }
    _infoWidget->Set(*commodity);
    const auto& contents = commodity->Contents();
    // Items win over motions: a box that holds both shows its items alone, and a box with neither
    // hides both lists.
    _itemContentsScroll->GetNode()->SetActive(!contents.WeightedItems.empty());
    _motionContentsScroll->GetNode()->SetActive(contents.WeightedItems.empty() && !contents.WeightedMotions.empty());
    if (!contents.WeightedItems.empty())
        FillItems(reset);
    else if (!contents.WeightedMotions.empty())
        FillMotions(reset);
}

void ShopCommodityListWithRandomBox::FillItems(bool reset) {
    auto& nodes = _itemContentsScroll->Nodes;
    nodes.BeginLoad();
    for (const auto* item : ShownItems()) {
        Node* node = nodes.GetNext();
        node->Find("Icon")->Get<ItemIconTex>()->SetIcon(item->prototype_id, item->level);
        const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item->prototype_id, item->level);
        // An item without a known prototype is still listed, under its id.
        node->Find("Name")->Get<UILabel>()->SetText(prototype ? prototype->Name.ToString() : item->prototype_id);
    }
    nodes.EndLoad();
    _itemContentsScroll->Reposition(reset, !reset);
    // Comes after EndLoad because the selection marks the loaded nodes. No tooltip here: it
    // belongs to a player's click, not to the filling of the list.
    if (!_selectedContent) SelectItemContent(0, false);
}

void ShopCommodityListWithRandomBox::FillMotions(bool reset) {
    auto& nodes = _motionContentsScroll->Nodes;
    nodes.BeginLoad();
    // Motions are not filtered, so here a tile's index is directly the index in WeightedMotions. A
    // key that the catalogue lacks serves as its own name, and rare motions are emphasized.
    for (const std::string& key : _commodity->Contents().WeightedMotions) {
        const auto* motion = ShopMotionChips::Find(key);
        const std::string name = !motion            ? key
                                 : motion->IsRare() ? Concat("<em>", motion->Name, "</em>")
                                                    : motion->Name;
        nodes.GetNext()->Find("Text")->Get<UILabel>()->SetText(name);
    }
    nodes.EndLoad();
    _motionContentsScroll->Reposition(reset, !reset);
    if (!_selectedContent) SelectMotionContent(0);
}

void ShopCommodityListWithRandomBox::SelectMotionContent(int index) {
    _selectedContent = index;
    // Drops an item preview that is still on its way: its answer compares itself with _loadingItem
    // and gives up, so it cannot replace the figure.
    _loadingItem = nullptr;
    SetEmotionalMotions(nullptr);
    // The conditional yields a temporary vector, a copy of the keys or an empty one, which the
    // reference keeps alive until the function ends.
    const auto& keys = _commodity ? _commodity->Contents().WeightedMotions : std::vector<std::string>{};
    const auto* motion =
        index >= 0 && index < std::ssize(keys) ? ShopMotionChips::Find(keys[static_cast<std::size_t>(index)]) : nullptr;
    if (motion) {
        // The callback takes the key by value and looks the motion up again once the model is
        // there, rather than holding a pointer until then.
        const std::string key = motion->Key;
        ShopMotionChips::ShowLocalPlayer(*_modelViewer, {this, [key](Node* model) {
                                                             if (const auto* shown = ShopMotionChips::Find(key))
                                                                 ShopMotionChips::PlayOn(model, *shown, true);
                                                         }});
    } else {
        _modelViewer->GetNode()->SetActive(false);
    }
    ShowPicture(nullptr);
    for (int i = 0; i < _motionContentsScroll->Nodes.Count(); ++i)
        _motionContentsScroll->Nodes[i]->Get<SelectableWidget>()->SetSelected(i == index);
}

void ShopCommodityListWithRandomBox::SetEmotionalMotions(const std::vector<std::string>* motions) {
    _emotionalMotions.Set(motions);
}

void ShopCommodityListWithRandomBox::PlayMotion(const std::string* key) {
    _emotionalMotions.Play(*_modelViewer, key);
}

// Decides what the pane shows for the tile: nothing for an index outside the shown items, the
// picture when there is no gateway, else a preview that arrives later. Until that answer comes,
// the pane keeps what it showed before. The tooltip and the marks on the tiles do not wait for it.
void ShopCommodityListWithRandomBox::SelectItemContent(int index, bool showTooltip) {
    _selectedContent = index;
    const auto shown = ShownItems();
    const Yaml::WeightedItemContent* content =
        index >= 0 && index < static_cast<int>(shown.size()) ? shown[index] : nullptr;
    if (!content) {
        _modelViewer->GetNode()->SetActive(false);
        ShowPicture(nullptr);
    } else if (Yaml::TableHost::Current().GatewayUrl().empty()) {
        // Previews come from the gateway, and there is none to ask.
        ShowItemPreview(nullptr);
    } else if (_loadingItem != content) {
        // Stored before the request, so that an answer delivered at once would pass the check too.
        // Choosing the same item again while it loads sends no second request.
        _loadingItem = content;
        Yaml::PrototypePreset::Request(content->prototype_id, content->level,
                                       {this, [this, content](std::optional<Yaml::PrototypePreset> preset) {
                                            // If item A is chosen and then B, the answer for A
                                            // finds B here and is dropped. The captured pointer is
                                            // just compared, not read, so an outdated one does no
                                            // harm in this test.
                                            if (_loadingItem != content) return;
                                            // Cleared on failure as well, so that choosing the
                                            // item again later sends a new request.
                                            _loadingItem = nullptr;
                                            if (!preset) return ShowItemPreview(nullptr);
                                            const ItemData item = ItemData::ToItem(*preset);
                                            ShowItemPreview(&item);
                                        }});
    }
    if (showTooltip && content) {
        // The name comes from the prototype looked up without a level; the level is added from the
        // box's content. Without a prototype there is no tooltip.
        if (const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(content->prototype_id))
            ShowContentTooltip(index, L10N::T::Format("{0} {1}", prototype->Name.ToString(),
                                                      LocalizeUtil::FormatLevel(content->level)));
    }
    for (int i = 0; i < _itemContentsScroll->Nodes.Count(); ++i)
        _itemContentsScroll->Nodes[i]->Get<SelectableWidget>()->SetSelected(i == index);
}

void ShopCommodityListWithRandomBox::ShowContentTooltip(int index, std::string text) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip || index < 0 || index >= _itemContentsScroll->Nodes.Count()) return;
    // Over the chosen tile, which names the content but not the level that the box gives of it.
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set(std::string{}, std::move(text));
    tooltip->Show(_itemContentsScroll->Nodes[index], {}, ContentTooltipSeconds);
}

void ShopCommodityListWithRandomBox::ShowItemPreview(const ItemData* item) {
    // Forgets the previous model's clip before the new model loads. Done after SetPreview, it
    // could wipe out the clip that the callback has just remembered.
    _emotionalMotions.DefaultClip.reset();
    const bool shown =
        item && ItemUtil::SetPreview(item, _modelViewer.Get(),
                                     {this, [this](Node* model) { _emotionalMotions.RememberClip(model); }});
    _modelViewer->GetNode()->SetActive(shown);
    // Chips need a model to play on, so without one they are cleared.
    SetEmotionalMotions(shown ? &item->EmotionalMotions : nullptr);
    const auto contents = ShownItems();
    // The preview may come long after the click, so the index is checked against the items shown
    // now. The picture appears just when there is no model, so the two do not cover each other.
    const bool chosen = _selectedContent && *_selectedContent >= 0 && *_selectedContent < std::ssize(contents);
    ShowPicture(!shown && chosen ? contents[static_cast<std::size_t>(*_selectedContent)] : nullptr);
}

void ShopCommodityListWithRandomBox::ShowPicture(const Yaml::WeightedItemContent* content) {
    // Without a model to turn (seeds, materials), the pane shows the content's own picture rather than an empty well.
    if (!_previewIcon) return;
    // Null hides the picture, which is how a motion or a shown model clears the one left by an
    // earlier item.
    _previewIcon->GetNode()->SetActive(content != nullptr);
    if (content) _previewIcon->SetIcon(content->prototype_id, content->level);
}

} // namespace Tarvish
