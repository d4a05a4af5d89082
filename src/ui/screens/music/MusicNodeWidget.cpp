/*
 * Fills a row at once from what the sheet itself holds, then extends the name when an answer about
 * its publisher arrives. The player's own shared sheet asks for its count, another player's for
 * the publisher's name, and an unpublished one asks nothing. Rows are filled again for other
 * sheets, so each request carries the number of its filling.
 */
#include "ui/screens/music/MusicNodeWidget.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MusicNodeWidget, _playButton, _nameLabel, _removeButton, _shareButton, _editButton);

void MusicNodeWidget::OnStart() {
    UIWidget::OnStart();
    // A sheet without a note greys its play, and a touch on it says why, as the editor's does.
    _playButton->CanClickWhenDisabled = true;
    _playButton->Clicked.Add(this, [this] {
        // A disabled button with data still raises the event, so the listener can explain; without
        // data the touch is dropped.
        if (_playButton->IsDisabled() && !_hasData) return;
        MusicPlayed.Raise(_musicId);
    });
    _removeButton->Clicked.Add(this, [this] { MusicRemoved.Raise(_musicId); });
    _shareButton->Clicked.Add(this, [this] { MusicShared.Raise(_musicId); });
    _editButton->Clicked.Add(this, [this] { MusicEdited.Raise(_musicId); });
}

void MusicNodeWidget::Set(const MusicId& id, const Messages::Music& music) {
    _musicId = id;
    // If filling 4 is still waiting when Set runs again, the serial becomes 5 and the answer for 4
    // no longer matches, so it cannot write an old name over the new sheet's.
    const int serial = ++_serial;
    const std::string name = EscapeMarkup(music.Name);
    _nameLabel->SetText(name);
    _hasData = music.Data && !music.Data->empty();
    const bool hasNotes = _hasData && Logic::Music::HasNotes(music);
    _shareButton->SetDisabled(!hasNotes || GameManager::ClusterMode != ClusterMode::Online);
    // Editing needs a slot to belong to, so a sheet without one can be played but not edited.
    // Missing notes do not matter here.
    _editButton->SetDisabled(!_hasData || !id.Slot);
    _playButton->SetDisabled(!hasNotes);
    if (!music.Publisher || music.Publisher->empty()) return;
    if (*music.Publisher == GameManager::PlayerId) {
        if (!MusicManager::HasInstance()) return;
        // The callback holds a Ref and tests it first, because the row may be destroyed before the
        // answer comes.
        MusicManager::Instance()->GetSharedMusic(id.SharedId, [self = Ref<MusicNodeWidget>(this), serial, name](
                                                                  const std::optional<Messages::SharedMusic>& sheet) {
            // Without its count the row keeps the name alone; the next look asks again.
            if (!self || self->_serial != serial || !sheet) return;
            self->_nameLabel->SetText(L10N::T::_("{0}  <bar/>  [icon=icon_share] {1}", name, sheet->RefCount));
        });
        return;
    }
    if (!PlayerInfoManager::HasInstance()) return;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        *music.Publisher, {this, [this, serial, name](const PlayerInfoManager::Info& info) {
                               if (_serial != serial || !info->Valid) return;
                               _nameLabel->SetText(L10N::T::_("{0}  <bar/>  <em>{1}</em> [b3b2af]{2}[-]", name,
                                                              EscapeMarkup(info->Name), info->GetFreq()));
                           }});
}

} // namespace Tarvish
