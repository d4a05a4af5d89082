// The tribe's base on the estate screen: the base held with its battle cycle, the base lost, or nothing held.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/estates/Estate.h"

#include <string>

namespace Tarvish {
class UIWidget;
}

namespace Tarvish::UI {

class ClanBaseLostWidget;
class ClanBaseWidget;

class ClanBasePage : public Component {
    COMPONENT(ClanBasePage, Component)

public:
    static constexpr int HelpWidth = 400;
    static constexpr float HelpSeconds = 30;

    NESTED_ENUM(View, Empty, Main, Lost);

    /// Chooses the view only when asked to move to the main one.
    void Show(const Messages::EstateLicenses& licenses, bool moveToMain);
    static View ViewFor(const Messages::EstateLicenses& licenses);
    /// A help text at a heading, at its sprite named "Sprite" when it has one.
    static void ShowHelpTitle(Node& parent, const std::string& text);

private:
    Link<UIWidget> _emptyPage;
    Link<ClanBaseWidget> _mainPage;
    Link<ClanBaseLostWidget> _lostPage;
    Messages::EstateLicenses _estateLicenses;
};

} // namespace Tarvish::UI
