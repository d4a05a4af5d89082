// One card of the party column on the HUD: the member's number, portrait, name, life and stamina, the leader's crown
// and whether they are offline or yet to answer, redrawn every frame.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Tarvish {

namespace Logic::Party {
class Member;
}

class PlayerInfo;
class RectLayoutComponent;
class Texture;
class TweenerPlayer;
class UILabel;
class UISprite;
class UITexture;

class PartyHudPlayerWidget : public Component {
    COMPONENT(PartyHudPlayerWidget, Component)

public:
    void Set(std::shared_ptr<Logic::Party::Member> member, int index);

protected:
    void OnUpdate() override;

private:
    void UpdateMemberInfo();
    void UpdatePlayerInfo(const std::shared_ptr<const PlayerInfo>& info);

    Link<UITexture> _portraitTexture;
    /// Cuts the portrait to the card's round frame.
    std::shared_ptr<Texture> _portraitMaskTexture;
    Link<UILabel> _name;
    Color _nameColorLocalPlayer = Color::FromRgb(0x5cdbff);
    Color _nameColorPartyPlayer = Color::FromRgb(0xe8e5df);
    Color _nameColorOffline = Color::FromRgb(0x959595);
    Link<UILabel> _number;
    Link<Node> _gauge;
    Link<UISprite> _life;
    Link<UISprite> _stamina;
    Link<Node> _crown;
    /// Yet to answer: in the place of the gauges, which are hidden.
    Link<UILabel> _statusLabel;
    /// Offline: after the name, since the faded gauges stay.
    Link<UILabel> _offlineLabel;
    /// The name and the offline note, laid out again when the note comes or goes.
    Link<RectLayoutComponent> _topRow;
    float _offlineGaugeAlpha = 0.4f;
    float _offlinePortraitAlpha = 0.5f;
    Ref<TweenerPlayer> _deathEffect;

    std::optional<bool> _prevAlive;
    bool _isLocalPlayer = false;
    std::shared_ptr<Logic::Party::Member> _member;
};

} // namespace Tarvish
