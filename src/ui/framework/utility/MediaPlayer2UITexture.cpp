#include "ui/framework/utility/MediaPlayer2UITexture.h"

#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(MediaPlayer2UITexture, _texture);

// TODO(movies): on start, become the movie player's texture callback

void MediaPlayer2UITexture::OnEnable() {
    _texture->SetMainTexture(nullptr);
}

void MediaPlayer2UITexture::OnTextureUpdated(std::shared_ptr<Texture> frame) {
    _texture->SetMainTexture(std::move(frame));
}

} // namespace Tarvish
