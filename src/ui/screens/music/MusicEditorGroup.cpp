/*
 * Runs the music screen, which switches between the list of sheets and the editor for one of them.
 * _musics is the screen's own copy of the list: opening shows it at once and asks MusicManager for
 * a new one, while saving, removing and sharing change it in place and hand it to the list widget
 * again. Sheets are passed around by id and looked up when needed, since the copy may be replaced
 * while a question is open. Apart from the screen, a hook set up at load time feeds the bubbles
 * over bandstands and answers the concert interactions.
 */
#include "ui/screens/music/MusicEditorGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/platform/Platform.h"
#include "audio/music/MusicManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Routine.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/music/MusicList.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/screens/music/concert/BandstandBubbleGroup.h"
#include "ui/screens/music/concert/ConcertPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MusicEditorGroup, _titleWidget, _musicList, _musicSheetEditor);

namespace {

using Logic::Music::CompareMusic;
using Logic::Music::ListedMusic;

constexpr float MessageSeconds = 3;
constexpr float SharedSeconds = 10;
// An exclusive bound: the numbers tried run from 1 to 99.
constexpr int NameNumbers = 100;
/// The item tag that every instrument carries.
constexpr std::string_view InstrumentTag = "instrument";

// Sheets that compare as equal keep the order they had.
void SortMusics(std::vector<ListedMusic>& musics) {
    std::ranges::stable_sort(musics, [](const auto& a, const auto& b) { return CompareMusic(a, b) < 0; });
}

bool IsInstrument(const ItemData& item) {
    return item.GetPerformanceData("instrument") != nullptr;
}

/// Whether the player's own bag holds anything that can be played.
bool HasInstrument() {
    // Without an inventory the answer is no, and PlayMusic then tells the player where to find
    // instruments.
    if (!InventorySystem::HasInstance()) return false;
    return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                               [](const auto& item) { return item && IsInstrument(*item); });
}

/// A sheet's instrument chosen one after another, then all of them played at once.
Routine ConcertPreview(std::vector<ListedMusic> musics) {
    if (!MusicManager::HasInstance()) co_return;
    const auto& instruments = MusicManager::Instance()->GetInstruments();
    std::vector<std::pair<std::string, Messages::Music>> chosen;
    for (const auto& [id, record] : musics) {
        auto* selector = PopupGroup::Take<GenericSelector>();
        // When no selector can be had the whole preview is given up, including choices already
        // made.
        if (!selector) co_return;
        selector->ResetArguments();
        selector->SetTitle(EscapeMarkup(record.Name));
        for (const auto& instrument : instruments) selector->AddItem(instrument.Name());
        // Shared with the selector's callback, which is registered with Forever() and so must not
        // point into this routine's own variables. It stays empty when the selector is closed
        // without a choice.
        auto answer = std::make_shared<std::optional<int>>();
        selector->SetSelected(GenericSelector::OnSelected{Forever(), [answer](int index) { *answer = index; }});
        selector->Show();
        while (selector->IsVisible()) co_await NextFrame();
        // A sheet that got no answer is left out, and the others are still played.
        if (*answer && **answer < static_cast<int>(instruments.size()))
            chosen.emplace_back(instruments[static_cast<std::size_t>(**answer)].Id, record);
    }
    // Playing waits until the last choice is made, so that all parts start in the same pass. A
    // record that yields no score is skipped.
    for (const auto& [instrument, record] : chosen) {
        if (instrument.empty()) continue;
        if (const auto score = Logic::Music::Music::Create(record)) MusicManager::PlayMidi(instrument, *score, 0);
    }
}

/// The bubbles over bandstands that recruit.
void FollowBandstands(const Owner& owner) {
    if (!ArtifactManager::HasInstance()) return;
    auto& structures = *ArtifactManager::Instance();
    // The previous state comes along, so a bandstand that has just lost its host is still noticed.
    structures.StateChangedWithPrev.Add(&owner, [](Artifact* structure, const Messages::ArtifactState& previous) {
        auto* bubbles = UIManager::FindScript<BandstandBubbleGroup>();
        if (!structure || !bubbles) return;
        const auto& now = structure->ArtifactState.Bandstand;
        const double serverTime = Connections::Frontend().GetPredictedServerTime();
        // Recruiting is stricter than valid: it needs an expiry that lies ahead. A hosted
        // bandstand without an expiry is valid but gets no bubble.
        const bool recruiting =
            MusicEditorGroup::IsValidBandstand(now) && now->ExpiresAt && *now->ExpiresAt > serverTime;
        // With an expiry of 500 and a server time of 470, the bubble is given 30 seconds. Any
        // other change ends in Hide, also for a structure that is no bandstand.
        if ((MusicEditorGroup::IsValidBandstand(previous.Bandstand) || MusicEditorGroup::IsValidBandstand(now)) &&
            recruiting)
            bubbles->Show(*structure, *now->ExpiresAt - serverTime);
        else
            bubbles->Hide(structure->EntityId);
    });
    // A removed structure has its bubble hidden by entity id, without a look at its state.
    structures.Removed.Add(&owner, [](Artifact* structure) {
        if (auto* bubbles = UIManager::FindScript<BandstandBubbleGroup>(); bubbles && structure)
            bubbles->Hide(structure->EntityId);
    });
}

void OnHostConcert(InteractionObject* target) {
    const auto* bandstand = target ? target->GetTargetComponent<Artifact>() : nullptr;
    if (!bandstand) return;
    // The request goes out even when no popup can be had; then just the reservation is left out.
    MusicManager::HostConcert(bandstand->GetPropKey());
    // The sheet opens by itself once the server has made the player its leader.
    if (auto* popup = PopupGroup::Take<ConcertPopup>()) popup->SetReserve(bandstand->EntityId);
}

// Unlike hosting, this has nothing to wait for, so the popup is filled and shown at once.
void OnRegisterConcert(InteractionObject* target) {
    const auto* bandstand = target ? target->GetTargetComponent<Artifact>() : nullptr;
    auto* popup = PopupGroup::Take<ConcertPopup>();
    if (!bandstand || !popup) return;
    popup->Set(bandstand);
    popup->Show();
}

// The bandstands' bubbles and the ring's concert entries work whether the screen has been made or not.
const bool hooked = ScreenHooks::Add("MusicEditorGroup", [](const Owner& owner) {
    // Comes before the test below, so the bubbles are followed even without an interaction system.
    FollowBandstands(owner);
    if (!InteractionSystem::HasInstance()) return;
    auto& interactions = *InteractionSystem::Instance();
    interactions.AddInteractionHandler(Shared::System::Interaction::HostConcert, {&owner, &OnHostConcert});
    interactions.AddInteractionHandler(Shared::System::Interaction::RegisterConcert, {&owner, &OnRegisterConcert});
});

} // namespace

// Both children are set up here, before OnStart subscribes to their events.
void MusicEditorGroup::OnAwake() {
    UIBase::OnAwake();
    _musicList->Init();
    _musicSheetEditor->Init();
}

void MusicEditorGroup::OnStart() {
    UIBase::OnStart();
    HookPlayerController();
    // Tied to success, so a close that TryClose refuses leaves the edit mode on.
    OnOpenSucceed.Add(this, [] { MusicManager::SetMusicEditMode(true); });
    OnCloseSucceed.Add(this, [] { MusicManager::SetMusicEditMode(false); });
    _musicList->MusicEdited.Add(this, &MusicEditorGroup::OnMusicEdit);
    _musicList->MusicCreated.Add(this, &MusicEditorGroup::CreateNewMusic);
    _musicList->MusicRemoved.Add(this, &MusicEditorGroup::OnRemoveMusic);
    _musicList->MusicPlayed.Add(this, &MusicEditorGroup::PlayMusic);
    _musicList->MusicShared.Add(this, &MusicEditorGroup::ShareMusic);
    // Only the id is handed on. PlayMusic and ShareMusic look it up in _musics, so they use the
    // sheet as it was last stored there, not as it stands in the editor.
    _musicSheetEditor->MusicPlayed.Add(this, [this](const Music& music) { PlayMusic(music.Id); });
    _musicSheetEditor->MusicShared.Add(this, [this](const Music& music) { ShareMusic(music.Id); });
    _musicSheetEditor->MusicSaved.Add(this, &MusicEditorGroup::OnMusicSave);
    if (auto* title = _titleWidget->Object()) {
        title->SetTitle(L10N::T::_("{0} <help>uri=ui://Music/Help</help>", L10N::T::_("연주")));
        // The title's button leaves the music screen altogether, whereas TryClose first steps back
        // from the sheet to the list. Both ask about unsaved work.
        title->OnClose.Add(this, [this] { CheckMusicEditCloseWithoutSave([] { UIBase::CloseAllUI(); }); });
    }
    SetChildrenActive(false);
}

// Both tests are needed: ShowList merely hides the editor, which may still hold its sheet.
bool MusicEditorGroup::IsEditing() const {
    return _musicSheetEditor->GetNode()->IsActiveSelf() && _musicSheetEditor->CurrentMusic();
}

// Needs a host with a name that is not empty. No expiry counts as valid, and so does one equal to
// the present server time.
bool MusicEditorGroup::IsValidBandstand(const std::optional<Messages::Bandstand>& bandstand) {
    if (!bandstand || !bandstand->Host || bandstand->Host->empty()) return false;
    return !bandstand->ExpiresAt || *bandstand->ExpiresAt >= Connections::Frontend().GetPredictedServerTime();
}

// Drops nothing by itself: callers that could lose changes go through
// CheckMusicEditCloseWithoutSave first.
void MusicEditorGroup::ShowList() {
    _musicSheetEditor->GetNode()->SetActive(false);
    _musicList->GetNode()->SetActive(true);
}

void MusicEditorGroup::HookPlayerController() {
    // The screens may start before the island's controller exists; a sheet is played only from this screen, so
    // opening it is soon enough.
    if (_hookedController || !PlayerController::HasInstance()) return;
    // OnStart and every TryOpen come through here, so the flag keeps the handler from being added
    // twice.
    _hookedController = true;
    PlayerController::Instance()->TryMoveWhenLocked.Add(this, &MusicEditorGroup::OnTryMoveWhenLocked);
}

bool MusicEditorGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    HookPlayerController();
    // The screen opens on the list, even if it was left with a sheet showing.
    ShowList();
    // Shows the list from last time right away; Refresh replaces it when the answer arrives.
    _musicList->Set(_musics);
    Refresh();
    return true;
}

// With a sheet open, closing means going back to the list. The answer is false even when that
// happens at once, so the screen stays open and a second close is needed to leave it.
bool MusicEditorGroup::TryClose() {
    if (!IsEditing()) return UIBase::TryClose();
    CheckMusicEditCloseWithoutSave([this] { ShowList(); });
    return false;
}

void MusicEditorGroup::Refresh() {
    MusicManager::GetMusics(
        [self = Ref<MusicEditorGroup>(this)](const MusicManager::MusicList& musics) {
            if (self) self->SetMusics(musics);
        },
        true);
}

void MusicEditorGroup::SetMusics(const std::vector<ListedMusic>& musics) {
    _musics = musics;
    // Tells an empty list that has arrived from none at all. Until this is set, lookups find
    // nothing and no new sheet gets a slot.
    _hasList = true;
    _musicList->Set(_musics);
}

// Calls then at once when nothing would be lost, when this version was already confirmed, or when
// there is no box to ask with. Otherwise then waits for the player's consent, and a refusal drops
// it.
void MusicEditorGroup::CheckMusicEditCloseWithoutSave(std::function<void()> then) {
    // Taken when the question is asked. Consent at version 7 holds for 7; once the version is 8,
    // the question comes again.
    const int version = _musicSheetEditor->ModifiedVersion;
    if (!IsEditing() || !_musicSheetEditor->IsMusicDirty() || _musicEditCloseConfirmVersion == version) return then();
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return then();
    // Only the sheet closes here, not the game, whose own question asks the same in Korean.
    box->Show(L10N::T::GetParticularString("악보", "종료하시겠습니까?"),
              L10N::T::_("저장 되지 않은 악보는 사라집니다."),
              MessageBox::OnOkCancel{this,
                                     [this, version, then](bool confirmed) {
                                         if (!confirmed) return;
                                         // Recorded before then runs, so that if then leads back
                                         // into this check it passes without a second question.
                                         _musicEditCloseConfirmVersion = version;
                                         then();
                                     }},
              L10N::T::_("닫기"), L10N::T::_("취소"));
}

// Gives -1 for an id that is not in the list, and for every id while no list has arrived.
int MusicEditorGroup::MusicIndexOf(const MusicId& id) const {
    if (!_hasList) return -1;
    const auto found = std::ranges::find_if(_musics, [&](const ListedMusic& entry) { return entry.first.IsEqual(id); });
    return found == _musics.end() ? -1 : static_cast<int>(found - _musics.begin());
}

bool MusicEditorGroup::TryGetMusic(const MusicId& id, Messages::Music& music) const {
    const int index = MusicIndexOf(id);
    // The output is written in both cases; an unknown id leaves an empty record rather than the
    // caller's old one.
    music = index < 0 ? Messages::Music{} : _musics[static_cast<std::size_t>(index)].second;
    return index >= 0;
}

// The tests go from the sheet to the bag: an unknown id ends silently, while a sheet without notes
// and a bag without instruments each get their own message. Only then is an instrument asked for.
void MusicEditorGroup::PlayMusic(const MusicId& id) {
    Messages::Music record;
    if (!TryGetMusic(id, record)) return;
    if (!Logic::Music::HasNotes(record)) return MusicSheetEditor::TellNothingToPlay();
    if (!HasInstrument()) return TellWhereInstrumentsAre();
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    // Its Confirm with nothing chosen yet picks the first instrument, the only one when the bag holds one, and a
    // second press plays on it.
    selector->MyInventory()
        .Filter(IsInstrument)
        .Title(L10N::T::_("연주 악기 선택"))
        .HelpText(EscapeMarkup(record.Name))
        .AutoFillText(L10N::T::_("확인"))
        .OnConfirmed(PopupItemSelector::OnItem{this,
                                               [id](const ItemData* instrument) {
                                                   if (!instrument) return;
                                                   // The screens are closed first. OnTryMoveWhenLocked
                                                   // asks nothing while one is open, so with them gone
                                                   // a move can bring up the question whether to stop.
                                                   UIBase::CloseAllUI();
                                                   MusicManager::PlayMusic(id, instrument);
                                               }})
        .Show();
}

// Offers the way to the shop only where the menu offers the shop too; otherwise the box just says
// what is missing.
void MusicEditorGroup::TellWhereInstrumentsAre() {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const std::string none = L10N::T::_("연주할 악기가 없습니다.");
    if (!MenuHelper::IsOffered(MenuType::WarpShop))
        return box->Show(none, L10N::T::_("가방에 악기가 있어야 연주할 수 있습니다."));
    // The ruins open on their instruments, which their categories do not gather.
    const auto visit = [](bool confirmed) {
        // Closing the box leaves the player on the music screen.
        if (!confirmed) return;
        UIBase::CloseAllUI();
        const OrTagFilter instruments(std::string(InstrumentTag), 1);
        MarketGroup::OpenAndSearch(&instruments, nullptr, 0);
    };
    box->Show(none, L10N::T::_("가방에 악기가 있어야 연주할 수 있습니다. 악기는 워프 유적에서 구할 수 있습니다."),
              MessageBox::OnOkCancel{this, visit}, L10N::T::_("워프 유적 가기"), L10N::T::_("닫기"));
}

void MusicEditorGroup::OnMusicEdit(const MusicId& id) {
    Messages::Music record;
    if (!TryGetMusic(id, record)) return;
    auto music = Music::Create(record);
    // Not every stored record can be turned into an editable sheet; for one that cannot, the list
    // stays and a message says so.
    if (!music) return UIManager::SystemMsg(L10N::T::_("편집할 수 없는 상태의 악보입니다."), MessageSeconds);
    // The id comes from the list's entry. OnMusicSave needs it to find the entry that it should
    // replace.
    music->Id = id;
    OpenMusicSheet(std::make_shared<Music>(std::move(*music)));
}

void MusicEditorGroup::OpenMusicSheet(std::shared_ptr<Music> music) {
    // Must come first: TryOpen calls ShowList, which would hide the editor again if it had been
    // shown before.
    if (!IsOpened()) Open();
    _musicList->GetNode()->SetActive(false);
    _musicSheetEditor->GetNode()->SetActive(true);
    _musicSheetEditor->Set(std::move(music));
    // Consent to lose the changes of an earlier sheet must not hold for this one.
    _musicEditCloseConfirmVersion = -1;
}

// Finds a free name and a free slot for a new sheet. Gives nothing while no list has arrived, when
// every slot is in use, or when the name and all its numbered forms are taken.
std::optional<std::pair<std::string, int>> MusicEditorGroup::GetNextNewMusic(const std::string& name) const {
    std::string base = name.empty() ? L10N::T::_("새 악보") : name;
    if (const auto first = base.find(' '); first != std::string::npos) {
        const auto rest = std::ranges::count(base, ' ');
        // From two spaces on, the first is kept and the rest are removed: "a b c d" becomes "a
        // bcd".
        if (rest >= 2)
            base.erase(std::remove(base.begin() + static_cast<std::ptrdiff_t>(first) + 1, base.end(), ' '), base.end());
    }
    if (!_hasList) return std::nullopt;
    std::optional<int> slot;
    // Takes the lowest free slot: with 0, 1 and 3 in use, it is 2.
    for (int candidate = 0; candidate < MusicList::SlotCount() && !slot; ++candidate) {
        if (MusicIndexOf(MusicId(candidate)) < 0) slot = candidate;
    }
    if (!slot) return std::nullopt;
    const auto taken = [&](const std::string& candidate) {
        // Only sheets in the player's own slots block a name; one followed from somebody else may
        // share it.
        return std::ranges::any_of(
            _musics, [&](const ListedMusic& entry) { return entry.first.Slot && entry.second.Name == candidate; });
    };
    if (!taken(base)) return std::pair{base, *slot};
    // If "Song" is taken, "Song1" is tried next, up to "Song99".
    for (int number = 1; number < NameNumbers; ++number) {
        std::string candidate = base + std::to_string(number);
        if (!taken(candidate)) return std::pair{std::move(candidate), *slot};
    }
    return std::nullopt;
}

// Null asks for a blank sheet; a sheet passed in keeps its notes but may get another name. It
// joins _musics when it is saved, so giving it up leaves the list as it was.
void MusicEditorGroup::CreateNewMusic(std::shared_ptr<Music> music) {
    const auto next = GetNextNewMusic(music ? music->Name : std::string());
    if (!next) return;
    if (!music) music = std::make_shared<Music>();
    music->Id = MusicId(next->second);
    music->Name = next->first;
    const bool imported = !music->Notes.empty();
    OpenMusicSheet(music);
    // Imported notes are not stored yet, so closing has to ask about them. The mark is set after
    // the editor has received the sheet; a blank one goes unmarked, as there is nothing to lose.
    if (imported) _musicSheetEditor->SetMusicDirty(true);
}

// Brings the screen's copy up to date after a save. A sheet without a slot is not the player's own
// and is ignored.
void MusicEditorGroup::OnMusicSave(const Music& music) {
    if (!_hasList || !music.Id.Slot) return;
    const int index = MusicIndexOf(music.Id);
    if (index < 0) {
        // A sheet saved for the first time has no entry yet and must be sorted in; a known one is
        // replaced where it stands.
        _musics.emplace_back(music.Id, music.ToMessage());
        SortMusics(_musics);
    } else {
        _musics[static_cast<std::size_t>(index)].second = music.ToMessage();
    }
    _musicList->Set(_musics);
}

void MusicEditorGroup::OnRemoveMusic(const MusicId& id) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(L10N::T::_("선택한 악보를 삭제하시겠습니까?"), MessageBox::OnOkCancel{this, [this, id](bool confirmed) {
                                                                                        // The id is passed on, not an index, because the
                                                                                        // list may change while the question is open.
                                                                                        if (confirmed) RemoveMusic(id);
                                                                                    }});
}

void MusicEditorGroup::RemoveMusic(const MusicId& id) {
    const int index = MusicIndexOf(id);
    if (index < 0) return;
    // Removed from the screen before the server has answered. If the request fails, Refresh
    // fetches the list anew and the sheet can reappear.
    _musics.erase(_musics.begin() + index);
    _musicList->Set(_musics);
    const auto refreshOnFailure = [self = Ref<MusicEditorGroup>(this)](bool succeeded) {
        if (!succeeded && self) self->Refresh();
    };
    // An own sheet is deleted from its slot, while a shared one is merely no longer followed.
    if (id.Slot)
        MusicManager::RemoveMusic(*id.Slot, refreshOnFailure);
    else
        MusicManager::ChangeFollowMusic(id.SharedId, false, refreshOnFailure);
}

void MusicEditorGroup::GetOrMakeSharedMusicSheetId(const MusicId& id, const Messages::Music& music,
                                                   std::function<void(const std::string&)> callback) {
    // The chat's list offers every sheet: one without a note is not offered to others, as it is not played.
    if (!Logic::Music::HasNotes(music))
        return UIManager::SystemMsg(L10N::T::_("악보에 음표가 없어 공유할 수 없습니다."), MessageSeconds);
    // A sheet that is already shared needs neither a question nor another publishing.
    if (!id.SharedId.empty()) return callback(id.SharedId);
    if (!id.Slot) return;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const int slot = *id.Slot;
    box->Show(L10N::T::_("악보를 공유하시겠습니까?"),
              L10N::T::_("<alert_icon/> {0}", L10N::T::_("공유 시 악보를 더 이상 수정할 수 없습니다.")),
              MessageBox::OnOkCancel{Forever(), [slot, callback](bool confirmed) {
                                         if (!confirmed) return;
                                         MusicManager::PublishMusic(
                                             slot, [callback](const std::optional<Messages::SharedSheet>& sheet) {
                                                 if (sheet) callback(sheet->SheetId);
                                             });
                                     }});
}

// The link ends in the shared id, which the Import entry of AddUriMethods hands to ImportMusic
// when the link is followed.
Messages::RadioLink MusicEditorGroup::MakeMusicExport(const std::string& sharedId, const std::string& name) {
    // A chat line's text is shown as it was written, markup and all: the link's look comes from its link alone.
    return {.Text = L10N::T::_("{0} 악보를 공유합니다.", name),
            .Link = "icon=icon_music_small, color=FF7E29, link=ui://Music/Import/" + sharedId};
}

// Sharing may have to publish the sheet first, so everything after the lookup runs in a callback
// that holds its own copies of the id and the record.
void MusicEditorGroup::ShareMusic(const MusicId& id) {
    Messages::Music record;
    if (!TryGetMusic(id, record)) return;
    GetOrMakeSharedMusicSheetId(id, record,
                                [self = Ref<MusicEditorGroup>(this), id, record](const std::string& shared) {
                                    if (!self || shared.empty()) return;
                                    // Publishing ends the editing of a sheet, so the editor is
                                    // left for the list.
                                    self->ShowList();
                                    // The ids differ when the sheet has just been published. Its
                                    // entry then changes from a slot to the shared id, which frees
                                    // the slot for a new sheet and makes a later removal an
                                    // unfollowing.
                                    if (shared != id.SharedId) {
                                        const int index = self->MusicIndexOf(id);
                                        if (index >= 0) {
                                            self->_musics[static_cast<std::size_t>(index)].first = MusicId(shared);
                                        } else {
                                            // The entry can have gone while the request was under
                                            // way; it is then put back from the copied record.
                                            self->_musics.emplace_back(MusicId(shared), record);
                                            SortMusics(self->_musics);
                                        }
                                        self->_musicList->Set(self->_musics);
                                    }
                                    // Sent for newly published and for already shared sheets
                                    // alike, and before the popup, so a missing popup does not
                                    // stop it.
                                    SocialSystem::Instance()->SystemSay(MakeMusicExport(shared, record.Name),
                                                                        Shared::Chat::ChannelType::Region);
                                    auto* popup = ConfirmPopup::Next();
                                    if (!popup) return;
                                    popup->AddButton(L10N::T::_("지역 채팅 이동"),
                                                     {Forever(), [] {
                                                          // The chat lies under the music screen: it goes first.
                                                          UIBase::CloseAllUI();
                                                          auto* chat = UIManager::FindScript<ChattingGroupBase>();
                                                          if (chat)
                                                              chat->Open(Logic::Social::ChatFilterType::Region, {});
                                                      }});
                                    popup->ShowInTurn(L10N::T::_("악보가 공유 되었습니다."), SharedSeconds);
                                });
}

// Reached when the player tries to move while locked. Offers to stop the music, but only if the
// local player is in fact playing.
void MusicEditorGroup::OnTryMoveWhenLocked() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !player->IsPlayingMusic()) {
        _askingToStop = false;
        return;
    }
    if (UIBase::HasOpenedUI()) return;
    MessageBox* box = UIManager::GetMessageBox();
    // Further attempts to move can follow while a box is showing, and they must not open it again.
    if (!box || box->IsVisible()) return;
    box->Show(L10N::T::_("연주를 종료하겠습니까?"), MessageBox::OnOkCancel{this, [](bool confirmed) {
                                                                               if (confirmed) MusicManager::StopMusic();
                                                                           }});
}

void MusicEditorGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("Import/{sharedSheetId}", this, &MusicEditorGroup::ImportMusic);
    methods.Add("Help", this, &MusicEditorGroup::HelpMusicTooltip);
    methods.Add("ConcertTest", this, &MusicEditorGroup::ConcertTest);
    UIBase::AddUriMethods(methods);
}

void MusicEditorGroup::ImportMusic(const std::string& sharedId) {
    // The id is the variable part of the link, so it may be empty; there is then nothing to
    // follow.
    if (sharedId.empty()) return;
    // A link in chat is somebody else's: the sheet is followed only when the player agrees.
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(L10N::T::_("공유받은 악보를 저장하시겠습니까?"),
              MessageBox::OnOkCancel{this, [sharedId](bool confirmed) {
                                         if (!confirmed) return;
                                         // Success is reported with a message, failure with none.
                                         // _musics is not touched here; the Refresh in TryOpen
                                         // fetches the list anew.
                                         MusicManager::ChangeFollowMusic(sharedId, true, [](bool succeeded) {
                                             if (succeeded)
                                                 UIManager::SystemMsg(L10N::T::_("공유받은 악보가 저장되었습니다."),
                                                                      MessageSeconds);
                                         });
                                     }});
}

void MusicEditorGroup::HelpMusicTooltip() {
    auto* popup = PopupGroup::Take<SimpleTextListPopup>();
    if (!popup) return;
    // The same help link serves both views: an open sheet gets help on composing, the list gets
    // help on playing and sharing.
    if (IsEditing()) {
        popup->Set(
            L10N::T::_("작곡하기"),
            {Platform::Instance().UsePCUI()
                 ? L10N::T::_("건반을 눌러 음계 노트를 입력합니다. 입력한 노트는 클릭하여 <em>편집</em>할 수 있습니다.")
                 : L10N::T::_("건반을 눌러 음계 노트를 입력합니다.입력한 노트는 터치하여 <em>편집</em>할 수 있습니다."),
             L10N::T::_("<em>BPM</em>을 입력하여 곡의 빠르기를 조절할 수 있습니다.")});
    } else {
        popup->Set(
            L10N::T::_("악기연주와 합주"),
            {L10N::T::_("제작한 악기로 보유하고 있는 악보를 연주할 수 있고, 악보는 연주 화면에서 새 악보 추가 및 "
                        "불러오기를 통해 제작할 수 있습니다."),
             L10N::T::_("함께 연주할 사람들과 모닥불에서 <em>합주</em>를 할 수 있습니다."),
             L10N::T::_("<em>사용하는 기기의 특정 경로</em>에 위치하는 <em>미디파일</em>을 불러오거나, <em>미디파일 "
                        "링크주소</em>를 입력하여 손 쉽게 악보로 옮길 수 있습니다. 불러온 파일에 담긴 채널 중 원하는 "
                        "미디 채널를 선택하여 악보를 제작할 수 있습니다."),
             L10N::T::_("연주화면의 공유버튼, 채팅탭에 악보공유를 눌러서 자신이 만든 악보를 <em>공유</em>할 수 "
                        "있습니다. 단,공유한 악보는 <em>편집</em>이 불가능해집니다."),
             L10N::T::_("다른 사람에게 공유 받은 악보로 연주할 수 있습니다. 하지만 원작자의 파일이 삭제, 사용 "
                        "정지되면 공유받은 악보들도 사용이 불가능해집니다.")});
    }
    popup->Show();
}

void MusicEditorGroup::ConcertTest() {
    // A developer's preview of an ensemble; players have no such link.
    if (!Debug::IsDebugBuild()) return;
    MusicManager::GetMusics([self = Ref<MusicEditorGroup>(this)](const MusicManager::MusicList& musics) {
        // The routine takes the list by value, as it must last through the frames spent waiting
        // for choices.
        if (self) self->StartRoutine(ConcertPreview(musics));
    });
}

} // namespace Tarvish
