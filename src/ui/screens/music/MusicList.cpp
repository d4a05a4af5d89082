/*
 * Fills the sheet list and turns files, bundled pieces, links and MML text into new scores. Init
 * builds the row view that Set then feeds. MIDI bytes, read from a file or downloaded, go through
 * ImportMidi, while text goes through TryImportMML; both meet in OnMusicCreate, which raises
 * MusicCreated. The slot limit is checked when a button is clicked, before any choice of source is
 * offered. Most steps continue in popup or download callbacks, so these capture copies of what
 * they need.
 */
#include "ui/screens/music/MusicList.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "audio/music/MusicManager.h"
#include "core/files/AppData.h"
#include "core/music/MidiFile.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "data/constants/Constants.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/scene/Routine.h"
#include "logic/music/SheetEditing.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Tarvish {

DEFINE_COMPONENT(MusicList, _scrollList, _makeMusicButton, _musicSlotLabel, _importButton, _emptyHint);

namespace {

constexpr float MessageSeconds = 3;
constexpr std::string_view MidiFolder = "Midi";
// Counted from 0: General MIDI keeps its percussion on the channel that is number 10 when counted
// from 1.
constexpr int DrumChannel = 9;
/// A download of a sheet may take this long at most.
constexpr double DownloadSeconds = 30;

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               // The cast is needed because tolower is undefined for negative values, and a char
               // from UTF-8 text can be negative.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::ranges::equal(text.substr(text.size() - end.size()), end,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsWebAddress(std::string_view text) {
    return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

// The size is checked before the buffer is allocated, so an oversized file costs no memory. A read
// that ends short gives nullopt as well, never a partly filled string.
std::optional<std::string> ReadDeviceFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > Midi::MaxFileBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

/// The imports' choices wait a moment, so that the selector has gone before the editor opens.
Routine ImportLater(MusicList* list, std::function<std::optional<std::string>()> read) {
    co_await Seconds(0.1f);
    // The reader runs only after the wait, when the method that started the routine may long have
    // returned; it must therefore own its path or name rather than refer to a local.
    const auto bytes = read();
    if (!bytes) throw std::runtime_error("the chosen MIDI file could not be read");
    list->ImportMidi(*bytes);
}

} // namespace

// Without the constants the count is 0, which makes HasRemainMusicSlot false and so refuses new
// sheets and imports until they are there.
int MusicList::SlotCount() {
    const auto* constants = Yaml::Constants::Instance();
    return constants ? constants->Musician.SlotCount : 0;
}

// Call it before Set: the view starts here from an empty list, and entries given earlier would be
// counted but not shown. The flag lets the body run once, since a second pass would subscribe the
// buttons again.
void MusicList::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = _scrollList->Initialize<ListedMusic, MusicNodeWidget>(
        [](MusicNodeWidget& row, const ListedMusic& entry) { row.Set(entry.first, entry.second); },
        [this](MusicNodeWidget& row) {
            // The row's events are passed on under the list's own, so a listener subscribes to the
            // list once and need not know the rows.
            row.MusicPlayed.Add(this, [this](const MusicId& id) { MusicPlayed.Raise(id); });
            row.MusicEdited.Add(this, [this](const MusicId& id) { MusicEdited.Raise(id); });
            row.MusicRemoved.Add(this, [this](const MusicId& id) { MusicRemoved.Raise(id); });
            row.MusicShared.Add(this, [this](const MusicId& id) { MusicShared.Raise(id); });
        });
    _view->SetList({});
    PointerEvents::Get(_makeMusicButton)->Clicked.Add(this, [this](Node*) { OnMakeMusic(); });
    _importButton->Clicked.Add(this, &MusicList::OnImportMusic);
}

void MusicList::Set(const std::vector<ListedMusic>& musics) {
    _musics = musics;
    if (_view) _view->SetList(musics);
    _emptyHint->SetActive(musics.empty());
    // A list that could not be fetched is not an empty one: the hint to compose a first tune would mislead.
    if (auto* hint = _emptyHint->Get<UILabel>()) {
        // The hint's text is taken once, before the first overwrite. Reading it on each call could
        // pick up the failure message and keep that as the normal hint.
        if (_emptyText.empty()) _emptyText = hint->GetText();
        hint->SetText(MusicManager::MusicsUnavailable() ? L10N::T::_("악보 목록을 불러오지 못했습니다.") : _emptyText);
    }
    // Three sheets with ten slots read "3 / 10", the second part in the weak style.
    _musicSlotLabel->SetText(L10N::T::_("{0}<weak> / {1}</weak>", static_cast<int>(musics.size()), SlotCount()));
}

// Counts the entries last given to Set, so a sheet added or removed elsewhere matters only once
// the list is set again.
bool MusicList::HasRemainMusicSlot() const {
    return static_cast<int>(_musics.size()) < SlotCount();
}

void MusicList::OnMakeMusic() {
    if (!HasRemainMusicSlot())
        return UIManager::SystemMsg(L10N::T::_("더 이상 악보를 만들 수 없습니다."), MessageSeconds);
    MusicCreated.Raise(nullptr);
}

void MusicList::OnImportMusic() {
    if (!HasRemainMusicSlot())
        return UIManager::SystemMsg(L10N::T::_("더 이상 악보를 만들 수 없습니다."), MessageSeconds);
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(L10N::T::_("미디 파일 불러오기"),
              L10N::T::_("<alert_icon/> {0}", MusicManager::GetCopyrightWarningText()),
              MessageBox::OnSelect{this,
                                   [this](int index) {
                                       // The index follows the order of the buttons below: 0 is
                                       // the file, 1 the link, and 2, the cancel button, falls
                                       // through without effect. Reordering the buttons means
                                       // changing these numbers too.
                                       if (index == 0) ImportFromFile();
                                       if (index == 1) ImportFromLink();
                                   }},
              {MessageBox::Button(L10N::T::_("내 미디 파일 불러오기"), PresetButton::Style::Solid),
               MessageBox::Button(L10N::T::_("링크로 불러오기"), PresetButton::Style::Solid),
               MessageBox::Button(L10N::T::_("취소"), PresetButton::Style::Border)});
}

void MusicList::ImportFromFile() {
    auto* selector = PopupGroup::Take<GenericSelector>();
    if (!selector) return;
    selector->ResetArguments();
    selector->SetTitle(L10N::T::_("불러올 악보를 선택해주세요."));
    if (Platform::Instance().IsMobile()) {
        std::string folder = AppData::CombinePath(MidiFolder).string();
        // The backslashes are for display only; the folder is created and searched through
        // MidiFolder.
        std::ranges::replace(folder, '/', '\\');
        selector->SetInfo(EscapeMarkup(folder));
    }
    // Comes before the search, so that the folder is there to be listed even when nothing has been
    // put in it yet.
    AppData::CreateDirectory(MidiFolder);
    // Online mode lists the folder's own files alone; in the other modes files in its subfolders
    // are offered too.
    const auto depth = GameManager::ClusterMode == ClusterMode::Online ? AppData::SearchOption::TopDirectoryOnly
                                                                       : AppData::SearchOption::AllDirectories;
    const std::vector<std::filesystem::path> files = AppData::GetFiles(MidiFolder, "*.mid", depth);
    const std::vector<std::string> resources = Content::List(MidiFolder, ".mid");
    // Device files go in first and bundled pieces after them. The handler below turns a row index
    // back into an entry by this order, so the two loops must not be swapped or filtered on their
    // own.
    for (const auto& file : files) selector->AddItem(EscapeMarkup(file.filename().string()));
    for (const auto& resource : resources)
        selector->AddItem(EscapeMarkup(std::filesystem::path(resource).stem().string()));
    selector->SetSelected(
        GenericSelector::OnSelected{this, [this, files, resources](int index) {
                                        // With 3 files and 2 bundled pieces, index 1 is files[1]
                                        // and index 4 is resources[4 - 3], the second piece; index
                                        // 5 fits neither range and is ignored. A negative index
                                        // becomes huge through the cast and is ignored too.
                                        const auto chosen = static_cast<std::size_t>(index);
                                        if (chosen < files.size()) {
                                            const auto path = files[chosen];
                                            StartRoutine(ImportLater(this, [path] { return ReadDeviceFile(path); }));
                                        } else if (chosen - files.size() < resources.size()) {
                                            const auto name = resources[chosen - files.size()];
                                            StartRoutine(ImportLater(this, [name] { return Content::Read(name); }));
                                        }
                                    }});
    selector->Show();
}

void MusicList::ImportFromLink() {
    // The clipboard is tried first, and the player is asked to type only when it is empty or holds
    // nothing usable.
    const std::string text = Input::Clipboard();
    if (!text.empty() && (IsWebAddress(text) || EndsWithNoCase(text, ".mid"))) return ImportFromLink(text);
    // When the text parses, TryImportMML has already handed the score on, so no input box may
    // follow.
    if (!text.empty() && TryImportMML(text)) return;
    auto* input = PopupGroup::Take<TextInputPopup>();
    if (!input) return;
    input->Show({this, [this](const std::string& typed) { ImportFromLink(typed); }},
                L10N::T::_("불러올 악보 링크를 적어주세요."), {}, true, {}, 0);
}

void MusicList::ImportFromLink(const std::string& text) {
    if (text.empty()) return;
    if (!IsWebAddress(text)) {
        TryImportMML(text);
        return;
    }
    // The address is somebody else's: the player sees where the game would go before it goes there.
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // The address is escaped because the box reads markup, and brackets within it would otherwise
    // change what the player sees. The handler copies the text, since the reference may be gone by
    // the time the player answers.
    box->Show(L10N::T::_("이 주소에서 악보를 불러오시겠습니까?"), EscapeMarkup(text),
              MessageBox::OnOkCancel{this, [this, text](bool confirmed) {
                                         if (confirmed) Download(text);
                                     }});
}

void MusicList::Download(const std::string& url) {
    // The busy icon goes on before the request and has to come off on each way out: in the
    // answer's handler, and in the catch for an address the request refuses.
    BusyIconHolders::Set(*this, true);
    // Downloads share the size limit that ReadDeviceFile puts on device files.
    Http::Options options{.TotalSeconds = DownloadSeconds, .MaxBytes = Midi::MaxFileBytes};
    try {
        Http::Request(url,
                      {this,
                       [this](const std::string* body, const HttpClient::Response&) {
                           BusyIconHolders::Set(*this, false);
                           if (!body || body->empty()) return ReportBadLink();
                           // ImportMidi throws on bytes it cannot use. They are caught here
                           // because the outer catch takes only invalid_argument, while ImportMidi
                           // throws runtime_error; a web page behind the link thus ends in the bad
                           // link message.
                           try {
                               ImportMidi(*body);
                           } catch (const std::exception&) {
                               ReportBadLink();
                           }
                       }},
                      options);
    } catch (const std::invalid_argument&) {
        BusyIconHolders::Set(*this, false);
        ReportBadLink();
    }
}

void MusicList::ReportBadLink() {
    UIManager::SystemMsg(L10N::T::_("불러올 수 없는 링크 주소입니다. 올바른 주소를 입력해주세요."), MessageSeconds);
}

// The first reader that accepts the text wins, and the second is asked only when the first gives
// nothing. False means that no score was made and no event raised.
bool MusicList::TryImportMML(std::string_view text) {
    auto music = Music::CreateFromCorvaneMML(text);
    if (!music) music = Music::CreateFromQuellisMML(text);
    if (!music) return false;
    OnMusicCreate(std::move(*music));
    return true;
}

// Parses the bytes, builds a score and, when it spans several channels, lets the player choose
// which to keep. It can therefore return before the score is handed on, and closing the selector
// without a choice imports nothing.
void MusicList::ImportMidi(std::string_view bytes) {
    const auto sequence = Midi::Read(bytes);
    if (!sequence) throw std::runtime_error("the file is no Standard MIDI File");
    // Keyed by channel; the value stays empty for a channel that names no program, which decides
    // its label below.
    std::map<int, std::optional<int>> programs;
    auto music = Music::Create(*sequence, &programs);
    if (!music) throw std::runtime_error("the file holds no score");
    // With one channel at most there is nothing to choose.
    if (programs.size() <= 1) return OnMusicCreate(std::move(*music));

    auto* selector = PopupGroup::Take<GenericSelector>();
    if (!selector) return;
    selector->ResetArguments();
    selector->SetTitle(L10N::T::_("가져올 채널을 선택해주세요."));
    std::vector<int> channels;
    // The map runs in ascending channel order, and channels keeps that order so that a row can be
    // traced back. Channels 0, 3 and 9 give rows 0, 1 and 2, so chosen row 1 means channel 3.
    for (const auto& [channel, program] : programs) {
        channels.push_back(channel);
        // A known program names the row even on the drum channel; the drum label and the bare
        // number are fallbacks.
        if (program)
            selector->AddItem(MusicManager::GetTimbreName(*program));
        else if (channel == DrumChannel)
            selector->AddItem(L10N::T::_("드럼"));
        else
            selector->AddItem(L10N::T::_("채널 {0}", channel));
    }
    selector->SetSelectableCount(static_cast<int>(channels.size()));
    // The selector answers after this method has returned, so the handler shares ownership of the
    // score to keep it alive.
    auto score = std::make_shared<Music>(std::move(*music));
    selector->SetSelected(
        GenericSelector::OnMultiSelected{this, [this, score, channels](const std::vector<int>& chosen) {
                                             if (chosen.empty()) return;
                                             std::vector<int> kept;
                                             for (const int index : chosen)
                                                 kept.push_back(channels.at(static_cast<std::size_t>(index)));
                                             // Removes each note whose channel was not chosen.
                                             // With channels 0, 3 and 9 and rows 0 and 2 chosen,
                                             // kept is {0, 9} and the notes of channel 3 go.
                                             std::erase_if(score->Notes, [&](const Logic::Music::Note& note) {
                                                 return std::ranges::find(kept, note.Channel) == kept.end();
                                             });
                                             OnMusicCreate(*score);
                                         }});
    selector->Show();
}

// The common end of the MIDI and MML imports. A score over the limits is shortened in place and
// the player told which limit it met, length or amount; MusicCreated is raised in each case, so an
// oversized import still opens.
void MusicList::OnMusicCreate(Music music) {
    switch (Logic::Music::SheetEditing::FitToSheet(music)) {
    case Logic::Music::SheetEditing::Fit::TooLong:
        UIManager::SystemMsg(L10N::T::_("악보로 제작할 수 있는 길이를 초과하여 일부분만 제작되었습니다."),
                             MessageSeconds);
        break;
    case Logic::Music::SheetEditing::Fit::TooMany:
        UIManager::SystemMsg(L10N::T::_("악보로 제작할 수 있는 용량이 초과되어 일부분만 제작되었습니다."),
                             MessageSeconds);
        break;
    case Logic::Music::SheetEditing::Fit::Whole: break;
    }
    MusicCreated.Raise(std::make_shared<Music>(std::move(music)));
}

} // namespace Tarvish
