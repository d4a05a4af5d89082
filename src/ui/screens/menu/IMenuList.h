// What the menu screen needs of a list of entries, whichever way that is laid out.
#pragma once

#include "logic/menu/MenuType.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class MenuWidget;

class IMenuList : public UIWidget {
    COMPONENT(IMenuList, UIWidget)

public:
    Event<MenuType> MenuClicked;

    /// Takes the entries that are offered now.
    virtual void Refresh() {}
    /// Null if it has no such entry.
    virtual MenuWidget* TryGetMenuItem(MenuType type) const = 0;
    /// Fades in, unless `instant`.
    virtual void Show(bool instant);
    virtual void Hide() { GetNode()->SetActive(false); }

protected:
    /// Has the clicks of a list within this one count as this one's.
    void Forward(IMenuList& inner);
};

} // namespace Tarvish
