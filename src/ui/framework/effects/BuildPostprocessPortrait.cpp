/*
 * Shows a player's portrait once the information about them has arrived; until then the texture
 * and its background are transparent, while the node stays active.
 */
#include "ui/framework/effects/BuildPostprocessPortrait.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "engine/render/Texture.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(BuildPostprocessPortrait, _texture, _bgSprite, _textureMask);

void BuildPostprocessPortrait::Set(const std::string& entityId) {
    // This must come before the new request, which uses the same owner.
    _request.LapseCallbacks();
    Player = PlayerInfoManager::EmptyPlayer();
    const auto answered = [this](const PlayerInfoManager::Info& info) { OnPlayer(info); };
    PlayerInfoManager::Instance()->RequestPlayerInfo(entityId, {&_request, answered});
    // If the answer came within the request itself, Player is valid by now, and hiding would undo
    // what OnPlayer has shown.
    if (!Player->Valid) SetShown(false);
}

void BuildPostprocessPortrait::OnPlayer(std::shared_ptr<const PlayerInfo> info) {
    SetShown(true);
    PortraitArgument portrait = info->GetPortraitArgument();
    _bgSprite->SetColor(portrait.BgColor);
    portrait.Mask = _textureMask;
    PortraitBuilder::Set(portrait, *_texture);
    // The pointer is moved last, because the lines above still read from it.
    Player = std::move(info);
}

void BuildPostprocessPortrait::SetShown(bool shown) {
    _texture->SetAlpha(shown ? 1 : 0);
    _bgSprite->SetAlpha(shown ? 1 : 0);
}

} // namespace Tarvish
