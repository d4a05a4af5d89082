// Who wants the popup holder's busy icon. It shows while any of them does, and one that is destroyed, or whose screen
// is closed, lets go of it by itself: an answer that comes to a closed screen, or returns early, leaves no icon behind.
//
//     BusyIconHolders::Set(*this, true);
//     Shop().GetPurchases({this, [this](const auto& list) { BusyIconHolders::Set(*this, false); Show(list); }});
#pragma once

#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UIBase;

/// Lives beside the popup holder, which it asks to show and hide the icon.
class BusyIconHolders : public Component {
    COMPONENT(BusyIconHolders, Component)

public:
    /// Shows the icon for the owner, or lets go of it; asking twice is asking once. Nothing happens in a scene without
    /// the popup holder.
    static void Set(const Owner& owner, bool wanted);
    /// A screen, or a part of one, also lets go when the screen is found closed at the end of a frame.
    static void Set(const Component& owner, bool wanted);
    // PopupGroup::IsLoading tells whether anyone still wants it.

private:
    struct Holder {
        const Owner* Key = nullptr;
        Lifetime Alive;
        Ref<UIBase> Screen;
        bool InScreen = false;

        bool Wants() const;
    };

    static BusyIconHolders* Find(bool make);
    void Want(const Owner& owner, UIBase* screen, bool wanted);
    /// Late, so that a screen that asks for the icon on its way to opening is open by then.
    void OnLateUpdate() override;
    void ShowIcon(bool shown);

    std::vector<Holder> _holders;
};

} // namespace Tarvish
