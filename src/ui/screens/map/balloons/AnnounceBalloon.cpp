/*
 * Fills one balloon and runs its clock. Show sets up the common state and must come first;
 * SetPortrait or SetSprite can then pick the face, and Process, called repeatedly, starts the fade
 * and clears IsShow at the end. The balloon does not take itself away: whoever calls Process has
 * to look at IsShow.
 */
#include "ui/screens/map/balloons/AnnounceBalloon.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "engine/base/Time.h"
#include "ui/framework/effects/sprites/UIMaskedSprite.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AnnounceBalloon, _icon, _iconEffect, _texture, _sprite, _iconSystem, _textName, _tweenAlpha);

namespace {

/// The round face of a pin, to which an icon is cut as a portrait is.
constexpr std::string_view FaceMask = "target_masking_bg";

} // namespace

void AnnounceBalloon::OnAwake() {
    if (!_sprite) return;
    // Kept because SetSprite may resize the sprite, and a later call without a size has to get
    // back to this one.
    _initialSpriteSize = _sprite->Width();
    _sprite->SetMaskedSprite(std::string(FaceMask));
}

void AnnounceBalloon::Show(Vector2 tile, const std::string& entityId, const std::string& title, AnnounceType kind,
                           const AnnounceBalloonMeta& meta) {
    GetNode()->SetActive(true);
    IsShow = true;
    BalloonType = kind;
    EntityId = entityId;
    TilePosition = tile;
    // The mark needs an entity id and both sprites; if one is missing, neither sprite is shown.
    const bool marked = !entityId.empty() && !meta._icon.Sprite.empty() && !meta._iconEffect.Sprite.empty();
    if (marked) {
        meta._icon.Set(*_icon);
        meta._iconEffect.Set(*_iconEffect);
    }
    _icon->GetNode()->SetActive(marked);
    _iconEffect->GetNode()->SetActive(marked);
    _hasText = !title.empty();
    _textName->GetNode()->SetActive(_hasText);
    if (_hasText) _textName->SetText(title);
    _showAlways = meta._showDuration <= 0;
    if (!_showAlways) {
        const double now = Time::Now();
        // With 10 seconds to show and a fade of 3, the fade starts after 7; a fade longer than the
        // whole time starts at once.
        _timeToBlink = now + std::max(0.0f, meta._showDuration - meta._blinkDuration);
        _timeToFinish = now + meta._showDuration;
    }
    _tweenAlpha->ResetToBeginning();
    _tweenAlpha->SetEnabled(false);
}

void AnnounceBalloon::Process() {
    if (_showAlways) return;
    const double now = Time::Now();
    // The check for a running tween keeps later calls from setting the fade back to its beginning.
    if (now >= _timeToBlink && !_tweenAlpha->IsEnabled()) {
        _tweenAlpha->ResetToBeginning();
        _tweenAlpha->PlayForward();
    }
    if (now >= _timeToFinish) IsShow = false;
}

void AnnounceBalloon::SetTitleVisible(bool visible) {
    // A balloon without a title keeps its label hidden, whatever mode is asked for.
    if (_hasText) _textName->GetNode()->SetActive(visible);
}

// An empty entity id stands for no known player: the portrait is hidden and the system icon, where
// there is one, takes its place.
void AnnounceBalloon::SetPortrait(const PlayerInfo& player) {
    if (_sprite) _sprite->GetNode()->SetActive(false);
    const bool known = !player.EntityId.empty();
    _texture->GetNode()->SetActive(known);
    if (_iconSystem) _iconSystem->SetActive(!known);
    if (known) PortraitBuilder::Set(player.GetPortraitArgument(), *_texture);
}

void AnnounceBalloon::SetSprite(const std::string& entityId, const std::string& spriteName, int size) {
    if (_sprite) _sprite->GetNode()->SetActive(false);
    _texture->GetNode()->SetActive(false);
    if (!_sprite) return;
    const bool known = !entityId.empty();
    _sprite->GetNode()->SetActive(known);
    if (_iconSystem) _iconSystem->SetActive(!known);
    if (!known) return;
    const int side = size > 0 ? size : _initialSpriteSize;
    _sprite->SetDimensions(side, side);
    _sprite->SetSpriteName(spriteName);
}

} // namespace Tarvish
