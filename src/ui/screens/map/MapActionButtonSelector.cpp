/*
 * Builds a popup list of pooled items, stacks them, and reports the caller's index of the one
 * clicked. Add calls belong between BeginLoad and EndLoad; each appends to both _list and
 * _indexList, so a position in one is the same position in the other.
 */
#include "ui/screens/map/MapActionButtonSelector.h"

#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MapActionButtonSelector, _list);

void MapActionButtonSelector::OnAwake() {
    TooltipBase::OnAwake();
    SoundType = UISound::GroupType::NoSound;
    _list.Init({this, [this](Node* item) {
                    PointerEvents::Get(item)->Clicked.Add(this, &MapActionButtonSelector::OnClickItem);
                }});
}

void MapActionButtonSelector::BeginLoad() {
    _list.Init();
    _list.BeginLoad();
    _indexList.clear();
}

void MapActionButtonSelector::Add(int index, const std::string& icon, const std::string& text) {
    _indexList.push_back(index);
    Node* item = _list.GetNext();
    auto& sprite = *Ref(Ref(item->Find("Icon"))->Get<UISprite>());
    // Read before the new sprite changes the size. Taking the longer side means that a reused
    // item, left at 40 by 30 by its last icon, still yields 40.
    const int side = std::max(sprite.Width(), sprite.Height());
    sprite.SetSpriteName(icon);
    // The icon keeps its proportions inside the square that the template gives it.
    sprite.MakePixelPerfect();
    // A side of 40 and an 80 by 60 sprite give 0.5, so the icon becomes 40 by 30. The 1 guards
    // against dividing by zero.
    const float scale = static_cast<float>(side) / static_cast<float>(std::max({sprite.Width(), sprite.Height(), 1}));
    sprite.SetDimensions(static_cast<int>(static_cast<float>(sprite.Width()) * scale),
                         static_cast<int>(static_cast<float>(sprite.Height()) * scale));
    Ref(Ref(item->Find("Text"))->Get<UILabel>())->SetText(text);
}

void MapActionButtonSelector::EndLoad() {
    _list.EndLoad();
}

void MapActionButtonSelector::FillData() {
    for (int position = 0; position < _list.Count(); ++position)
        Ref(_list[position]->Find("Separator"))->SetActive(position > 0);
}

void MapActionButtonSelector::UpdateLayout() {
    // Stacked upwards, the first item lowest, filling the popup exactly.
    float height = 0;
    for (const auto& item : _list) height += static_cast<float>(item->Get<UIWidget>()->Height());
    Widget().SetHeight(static_cast<int>(height));
    // Heights of 30 and 50 make 80 in all: filling starts at -40 and the items' centres land at
    // -25 and 15.
    float below = -height / 2;
    for (const auto& item : _list) {
        const float itemHeight = static_cast<float>(item->Get<UIWidget>()->Height());
        item->SetLocalPosition({0, below + itemHeight / 2, 0});
        below += itemHeight;
    }
    UIUtility::UpdateAnchors(GetNode());
}

void MapActionButtonSelector::OnClickItem(Node* item) {
    const int position = _list.IndexOf(item);
    if (position < 0 || position >= std::ssize(_indexList)) return;
    const int index = _indexList[position];
    // OnHide empties Selected, so the callback is copied before Hide and called from the copy.
    Callback<void(int)> selected = Selected;
    Hide();
    if (selected) selected(index);
}

void MapActionButtonSelector::OnHide() {
    TooltipBase::OnHide();
    Selected = {};
}

} // namespace Tarvish
