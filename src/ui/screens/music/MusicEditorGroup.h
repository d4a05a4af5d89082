// The music screen: the sheet list and the sheet editor, one at a time. It keeps the player's sheets as the server
// lists them and carries out what the panels ask: play a sheet on an instrument, edit, create, save, remove and
// share, and take in a sheet shared through a chat link. It also asks a performing player who tries to walk away
// whether to stop.
#pragma once

#include "logic/music/Music.h"
#include "ui/framework/screens/UIBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class InteractionObject;
class MusicList;
class MusicSheetEditor;
class UITitle;
namespace Messages {
struct Bandstand;
struct RadioLink;
} // namespace Messages

class MusicEditorGroup : public UIBase {
    COMPONENT(MusicEditorGroup, UIBase)

public:
    using Music = Logic::Music::Music;
    using MusicId = Logic::Music::MusicId;

    std::string_view UriKey() const override { return "Music"; }

    int MusicIndexOf(const MusicId& id) const;
    bool TryGetMusic(const MusicId& id, Messages::Music& music) const;
    void OpenMusicSheet(std::shared_ptr<Music> music);
    void CreateNewMusic(std::shared_ptr<Music> music);
    void Refresh();
    bool IsEditing() const;

    static void GetOrMakeSharedMusicSheetId(const MusicId& id, const Messages::Music& music,
                                            std::function<void(const std::string&)> callback);
    static Messages::RadioLink MakeMusicExport(const std::string& sharedId, const std::string& name);

    /// The name and slot a new sheet gets; none when every slot or name is taken.
    std::optional<std::pair<std::string, int>> GetNextNewMusic(const std::string& name) const;
    const std::vector<Logic::Music::ListedMusic>& Musics() const { return _musics; }
    /// The list as the server gives it.
    void SetMusics(const std::vector<Logic::Music::ListedMusic>& musics);
    MusicSheetEditor& Editor() const { return *_musicSheetEditor; }
    /// A bandstand that someone leads and whose recruitment has not run out.
    static bool IsValidBandstand(const std::optional<Messages::Bandstand>& bandstand);

protected:
    bool TryOpen() override;
    bool TryClose() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void OnAwake() override;
    void OnStart() override;

    void ShowList();
    void CheckMusicEditCloseWithoutSave(std::function<void()> then);
    void PlayMusic(const MusicId& id);
    /// Instead of a choice with nothing in it: where an instrument is found, and the way there where it is offered.
    void TellWhereInstrumentsAre();
    void OnMusicEdit(const MusicId& id);
    void OnRemoveMusic(const MusicId& id);
    void RemoveMusic(const MusicId& id);
    void ShareMusic(const MusicId& id);
    void OnMusicSave(const Music& music);
    void HookPlayerController();
    void OnTryMoveWhenLocked();
    void ImportMusic(const std::string& sharedId);
    void HelpMusicTooltip();
    void ConcertTest();

    Link<UITitle> _titleWidget;
    Link<MusicList> _musicList;
    Link<MusicSheetEditor> _musicSheetEditor;

    int _musicEditCloseConfirmVersion = -1;
    std::vector<Logic::Music::ListedMusic> _musics;
    bool _hasList = false;
    bool _askingToStop = false;
    bool _hookedController = false;
};

} // namespace Tarvish
