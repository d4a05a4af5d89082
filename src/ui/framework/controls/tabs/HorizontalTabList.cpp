/*
 * Fills a row of tabs and sets their widths by one of three styles. The Add functions each take
 * the next tab from the base list, and EndLoad closes the load before it lays the tabs out.
 */
#include "ui/framework/controls/tabs/HorizontalTabList.h"

#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIUtility.h"

namespace Tarvish {

DEFINE_COMPONENT(HorizontalTabList);

void HorizontalTabList::OnAwake() {
    TabList::OnAwake();
    OnChange.Add(this, [this] {
        // Only a shared width depends on the list's own; changes that leave it as it was cause no
        // new layout.
        if (_sharedWidth && _sharedWidth != Width()) UpdateLayout(FitStyle::FitOnWidget);
    });
}

HorizontalTabWidget& HorizontalTabList::AddIcon(std::string_view icon) {
    HorizontalTabWidget& tab = Next();
    tab.SetIcon(icon);
    return tab;
}

HorizontalTabWidget& HorizontalTabList::AddText(SyncString text) {
    HorizontalTabWidget& tab = Next();
    tab.SetText(std::move(text));
    return tab;
}

HorizontalTabWidget& HorizontalTabList::AddText(SyncString key, SyncString value) {
    HorizontalTabWidget& tab = Next();
    tab.SetText(std::move(key), std::move(value));
    return tab;
}

void HorizontalTabList::EndLoad(FitStyle fitStyle, int minFixedSize) {
    FinishLoad();
    UpdateLayout(fitStyle, minFixedSize);
}

void HorizontalTabList::UpdateLayout(FitStyle fitStyle, int minFixedSize) {
    _sharedWidth = fitStyle == FitStyle::FitOnWidget ? std::optional(Width()) : std::nullopt;
    int size = 0;
    // Three tabs in a width of 620 with margins of 10 get (620 - 20) / 3 = 200 each. An empty list
    // skips the division.
    if (_sharedWidth && Count() > 0) size = (*_sharedWidth - (Count() - 1) * ScrollView().Margin()) / Count();
    if (fitStyle == FitStyle::FixedSize) {
        size = minFixedSize;
        for (int index = 0; index < Count(); ++index) size = std::max(size, Get(index)->GetPreferredSize());
    }
    // For FitOnTab the size is still 0, which makes each tab take its preferred width.
    for (int index = 0; index < Count(); ++index) Get(index)->UpdateLayout(size);
    Reposition();
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
