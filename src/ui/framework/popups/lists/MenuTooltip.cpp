/*
 * Builds a menu from a title and a list of texts, sized to the widest of them. Setting it only
 * stores the data; filling puts it into pooled entries, and the layout then measures their labels,
 * so it needs them filled first. A click is turned back into an index through the entry's place in
 * the pool.
 */
#include "ui/framework/popups/lists/MenuTooltip.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MenuTooltip, _titleWidget, _titleLabel, _menuItems, _minWidth);

namespace {

/// How far an entry's label stands left of half the entry's width.
constexpr float LabelShift = 10;

UILabel& LabelOf(Node& item) {
    return *Ref(UIExtension::FindComponent<UILabel>(item, "Label"));
}

} // namespace

void MenuTooltip::OnAwake() {
    SoundType = UISound::GroupType::NoSound;
    _menuItems.Init({this, [this](Node* item) {
                         PointerEvents::Get(item)->Clicked.Add(this, &MenuTooltip::OnClickItem);
                         // An entry receives the drags that start on it, so it hands them on to
                         // the popup's own handler.
                         PointerEvents::Get(item)->Dragged.Add(this, [this](Node*, Vector2 delta) { OnDrag(delta); });
                     }});
}

void MenuTooltip::Set(std::string title, std::vector<std::string> menus, Callback<void(int)> callback) {
    _title = std::move(title);
    _menus = std::move(menus);
    _callback = std::move(callback);
}

void MenuTooltip::FillData() {
    _titleLabel->SetText(_title);
    const int count = static_cast<int>(_menus.size());
    _menuItems.Set(count);
    for (int index = 0; index < count; ++index) {
        LabelOf(*_menuItems[index]).SetText(_menus[index]);
        // A line divides an entry from the next, so the last has none: of three, entries 0 and 1
        // show it.
        Ref(_menuItems[index]->Find("Line"))->SetActive(index + 1 < count);
    }
}

void MenuTooltip::UpdateLayout() {
    const Vector3 titlePosition = _titleWidget->GetNode()->LocalPosition();
    // The paddings are read off the template's offsets, doubled for both sides. With the title at
    // y -12, its label at -8 and a widest text of 200, the width is 24 + 16 + 200 = 240, unless
    // the minimum is larger, and the inner width 216.
    const float framePadding = 2 * std::abs(titlePosition.y);
    const float textPadding = 2 * std::abs(_titleLabel->GetNode()->LocalPosition().y);
    float widest = _titleLabel->PrintedSize().x;
    for (const auto& item : _menuItems) widest = std::max(widest, LabelOf(*item).PrintedSize().x);
    const int width = std::max(static_cast<int>(framePadding + textPadding + widest), _minWidth);
    const auto innerWidth = static_cast<int>(static_cast<float>(width) - framePadding);

    _titleWidget->SetWidth(innerWidth);
    float height = _titleWidget->GetHeight();
    for (const auto& item : _menuItems) {
        auto& widget = *item->Get<UIWidget>();
        // The running height starts with the title's: under a title 40 high, entries 30 high stand
        // 40 and 70 below its position.
        item->SetLocalPosition(titlePosition - Axis::Up * height);
        widget.SetWidth(innerWidth);
        Node& label = *LabelOf(*item).GetNode();
        label.SetLocalPosition({widget.GetWidth() / 2 - LabelShift, label.LocalPosition().y, label.LocalPosition().z});
        height += widget.GetHeight();
    }
    Widget().SetDimensions(width, static_cast<int>(framePadding + height));
    UIUtility::UpdateAnchors(GetNode());
}

void MenuTooltip::OnClickItem(Node* item) {
    const int index = _menuItems.IndexOf(item);
    if (index >= 0) ReportAndHide([&] { _callback(index); });
}

void MenuTooltip::OnHide() {
    TooltipBase::OnHide();
    // Only the callback is dropped; the title and texts stay until the next Set.
    _callback = {};
}

} // namespace Tarvish
