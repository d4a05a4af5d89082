/*
 * Shows the parts of one bandstand's concert and turns clicks on them into MusicManager requests.
 * The click handlers don't edit the tracks: a changed record arrives through the artifact
 * manager's StateChanged event, and UpdateBandstand writes it into the concert already held. Set
 * has to come before Show, because the popup is showable only while it holds a concert. Hiding
 * drops that concert, so callbacks that can run later test it again before using it.
 */
#include "ui/screens/music/concert/ConcertPopup.h"

#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/music/Concerts.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/music/concert/ConcertTrackWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ConcertPopup, _titleLabel, _helpButton, _clearButton, _clearButtonLabel, _scrollView, _cancelButton,
                 _confirmButton);

namespace {

using L10N::T::_;
using Logic::Music::Concert;

constexpr float MessageSeconds = 3;
constexpr float InstrumentNameSeconds = 5;

// An item counts as an instrument when its performance data has this entry. The same test picks an
// instrument for a free part and filters the selector, so both accept the same items.
bool IsInstrument(const ItemData& item) {
    return item.GetPerformanceData("instrument") != nullptr;
}

// Null while there is no inventory system, so callers have to check before searching it.
const Inventory* PlayerInventory() {
    return InventorySystem::HasInstance() ? &InventorySystem::Instance()->PlayerInventory() : nullptr;
}

} // namespace

void ConcertPopup::OnAwake() {
    TooltipBase::OnAwake();
    // The handlers receive the clicked track as an argument, so a row's binding doesn't depend on
    // which track the row shows at the time.
    _scrollView->Nodes.Init({this, [this](Node* row) {
                                 auto* widget = row->Get<ConcertTrackWidget>();
                                 widget->SlotClicked.Add(this, &ConcertPopup::OnClickSlot);
                                 widget->InstrumentClicked.Add(this, &ConcertPopup::OnClickInstrument);
                                 widget->MusicClicked.Add(this, &ConcertPopup::OnClickMusic);
                             }});
    _cancelButton->SetText(_("닫기"));
    _confirmButton->SetText(_("합주 시작"));
    _helpButton->Clicked.Add(this, [] { ShowHelpPopup(); });
    _clearButton->Clicked.Add(this, &ConcertPopup::Leave);
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _confirmButton->Clicked.Add(this, &ConcertPopup::Perform);
    FollowBandstands();
}

// Called on waking and from every entry that names a bandstand, since those can come in either
// order. The flag is set by the first call and turns later ones back, so one state change doesn't
// run UpdateBandstand twice.
void ConcertPopup::FollowBandstands() {
    if (std::exchange(_following, true) || !ArtifactManager::HasInstance()) return;
    ArtifactManager::Instance()->StateChanged.Add(this, &ConcertPopup::UpdateBandstand);
}

void ConcertPopup::OnShow() {
    TooltipBase::OnShow();
    // The list of sheets is kept for one showing only. Dropping it here makes the first click on a
    // part's sheet fetch it again, so sheets saved in between can appear.
    _musics.reset();
}

// Ends everything tied to this showing. Another Set is needed before the popup can show again, and
// with the remembered instrument cleared, the next free part taken falls back to the first
// instrument in the bag.
void ConcertPopup::OnHide() {
    TooltipBase::OnHide();
    _concert.reset();
    _lastSelectedInstrumentId.clear();
    _reservedBandstand.clear();
    _reserveValidAt = 0;
}

// Only arms the popup; UpdateBandstand does the opening. Reserved at 100 seconds, it still opens
// for a change at 103 but not for one after that.
void ConcertPopup::SetReserve(const std::string& bandstandId) {
    FollowBandstands();
    _reservedBandstand = bandstandId;
    _reserveValidAt = Time::Now() + ReserveSeconds;
}

// The old concert goes first, so a null bandstand or one without a record leaves the popup
// unshowable instead of showing the previous concert.
void ConcertPopup::Set(const Artifact* bandstand) {
    FollowBandstands();
    _reservedBandstand.clear();
    _reserveValidAt = 0;
    _concert.reset();
    if (!bandstand || !bandstand->ArtifactState.Bandstand) return;
    Set(bandstand->GetPropKey(), *bandstand->ArtifactState.Bandstand);
}

void ConcertPopup::Set(const Messages::PropKey& bandstand, const Messages::Bandstand& record) {
    FollowBandstands();
    _reservedBandstand.clear();
    _reserveValidAt = 0;
    _concert = std::make_unique<Concert>(bandstand);
    // The record must be in the concert before anything below runs, as the rows, the buttons and
    // the title are all built from its tracks and host.
    _concert->Set(record);
    RefreshRows();
    const bool leading = _concert->IsHost();
    // Only the leader gets the start button. Perform doesn't check for leadership itself and
    // relies on this.
    _confirmButton->GetNode()->SetActive(leading);
    _clearButtonLabel->SetText(
        L10N::T::Format("{0} [icon=icon_chat_exit:1.5]", leading ? _("합주 해산") : _("합주 탈퇴")));
    _titleLabel->SetText(_("합주 모집"));
    if (!_concert->Host.empty()) {
        const std::string host = _concert->Host;
        // The name may arrive after the popup has closed or moved to another concert, so the reply
        // is used only if the host is still the one asked about. Until then the general title
        // stands.
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            host, {this, [this, host](const PlayerInfoManager::Info& info) {
                       if (!_concert || _concert->Host != host || !info || !info->Valid) return;
                       _titleLabel->SetText(_("{0}님의 합주 모집", EscapeMarkup(info->Name)));
                   }});
    }
    OnBandstandUpdate();
}

// Gives each track a row, in track order, and scrolls back to the start. Only Set calls this;
// later updates of the same concert skip it, so they don't move the player's scroll position.
void ConcertPopup::RefreshRows() {
    auto& rows = _scrollView->Nodes;
    rows.BeginLoad();
    for (const auto& track : _concert->Tracks)
        rows.GetNext()->Get<ConcertTrackWidget>()->SetTrack(*track, _concert->Host);
    rows.EndLoad();
    _scrollView->ResetPosition();
}

// Matches by the address of the track, not by its contents, and gives null when no row shows it.
ConcertTrackWidget* ConcertPopup::RowOf(const Concert::Track* track) const {
    for (Node* row : _scrollView->Nodes) {
        auto* widget = row->Get<ConcertTrackWidget>();
        if (widget->CurrentTrack() == track) return widget;
    }
    return nullptr;
}

// Runs for every structure's state change. While hidden it looks only for the reserved bandstand;
// while visible it follows the concert shown and ignores other structures.
void ConcertPopup::UpdateBandstand(Artifact* structure) {
    if (!structure) return;
    if (!IsVisible()) {
        if (_reservedBandstand.empty() || Time::Now() > _reserveValidAt || structure->EntityId != _reservedBandstand)
            return;
        // Set also uses up the reservation, so once the player closes the popup, further changes
        // at this bandstand don't reopen it.
        Set(structure);
        Show();
        return;
    }
    if (!_concert) return Hide();
    if (structure->EntityId != _concert->Bandstand.EntityId) return;
    const auto& record = structure->ArtifactState.Bandstand;
    // The title, the start button and the leave label are set up for one host and are not redone
    // by an update. So the popup closes when the record or its host is gone, and also when the
    // lead passes from one player to another.
    if (!record || !record->Host || record->Host->empty() || *record->Host != _concert->Host) return Hide();
    _concert->Set(*record);
    OnBandstandUpdate();
}

// A leader can always disband, but anyone else needs a part to give up. This is worked out again
// after every update because parts are taken and freed while the popup is open.
void ConcertPopup::OnBandstandUpdate() {
    if (!_concert) return;
    bool holdsPart = false;
    for (const auto& track : _concert->Tracks) holdsPart |= track->PlayerId.Value() == GameManager::PlayerId;
    _clearButton->SetDisabled(!_concert->IsHost() && !holdsPart);
}

void ConcertPopup::ShowHelpPopup() {
    auto* popup = PopupGroup::Take<SimpleTextListPopup>();
    if (!popup) return;
    popup->Set(
        _("합주도움말"),
        {_("모닥불에서 합주버튼을 선택하여 합주를 이끌 수 있습니다.\n최초 합주버튼 누른 사람이 지휘자가 되며 악보 "
           "등록과 합주시작 권한을 갖습니다.\n단, 1시간이상 별도 행동을 하지 않는 경우 합주를 시도하는 다른 "
           "사람에게 권한이 이양될 수 있습니다."),
         _("합주에 참가하려면 가방 내 악기를 보유해야 합니다.\n악보는 지휘자가 등록할 수 있으며, 악기는 "
           "캐릭터초상화 좌측에 악기 아이콘을 눌러 변경할 수 있습니다."),
         _("악보와 악기가 준비되어 있는 참가자만 합주를 진행할 수 있습니다.\n준비하는 모닥불에서 일정거리 이상 "
           "떨어지면 합주시작 시 합주에서 제외됩니다."),
         _("닫기버튼을 누르면 악기, 참가여부를 모두 유지한 상태에서 합주모집 화면을 종료합니다.\n종료한 "
           "상태에서 자유롭게 채팅 및 이동 등을 할 수 있으며 합주를 진행했던 모닥불을 선택하여 합주모집으로 "
           "돌아올 수 있습니다."),
         _("합주해산은 지휘자만 할 수 있으며 참가자를 포함하여 진행 중인 합주 모집을 취소합니다.\n합주탈퇴는 "
           "참가자만 할 수 있으며 본인의 악기, 참가여부를 취소하고 합주 모집에서 이탈합니다.")});
    popup->Show();
}

// A free part is taken, the player's own part is given up, and a part held by someone else is left
// alone.
void ConcertPopup::OnClickSlot(Concert::Track* track) {
    if (!_concert || !track) return;
    if (track->PlayerId.Value().empty()) {
        const Inventory* inventory = PlayerInventory();
        const ItemData* instrument = nullptr;
        // Looked up by id again because the item may have left the bag since it was chosen. If it
        // isn't found, the first instrument in the bag is used.
        if (inventory && !_lastSelectedInstrumentId.empty()) instrument = inventory->Find(_lastSelectedInstrumentId);
        if (!instrument && inventory) {
            for (const auto& item : inventory->Items) {
                if (item && IsInstrument(*item)) {
                    instrument = item.get();
                    break;
                }
            }
        }
        if (!instrument) return UIManager::SystemMsg(_("연주에 사용할 악기가 필요합니다."), MessageSeconds);
        _lastSelectedInstrumentId = instrument->Id;
        MusicManager::RegisterConcert(_concert->Bandstand, track->Index, instrument->Id);
        return;
    }
    if (track->PlayerId.Value() == GameManager::PlayerId) MusicManager::UnregisterConcert(_concert->Bandstand);
}

// On the player's own part this opens a selector to change the instrument; on another player's
// part it only shows the instrument's name beside the row. A free part does nothing.
void ConcertPopup::OnClickInstrument(Concert::Track* track) {
    if (!_concert || !track || track->PlayerId.Value().empty()) return;
    if (track->PlayerId.Value() == GameManager::PlayerId) {
        auto* selector = PopupGroup::Take<PopupItemSelector>();
        if (!selector) return;
        // The index is copied because the track belongs to the concert, which may be gone by the
        // time the player confirms.
        const int index = track->Index;
        selector->MyInventory()
            .Filter(IsInstrument)
            .Title(_("연주 악기 선택"))
            .ConfirmText(_("확인"))
            .OnConfirmed(PopupItemSelector::OnItem{this,
                                                   [this, index](const ItemData* item) {
                                                       if (!item || !_concert) return;
                                                       _lastSelectedInstrumentId = item->Id;
                                                       // Changing the instrument sends the same request as
                                                       // taking a part, with the index of the part already
                                                       // held.
                                                       MusicManager::RegisterConcert(_concert->Bandstand, index,
                                                                                     item->Id);
                                                   }})
            .Show();
        return;
    }
    const auto* instrument = MusicManager::Instance()->GetInstrument(track->Timbre.Value());
    ConcertTrackWidget* row = RowOf(track);
    auto* tooltip = PopupGroup::Take<LineTooltip>();
    if (!instrument || !row || !tooltip) return;
    // Only the name: an empty comment would keep the lines that the shared tooltip showed last, for another screen.
    tooltip->Set(instrument->Name(), std::vector<LineData>());
    tooltip->Direction = TooltipDirection::Horizontal;
    tooltip->Sign = -1;
    tooltip->Show(row->InstrumentButton(), {0, 0}, InstrumentNameSeconds);
}

void ConcertPopup::OnClickMusic(Concert::Track* track) {
    if (!_concert || !track || !_concert->IsHost()) return;
    const int index = track->Index;
    if (_musics) return SelectTrackMusic(index);
    // The reply can come after the popup is destroyed, so the callback holds a reference it can
    // test instead of a bare pointer.
    MusicManager::GetMusics([self = Ref<ConcertPopup>(this), index](const MusicManager::MusicList& musics) {
        if (!self) return;
        self->_musics = musics;
        self->SelectTrackMusic(index);
    });
}

void ConcertPopup::SelectTrackMusic(int trackIndex) {
    // A fetched list that is empty is kept too, so further clicks in the same showing give this
    // message without another request.
    if (!_musics || _musics->empty()) return UIManager::SystemMsg(_("악보가 없습니다."), MessageSeconds);
    auto* selector = PopupGroup::Take<GenericSelector>();
    if (!selector) return;
    selector->ResetArguments();
    selector->SetTitle(_("악보를 선택해주세요."));
    // Names are escaped for display only; the request below sends the name as stored. Items are
    // added in list order, which lets the selected index address the list directly.
    for (const auto& [id, music] : *_musics) selector->AddItem(EscapeMarkup(music.Name));
    selector->SetSelected(GenericSelector::OnSelected{
        this, [this, trackIndex](int index) {
            // The list may have been dropped or replaced while the selector was open. With three
            // sheets only 0 to 2 pass, and anything else changes nothing.
            if (!_concert || !_musics || index < 0 || index >= static_cast<int>(_musics->size())) return;
            const auto& [id, music] = (*_musics)[index];
            MusicManager::SetConcertMusic(_concert->Bandstand, trackIndex, id, music.Name);
        }});
    selector->Show();
}

void ConcertPopup::Leave() {
    if (!_concert) return Hide();
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // Fixed when the question is asked, so the answer carries out what the player read, either
    // disbanding or leaving.
    const bool leading = _concert->IsHost();
    box->Show(leading ? _("합주 모집을 포기하시겠습니까?") : _("참가 중인 합주그룹을 떠나시겠습니까?"),
              MessageBox::OnOkCancel{this, [this, leading](bool confirmed) {
                                         if (!confirmed || !_concert) return;
                                         if (leading)
                                             MusicManager::FinishConcert(_concert->Bandstand);
                                         else
                                             MusicManager::UnregisterConcert(_concert->Bandstand);
                                         // Hiding comes last because it destroys the concert whose
                                         // bandstand key the requests above use.
                                         Hide();
                                     }});
}

// Starts the concert only if it reports itself playable; otherwise the player is told to prepare
// instruments and sheets. The popup isn't closed here in either case.
void ConcertPopup::Perform() {
    if (!_concert) return;
    int playable = 0;
    if (_concert->IsPlayable(playable)) return MusicManager::PlayConcert(_concert->Bandstand);
    UIManager::SystemMsg(_("연주에 필요한 악기와 악보를 준비해주세요."), MessageSeconds);
}

} // namespace Tarvish
