#include "ui/framework/controls/tabs/HorizontalTabWidget.h"

#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(HorizontalTabWidget, _keyValueLabel, _singleText, _iconSprite);

using UIExtension::IsShown;

void HorizontalTabWidget::ShowOnly(const Component* content) {
    for (const Component* part :
         std::initializer_list<const Component*>{_keyValueLabel.Get(), _singleText.Get(), _iconSprite.Get()})
        UIExtension::Show(part, part == content);
}

void HorizontalTabWidget::SetText(SyncString text) {
    _singleText->SetText(std::move(text));
    ShowOnly(_singleText);
}

void HorizontalTabWidget::SetText(SyncString key, SyncString value) {
    _keyValueLabel->Set(std::move(key), std::move(value));
    ShowOnly(_keyValueLabel);
}

void HorizontalTabWidget::SetIcon(std::string_view icon) {
    _iconSprite->SetSpriteName(icon);
    ShowOnly(_iconSprite);
}

void HorizontalTabWidget::SetValue(SyncString value) {
    if (!IsShown(_keyValueLabel)) return;
    _keyValueLabel->SetValue(std::move(value));
    // A value that comes after the tab was laid out widens the pair, which stays in the middle of the tab.
    const int width = Widget()->Width();
    _keyValueLabel->UpdateLayout(std::min(width, GetPreferredSize(width)));
}

int HorizontalTabWidget::GetPreferredSize(int limitSize) {
    constexpr int Padding = 40;
    // Rounded up: on a display that scales the interface the pair's width has a fraction, and a pair laid out in the
    // truncated width would narrow its key to fit.
    if (IsShown(_keyValueLabel)) return static_cast<int>(std::ceil(_keyValueLabel->GetPreferredSize(limitSize).x));
    if (IsShown(_singleText)) _singleText->SetOverflowWidth(0);
    const int width =
        Padding + (IsShown(_singleText) ? static_cast<int>(_singleText->PrintedSize().x) : _iconSprite->Width());
    return limitSize >= 1 ? std::min(width, limitSize) : width;
}

void HorizontalTabWidget::UpdateLayout(int size) {
    constexpr int LeastPadding = 12;
    const int width = size >= 1 ? size : GetPreferredSize();
    Widget()->SetWidth(width);
    _singleText->SetOverflowWidth(width - LeastPadding);
    // In a wide tab the pair stays together, in the middle.
    if (IsShown(_keyValueLabel)) _keyValueLabel->UpdateLayout(std::min(width, GetPreferredSize(width)));
}

} // namespace Tarvish
