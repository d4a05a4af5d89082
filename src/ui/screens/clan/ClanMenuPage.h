// The base of every page of the tribe screen: a page lays itself out again only when its size has changed since it was
// last shown, and may keep the screen open on Back while it leaves an inner state of its own.
#pragma once

#include "core/maths/Point2.h"
#include "engine/scene/Component.h"
#include "ui/screens/clan/ClanMenus.h"

namespace Tarvish {
class UIWidget;
}

namespace Tarvish::UI {

class ClanGroup;

class ClanMenuPage : public Component {
    COMPONENT(ClanMenuPage, Component)

public:
    /// True lets the screen close; a page that left an inner state answers false.
    virtual bool Back() { return true; }
    UIWidget* Widget();
    /// The tab that shows the page.
    ClanMenus Menu() const { return _menu; }

protected:
    void OnEnable() override;
    virtual void UpdateLayout();
    /// The screen that holds the page.
    ClanGroup* Screen();

private:
    ClanMenus _menu = ClanMenus::Invalid;
    Ref<UIWidget> _widget;
    Point2 _size{0, 0};
};

} // namespace Tarvish::UI
