// The strips of entries that lead from one menu screen straight to another. Each shows itself when it is wanted.
#pragma once

#include "logic/menu/MenuType.h"
#include "ui/framework/screens/UIBase.h"

#include <vector>

namespace Tarvish {

class QScrollView;

class MenuStripGroup : public UIBase {
    COMPONENT(MenuStripGroup, UIBase)

protected:
    void OnStart() override;
    void OnScreenResized() override;

    /// Whether the strip has an entry for that screen, and whether it goes with the current one.
    virtual bool Lists(const UIBase& /*screen*/) const { return true; }
    virtual bool IsWanted(const UIBase& current) const = 0;
    virtual void OnRefreshed() {}
    /// Closes every screen and opens that one at once. False if it is open already.
    virtual bool OpenMenu(MenuType type);

    std::vector<MenuType> Entries() const;
    /// The current screen's place among the entries; -1 if it has none.
    int CurrentIndex() const;

    Link<UIWidget> _menuContainer;
    Link<QScrollView> _menuList;

private:
    void FollowCurrentScreen();
    void RefreshMenuList();
};

/// In the title bar of the PC interface's full screens, with keys for the previous and the next screen.
class TitleBarMenuGroup : public MenuStripGroup {
    COMPONENT(TitleBarMenuGroup, MenuStripGroup)

public:
    /// Where a title must end; null while the strip has no entries.
    Node* TitleBarRightAnchor() const;

private:
    void OnStart() override;
    bool Lists(const UIBase& screen) const override { return screen.Anchor() != AnchorType::FullscreenMobileOnly; }
    bool IsWanted(const UIBase& current) const override;
    void OnRefreshed() override;
    bool OpenMenu(MenuType type) override;
    void OpenNeighbour(int step);

    Link<UIWidget> _prevButton;
};

/// Under the full screens of an upright display.
class PortraitBottomMenuGroup : public MenuStripGroup {
    COMPONENT(PortraitBottomMenuGroup, MenuStripGroup)

public:
    /// What those screens keep free for it while it shows.
    int BottomMenuHeight() const;

private:
    void OnStart() override;
    bool IsWanted(const UIBase& current) const override;
    bool OpenMenu(MenuType type) override;
    /// The full screens keep room for the strip by the root anchors, which are otherwise worked out only when the
    /// display changes: when the strip comes or goes, or is hidden or shown, they are worked out again.
    void FitScreensAbove();

    int _fittedHeight = 0;
};

} // namespace Tarvish
