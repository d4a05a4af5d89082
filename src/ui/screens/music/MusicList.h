// The list half of the music screen: the player's sheets with a slot counter, a new empty sheet, and imports of
// Standard MIDI Files (from the device, the game's own pieces or a link) and of MML text from the clipboard. Every
// import ends in the sheet limits and hands the new score to the screen, which opens it unsaved in the editor.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/music/Music.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class MusicNodeWidget;
class SelectableButton;
class UILabel;

class MusicList : public Component {
    COMPONENT(MusicList, Component)

public:
    using Music = Logic::Music::Music;
    using MusicId = Logic::Music::MusicId;
    using ListedMusic = Logic::Music::ListedMusic;

    Event<const MusicId&> MusicPlayed;
    Event<const MusicId&> MusicEdited;
    Event<const MusicId&> MusicRemoved;
    Event<const MusicId&> MusicShared;
    /// None for an empty sheet; an imported score otherwise.
    Event<std::shared_ptr<Music>> MusicCreated;

    void Init();
    void Set(const std::vector<ListedMusic>& musics);
    bool HasRemainMusicSlot() const;
    static int SlotCount();

    void OnMusicCreate(Music music);
    /// Throws when the bytes are no Standard MIDI File.
    void ImportMidi(std::string_view bytes);
    bool TryImportMML(std::string_view text);
    void ImportFromFile();
    void ImportFromLink();
    void ImportFromLink(const std::string& text);
    void OnImportMusic();

private:
    void OnMakeMusic();
    void Download(const std::string& url);
    void ReportBadLink();

    Link<QInfiniteScrollView> _scrollList;
    Link<Node> _makeMusicButton;
    Link<UILabel> _musicSlotLabel;
    Link<SelectableButton> _importButton;
    /// What to do, while there is no sheet yet.
    Link<Node> _emptyHint;
    /// The hint's own text, shown again once the list comes.
    std::string _emptyText;

    Ref<QInfiniteScrollView::View<ListedMusic, MusicNodeWidget>> _view;
    std::vector<ListedMusic> _musics;
    bool _isInit = false;
};

} // namespace Tarvish
