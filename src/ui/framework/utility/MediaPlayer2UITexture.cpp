/*
 * Passes each frame that the player reports on to the widget, through a callback set on waking.
 * Enabling empties the widget, so that a frame left from before does not show until the next
 * arrives.
 */
#include "ui/framework/utility/MediaPlayer2UITexture.h"

#include "ui/screens/movie/MoviePlayer.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(MediaPlayer2UITexture, _player, _texture);

void MediaPlayer2UITexture::OnAwake() {
    _player->OnTextureUpdated = {this, &MediaPlayer2UITexture::OnTextureUpdated};
}

void MediaPlayer2UITexture::OnEnable() {
    _texture->SetMainTexture(nullptr);
}

void MediaPlayer2UITexture::OnTextureUpdated(std::shared_ptr<Texture> frame) {
    _texture->SetMainTexture(std::move(frame));
}

} // namespace Tarvish
