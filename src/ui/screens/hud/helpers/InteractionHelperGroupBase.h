// The magnifier of the HUD: it shows or hides the floating names of what is near, and the device remembers it.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/playguide/ToDoColumnClearance.h"

namespace Tarvish {

class InteractionHelperList;
class Selectable;

class InteractionHelperGroupBase : public UIBase {
    COMPONENT(InteractionHelperGroupBase, UIBase)

public:
    static constexpr std::string_view PlayerPrefKey = "show_interaction_helper";

    virtual void ToggleHelperListVisible();
    InteractionHelperList& HelperList() const { return *_helperList; }

protected:
    void OnStart() override;
    virtual void OnHelperShow();

    Link<Selectable> _searchButton;
    Link<InteractionHelperList> _helperList;
};

/// The mobile form, whose magnifier moves left out of the way of the to-do column at the screen's right edge.
class InteractionHelperGroup : public InteractionHelperGroupBase {
    COMPONENT(InteractionHelperGroup, InteractionHelperGroupBase)

protected:
    void OnStart() override;
    void OnScreenResized() override;

private:
    Link<Node> _buttons;
    ToDoColumnClearance _besideColumn;
};

} // namespace Tarvish
