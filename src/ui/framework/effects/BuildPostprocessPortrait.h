// The portrait of a player who has helped to finish a structure.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <memory>
#include <string>

namespace Tarvish {

class PlayerInfo;
class Texture;
class UISprite;
class UITexture;

class BuildPostprocessPortrait : public Component, public virtual PointerHandler {
    COMPONENT(BuildPostprocessPortrait, Component)

public:
    Event<BuildPostprocessPortrait&> Clicked;
    /// After Set, the empty player until the answer has come.
    std::shared_ptr<const PlayerInfo> Player;

    /// Nothing shows until the player is known.
    void Set(const std::string& entityId);
    void OnPlayer(std::shared_ptr<const PlayerInfo> info);

    void OnClick() override { Clicked.Raise(*this); }

private:
    void SetShown(bool shown);

    Link<UITexture> _texture;
    Link<UISprite> _bgSprite;
    std::shared_ptr<Texture> _textureMask;
    /// Portraits are pooled: a late answer about the player before must not show.
    Owner _request;
};

} // namespace Tarvish
