// The magnifier of the HUD: it shows or hides the floating names of what is near, and the device remembers it.
#pragma once

#include "ui/framework/screens/UIBase.h"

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

/// The mobile form.
class InteractionHelperGroup : public InteractionHelperGroupBase {
    COMPONENT(InteractionHelperGroup, InteractionHelperGroupBase)

private:
    // The to-do column stands at the screen's left edge and these buttons at its right: they need not make room.
    Ref<Node> _buttons;
};

} // namespace Tarvish
