// One row of the sheet list: the sheet's name, who published a shared one or how many hold it, and its play,
// remove, share and edit buttons. It only shows and reports; the list and the screen decide what a button does.
#pragma once

#include "engine/base/Event.h"
#include "logic/music/Music.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class SelectableButton;
class SelectableWidget;
class UILabel;

class MusicNodeWidget : public UIWidget {
    COMPONENT(MusicNodeWidget, UIWidget)

public:
    using MusicId = Logic::Music::MusicId;

    Event<const MusicId&> MusicRemoved;
    Event<const MusicId&> MusicShared;
    Event<const MusicId&> MusicEdited;
    Event<const MusicId&> MusicPlayed;

    void Set(const MusicId& id, const Messages::Music& music);

private:
    void OnStart() override;

    Link<SelectableWidget> _playButton;
    Link<UILabel> _nameLabel;
    Link<SelectableButton> _removeButton;
    Link<SelectableButton> _shareButton;
    Link<SelectableButton> _editButton;

    MusicId _musicId;
    /// The sheet can be read; without a note in it, it is still kept and edited.
    bool _hasData = false;
    /// Which filling a late answer belongs to; an earlier one's is dropped.
    int _serial = 0;
};

} // namespace Tarvish
