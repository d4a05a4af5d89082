#include "ui/framework/controls/tabs/IconTabList.h"

#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(IconTabList, ShareWidth);

void IconTabList::OnAwake() {
    TabList::OnAwake();
    OnChange.Add(this, [this] {
        if (_fittedSize == LocalSize()) return;
        FitTabs();
        ScrollView().Reposition();
    });
}

void IconTabList::InitTab(TabWidget& tab) {
    tab.SetClickSound(UISound::ClickType::ButtonMedium);
    tab.CanClickWhenDisabled = true;
}

IconTabWidget& IconTabList::Add(std::string_view icon, SyncString text) {
    auto& tab = dynamic_cast<IconTabWidget&>(NextTab());
    tab.Set(icon, std::move(text));
    return tab;
}

void IconTabList::EndLoad() {
    FinishLoad();
    FitTabs();
    Reposition();
}

int IconTabList::TabWidth(int templateWidth, int room, int margin, int count) {
    if (count <= 0) return templateWidth;
    const int shared = (room - (count - 1) * margin) / count;
    // Tabs that would just overflow narrow a little to all show, rather than leave one half shown under the mark
    // that the bar scrolls on.
    const int narrowest = templateWidth * NarrowestShare / 100;
    return shared >= narrowest ? shared : templateWidth;
}

void IconTabList::FitTabs() {
    _fittedSize = LocalSize();
    const bool horizontal = Width() > Height();
    QScrollView& list = ScrollView();
    const auto movement = horizontal ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
    if (list.ScrollView().MovementType != movement) {
        // A bar that stood and was scrolled along its tabs, as it is before a portrait layout turns it, would lie
        // shifted across its new direction, its tabs cut at one edge: it turns back to its start.
        UIPanel& view = *list.ScrollView().Panel();
        const Vector2 scrolled = view.GetClipOffset();
        view.ScrollBy(Vector3(scrolled.x, scrolled.y, 0));
        list.ScrollView().MovementType = movement;
    }
    UIUtility::UpdateAnchors(list.GetNode());

    glm::ivec2 size = list.BaseNodeSize();
    const int across = horizontal ? 1 : 0;
    size[across] = static_cast<int>(list.ViewSize()[across]);
    if (horizontal && ShareWidth)
        size.x = TabWidth(size.x, static_cast<int>(list.ViewSize().x), list.Margin(), Count());
    for (int index = 0; index < Count(); ++index) {
        Get(index)->SetDirection(horizontal);
        Get(index)->Widget()->SetDimensions(size.x, size.y);
    }
}

} // namespace Tarvish
