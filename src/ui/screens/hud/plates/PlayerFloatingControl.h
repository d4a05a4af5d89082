// One player's plate over their head: the name in the colour of their relation to the local player, a title, a tribe
// tag, and above them a status icon and the mark of one who draws.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {

class PlayerBehavior;
class UILabel;
class UISprite;

class PlayerFloatingControl : public Component {
    COMPONENT(PlayerFloatingControl, Component)

public:
    void Process(bool hideLocalPlayer);
    /// Where the placed plate's words lie (its name, title and tribe), in the screen's units about its centre.
    Rect Words() const;
    /// Moves the placed plate up by so much, as a plate does that would cover another or stand over the screen's top.
    void Raise(float by);
    /// Fades the whole plate, as one does under an open ring.
    void Fade(float alpha);
    void SetName(const std::string& name);
    void SetTitle(const std::string& title);
    void SetClan(const PlayerBehavior& player);
    void RefreshBottomLayout();
    void SetFloatingIcon(const std::string& icon);
    void SetDrawIconVisible(bool visible);
    void SetNameColor(Color color);
    void SetTitleColor(Color color);
    void SetClanColor(Color color);

    Ref<PlayerBehavior> Target;

private:
    void OnAwake() override;

    float _bottomOffset = 20;
    float _topOffset = 60;
    Link<Node> _top;
    Link<UILabel> _nametagLabel;
    Ref<UISprite> _separator;
    Link<UILabel> _titletagLabel;
    Link<UILabel> _clantagLabel;
    Ref<Node> _iconBg;
    Ref<Node> _drawIcon;
    Link<UISprite> _floatingIcon;
    Vector3 _baseClanLabelPos;
};

} // namespace Tarvish
