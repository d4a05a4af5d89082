// The popup holder over a probe screen, and a button that counts its clicks.
#pragma once

#include "Screens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"

namespace Tarvish::Testing {

class PopupTest : public ScreenTest, public Owner {
protected:
    /// Beside every popup, and over the button "Under".
    static constexpr Vector2 Outside{60, 60};

    void StartPopups();
    /// Lets a popup fade in.
    static void Settle() { RunFor(0.5); }
    /// The active or inactive node of that name in the popup.
    static Node& PartOf(const TooltipBase& popup, std::string_view name);

    template <class T>
    static T& Take() {
        return *Ref(PopupGroup::Take<T>());
    }

    int _clicksUnder = 0;
};

} // namespace Tarvish::Testing
