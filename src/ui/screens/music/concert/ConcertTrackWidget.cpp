/*
 * Shows one concert part and raises an event carrying its track when a button on it is clicked.
 * SetTrack binds the widget to a track and host, draws all three aspects, then subscribes so that
 * a changed player, instrument or music name redraws its own aspect. The setters only flag the
 * layout as dirty; OnUpdate turns that flag into one MarkAsChanged and also repeats the presence
 * check while the part is held.
 */
#include "ui/screens/music/concert/ConcertTrackWidget.h"

#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/base/Time.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(ConcertTrackWidget, _playerWidget, _instrumentButton, _playerButton, _musicButton, _instrumentSprite,
                 _portraitTexture, _emptyPlayerObject, _nameLabel, _infoLabel, _musicNameLabel, _isMeObjects,
                 _concertHostObjects);

namespace {

/// How often a held part looks again whether its player is still about.
constexpr double PresenceCheckSeconds = 5;
// Opacity of a held part whose player PlayerManager does not find.
constexpr float AbsentAlpha = 0.5f;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const auto& node : nodes) {
        if (node) node->SetActive(active);
    }
}

} // namespace

void ConcertTrackWidget::OnStart() {
    UIWidget::OnStart();
    // The handlers read _track at the moment of the click, so they are added once and still follow
    // later SetTrack calls. Before the first SetTrack they raise a null track.
    _musicButton->Clicked.Add(this, [this] { MusicClicked.Raise(_track); });
    _playerButton->Clicked.Add(this, [this] { SlotClicked.Raise(_track); });
    _instrumentButton->Clicked.Add(this, [this] { InstrumentClicked.Raise(_track); });
}

void ConcertTrackWidget::OnUpdate() {
    // The flag is cleared as it is read, so several setters run between two updates cost a single
    // MarkAsChanged.
    if (std::exchange(_isLayoutDirty, false)) MarkAsChanged();
    if (_playerInfoRefreshAt && Time::Now() >= *_playerInfoRefreshAt) UpdatePlayerWidgetState();
}

Node* ConcertTrackWidget::InstrumentButton() const {
    return _instrumentButton->GetNode();
}

bool ConcertTrackWidget::IsFree() const {
    return !_track || _track->PlayerId.Value().empty();
}

// The test for an empty id matters: without it a free part would count as the local player's
// whenever GameManager::PlayerId is empty as well.
bool ConcertTrackWidget::IsMine() const {
    return _track && !_track->PlayerId.Value().empty() && _track->PlayerId.Value() == GameManager::PlayerId;
}

bool ConcertTrackWidget::IsHostPlayer() const {
    return _track && !_host.empty() && !_track->PlayerId.Value().empty() && _host == _track->PlayerId.Value();
}

void ConcertTrackWidget::SetTrack(Track& track, const std::string& host) {
    // The new subscriptions are keyed to this owner, so it must be renewed before they are added,
    // not after.
    _trackSubscriptions = Owner();
    // Only a pointer is kept, so the track must outlive its use here. Track and host are both set
    // before the drawing calls below, because IsFree, IsMine, IsHostPlayer and SetMusicName read
    // them.
    _track = &track;
    _host = host;
    RefershPlayerInfo();
    SetInstrument(track.Timbre);
    SetMusicName(track.MusicName);
    track.PlayerId.Changed.Add(&_trackSubscriptions, [this](const std::string&) { RefershPlayerInfo(); });
    track.Timbre.Changed.Add(&_trackSubscriptions, [this](const std::string& timbre) { SetInstrument(timbre); });
    track.MusicName.Changed.Add(&_trackSubscriptions, [this](const std::string& name) { SetMusicName(name); });
}

void ConcertTrackWidget::RefershPlayerInfo() {
    if (!_track) return SetPlayer(nullptr);
    // GetPlayerInfo may answer during the call or later. The flag is shared with the callback
    // because a late answer arrives after this function has returned; an answer given at once sets
    // it and keeps the last line from blanking the part again.
    auto answered = std::make_shared<bool>(false);
    _track->GetPlayerInfo({this, [this, answered](const Logic::Music::Concert::PlayerInfoPointer& info) {
                               *answered = true;
                               SetPlayer(info);
                           }});
    // An answer still to come fills the part then; until it does, the part shows nobody.
    if (!*answered) SetPlayer(nullptr);
}

void ConcertTrackWidget::SetPlayer(const Logic::Music::Concert::PlayerInfoPointer& info) {
    _isLayoutDirty = true;
    // Ownership comes from the track's player id, not from the info, so the part is marked as the
    // player's own even before the info arrives.
    SetAllActive(_isMeObjects, IsMine());
    UpdatePlayerWidgetState();
    const bool valid = info && info->Valid;
    _portraitTexture->GetNode()->SetActive(valid);
    if (valid) {
        SetAllActive(_emptyPlayerObject, false);
        PortraitBuilder::Set(info->GetPortraitArgument(), *_portraitTexture);
        // Names are other players' words: they carry no markup.
        const std::string name = EscapeMarkup(info->Name);
        // The crown is added after escaping, since it is markup that must survive.
        _nameLabel->SetText(IsHostPlayer() ? L10N::T::Format("[icon=crown] {0}", name) : name);
        _infoLabel->SetText(L10N::T::Format("{0} <bar/> {1}", LocalizeUtil::FormatLevel(info->Level), info->GetFreq()));
        return;
    }
    _nameLabel->SetText("");
    _infoLabel->SetText("");
    // A held part whose info is missing shows neither portrait nor the free-part objects; those
    // appear only when nobody holds it.
    SetAllActive(_emptyPlayerObject, IsFree());
}

void ConcertTrackWidget::UpdatePlayerWidgetState() {
    if (IsFree()) {
        _playerInfoRefreshAt.reset();
        _playerWidget->SetAlpha(1);
        return;
    }
    // Every check on a held part sets the time of the next: one made at 100 s is repeated by the
    // first update at 105 s or later. A free part clears the time, so OnUpdate stops checking.
    _playerInfoRefreshAt = Time::Now() + PresenceCheckSeconds;
    // Without a PlayerManager the player counts as absent and the part is faded.
    const bool present = PlayerManager::HasInstance() &&
                         PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(_track->PlayerId.Value());
    _playerWidget->SetAlpha(present ? 1 : AbsentAlpha);
}

void ConcertTrackWidget::SetInstrument(const std::string& instrumentId) {
    _isLayoutDirty = true;
    if (IsFree() || instrumentId.empty()) {
        _instrumentSprite->GetNode()->SetActive(false);
        return;
    }
    _instrumentSprite->GetNode()->SetActive(true);
    const auto* instrument =
        MusicManager::HasInstance() ? MusicManager::Instance()->GetInstrument(instrumentId) : nullptr;
    if (instrument)
        instrument->Icon.Set(*_instrumentSprite);
    else
        _instrumentSprite->SetSprite("");
}

void ConcertTrackWidget::SetMusicName(const std::string& name) {
    _isLayoutDirty = true;
    // This asks whether the viewer hosts the concert, whereas IsHostPlayer asks whether this
    // part's player does. A hosting viewer therefore gets the host objects, and the prompt to
    // choose music, on a part held by someone else too.
    const bool leading = !_host.empty() && _host == GameManager::PlayerId;
    SetAllActive(_concertHostObjects, leading);
    if (!name.empty()) return _musicNameLabel->SetText(EscapeMarkup(name));
    _musicNameLabel->SetText(
        leading ? L10N::T::Format("[858480]{0}[-]  [89857A][icon=chat_plus_icon:1.6][-]", L10N::T::_("악보 선택"))
                : std::string());
}

} // namespace Tarvish
