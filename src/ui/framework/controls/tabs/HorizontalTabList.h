// A row of tabs. Refill it with BeginLoad, an Add for each tab, and one of the EndLoad functions.
#pragma once

#include "ui/framework/controls/tabs/HorizontalTabWidget.h"
#include "ui/framework/controls/tabs/TabList.h"

namespace Tarvish {

class HorizontalTabList : public TabList {
    COMPONENT(HorizontalTabList, TabList)

public:
    /// The tabs share the list's width, each take their own, or all take that of the widest.
    NESTED_ENUM(FitStyle, FitOnWidget, FitOnTab, FixedSize);

    HorizontalTabWidget& AddIcon(std::string_view icon);
    HorizontalTabWidget& AddText(SyncString text);
    HorizontalTabWidget& AddText(SyncString key, SyncString value);

    void EndLoadByFitOnWidget() { EndLoad(FitStyle::FitOnWidget, 0); }
    void EndLoadByFit() { EndLoad(FitStyle::FitOnTab, 0); }
    void EndLoadByFixedSize(int minSize) { EndLoad(FitStyle::FixedSize, minSize); }
    void UpdateLayout(FitStyle fitStyle, int minFixedSize = 0);

    /// Null outside the tabs in use.
    HorizontalTabWidget* Get(int index) const { return static_cast<HorizontalTabWidget*>(TabAt(index)); }

private:
    void OnAwake() override;
    void EndLoad(FitStyle fitStyle, int minFixedSize);
    HorizontalTabWidget& Next() { return dynamic_cast<HorizontalTabWidget&>(NextTab()); }

    /// The width that the tabs were last made to share, if they were.
    std::optional<int> _sharedWidth;
};

} // namespace Tarvish
