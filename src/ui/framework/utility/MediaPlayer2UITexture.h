// Shows the frames of a movie on a texture widget.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class MoviePlayer;
class Texture;
class UITexture;

class MediaPlayer2UITexture : public Component {
    COMPONENT(MediaPlayer2UITexture, Component)

public:
    /// What a movie player calls with each new frame.
    void OnTextureUpdated(std::shared_ptr<Texture> frame);

private:
    void OnAwake() override;
    void OnEnable() override;

    Link<MoviePlayer> _player;
    Link<UITexture> _texture;
};

} // namespace Tarvish
