// A bar of tabs with icons, which stands upright when it is at least as tall as it is wide.
#pragma once

#include "ui/framework/controls/tabs/IconTabWidget.h"
#include "ui/framework/controls/tabs/TabList.h"

namespace Tarvish {

class IconTabList : public TabList {
    COMPONENT(IconTabList, TabList)

public:
    /// Whether tabs that lie share out the bar's width; a bar of small numbered tabs keeps them at the template's.
    bool ShareWidth = true;

    /// Between BeginLoad and EndLoad.
    IconTabWidget& Add(std::string_view icon, SyncString text);
    void EndLoad();

    /// Null outside the tabs in use.
    IconTabWidget* Get(int index) const { return static_cast<IconTabWidget*>(TabAt(index)); }

    /// The least share of the template's width, in hundredths, that lying tabs narrow to so that all of them show.
    static constexpr int NarrowestShare = 80;

    /// The width of each tab of a bar that lies: when all fit at the template's width, or at no less than its
    /// narrowest share, they share the room out evenly, so long captions need not shrink and none shows cut at the
    /// bar's end; otherwise they keep that width and the bar scrolls.
    static int TabWidth(int templateWidth, int room, int margin, int count);

private:
    void OnAwake() override;
    void InitTab(TabWidget& tab) override;
    /// Turns the bar to suit its shape, and stretches the tabs across it (and along it, when they fit).
    void FitTabs();

    Vector2 _fittedSize;
};

} // namespace Tarvish
