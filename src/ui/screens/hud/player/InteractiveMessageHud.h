// A small bar of the player HUD that asks something without stopping play: an icon, a text, perhaps a line under it,
// and up to two buttons. A pending party invitation shows in it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;

class InteractiveMessageHud : public Component {
    COMPONENT(InteractiveMessageHud, Component)

public:
    using Action = Callback<>;

    /// A button without an action is hidden; a title with an action shows a question mark and runs it when clicked.
    void Show(const std::string& icon, const std::string& mainText, const std::string& subText,
              const std::string& cancelText, Action cancel, int titleMargin, const std::string& acceptText,
              Action accept, Action title = {});
    void Hide();

private:
    void SetButton(SelectableButton& button, const std::string& caption, Action action);

    Link<UIWidget> _titleWidget;
    Link<UILabel> _mainLabel;
    Link<SelectableButton> _cancel;
    Link<SelectableButton> _accept;
    Link<UILabel> _subLabel;
    Link<UISprite> _icon;
    Ref<Node> _questionIcon;
    Ref<RectLayoutComponent> _rectLayout;
    Action _titleAction;
};

} // namespace Tarvish
