// One part of a concert's recruiting sheet: the player who took it with their portrait, the instrument, and the sheet
// that the leader chose for it. Free parts invite a tap to join.
#pragma once

#include "logic/music/Concert.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <vector>

namespace Tarvish {

class Selectable;
class UILabel;
class UISprite;
class UITexture;

class ConcertTrackWidget : public UIWidget {
    COMPONENT(ConcertTrackWidget, UIWidget)

public:
    using Track = Logic::Music::Concert::Track;

    Event<Track*> InstrumentClicked;
    Event<Track*> MusicClicked;
    Event<Track*> SlotClicked;

    void SetTrack(Track& track, const std::string& host);
    Track* CurrentTrack() const { return _track; }
    /// The instrument's button, beside which its name is shown.
    Node* InstrumentButton() const;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void RefershPlayerInfo();
    void SetPlayer(const Logic::Music::Concert::PlayerInfoPointer& info);
    void UpdatePlayerWidgetState();
    void SetInstrument(const std::string& instrumentId);
    void SetMusicName(const std::string& name);
    bool IsHostPlayer() const;
    bool IsMine() const;
    bool IsFree() const;

    Link<UIWidget> _playerWidget;
    Link<Selectable> _instrumentButton;
    Link<Selectable> _playerButton;
    Link<Selectable> _musicButton;
    Link<UISprite> _instrumentSprite;
    Link<UITexture> _portraitTexture;
    std::vector<Ref<Node>> _emptyPlayerObject;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _musicNameLabel;
    std::vector<Ref<Node>> _isMeObjects;
    std::vector<Ref<Node>> _concertHostObjects;

    std::string _host;
    Track* _track = nullptr;
    Owner _trackSubscriptions;
    std::optional<double> _playerInfoRefreshAt;
    bool _isLayoutDirty = false;
};

} // namespace Tarvish
