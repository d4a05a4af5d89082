// A marker of a player: the local player's own, with its heading, or another player's dot; a party member's carries
// its place, and on the world map its face.
#pragma once

#include "logic/warprush/Member.h"
#include "ui/screens/map/MapIndicator.h"

#include <memory>
#include <optional>

namespace Tarvish {

class PlayerBehavior;
class UISprite;
class UITexture;

namespace Logic::Party {
class Member;
}

class MapPlayerIndicator : public MapIndicator {
    COMPONENT(MapPlayerIndicator, MapIndicator)

public:
    bool IsDirectional() const { return _isDirectional; }
    void SetDirectional(bool directional);
    void SetPlayer(PlayerBehavior* player);
    PlayerBehavior* Player() const { return _player.Get(); }
    /// A party member is marked with its place in the party, wherever the member is; null with -1 drops it.
    void SetPartyMember(std::shared_ptr<Logic::Party::Member> member, int place);
    const std::shared_ptr<Logic::Party::Member>& PartyMember() const { return _partyMember; }
    /// A member of the running warp rush is shown at any distance, where the server last saw them; none drops it.
    void SetWarpRushMember(std::optional<Logic::WarpRush::Member> member);
    const std::optional<Logic::WarpRush::Member>& WarpRushMember() const { return _warpRushMember; }

    void OnInitialized() override;
    void OnIndicatorUpdate() override;
    void OnRefresh(Refresh refresh) override;

private:
    void RefreshReveal();
    void RefreshSprite();
    /// A member's face on the world map; a ring round the dot on the minimap.
    void RefreshPortrait();

    Link<UISprite> _sprite;
    /// The party member's place, over the marker.
    Link<UISprite> _number;
    Link<Node> _border;
    Link<UITexture> _portraitTexture;
    bool _isDirectional = false;
    bool _isWorldmapMode = false;
    Ref<PlayerBehavior> _player;
    std::shared_ptr<Logic::Party::Member> _partyMember;
    std::optional<Logic::WarpRush::Member> _warpRushMember;
};

} // namespace Tarvish
