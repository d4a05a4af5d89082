#include "offline/player/MusicRequests.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "net/messages/session/Replies.h"
#include "offline/net/MeasureRecord.h"
#include "offline/player/Player.h"
#include "offline/world/ItemFacts.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/World.h"

namespace Tarvish::Offline::MusicRequests {
namespace {

using namespace Messages;

Musics SavedScores(Player& player) {
    const auto& scores = player.Context().Musics;
    return scores ? Musics{*scores} : Musics{};
}

void HandleGetMusicsMsg(Player& player, const GetMusics&, uint32_t seq) {
    player.Send(SavedScores(player), seq);
}

void HandleSaveMusicToSlotMsg(Player& player, const SaveMusicToSlot& request, uint32_t seq) {
    Musics scores = SavedScores(player);
    scores._Musics[request.Slot] = request.Music;
    if (scores._Musics.size() > Limits::MusicSlots || MeasureRecord(scores) > Limits::MusicSize)
        return player.Send(Abort{LocalizedText::Entry("악보를 더 저장할 수 없습니다.")}, seq);

    player.Context().Musics = std::move(scores._Musics);
    player.Send(OK{}, seq);
    player.ContextChanged.Raise();
}

void HandleRemoveMusicFromSlotMsg(Player& player, const RemoveMusicFromSlot& request, uint32_t seq) {
    auto& scores = player.Context().Musics;
    if (!scores || scores->erase(request.Slot) == 0)
        return player.Send(Abort{LocalizedText::Entry("그 자리에는 악보가 없습니다.")}, seq);
    player.Send(OK{}, seq);
    player.ContextChanged.Raise();
}

void HandlePlayMusicMsg(Player& player, const PlayMusic& request, uint32_t seq) {
    const auto& scores = player.Context().Musics;
    const Item* item = player.Context().FindItem(request.InstrumentItemId);
    // Every client plays the piece with the timbre of the instrument's kind, whatever a record of it says.
    const auto* instrument = item ? PerformanceYaml::GetInstrument(item->Prototype) : nullptr;
    const std::string timbre = instrument ? instrument->Timbre : "";
    // A piece that cannot be played is refused with its reason: the player, whose screens closed for it, hears nothing.
    if (!scores || !scores->contains(request.Slot))
        return player.Refuse(Abort{LocalizedText::Entry("그 자리에는 악보가 없습니다.")}, seq,
                             "a piece from an empty slot");
    if (timbre.empty() || timbre.size() > Limits::IdLength)
        return player.Refuse(Abort{LocalizedText::Entry("연주할 악기가 없습니다.")}, seq,
                             "a piece without an instrument");
    // The whole score goes to everybody on the island.
    if (!player.Pieces.Take())
        return player.Refuse(Abort{LocalizedText::Entry("잠시 후에 다시 연주해 주세요.")}, seq,
                             "a piece played too soon");

    Musician playing{player.EntityId(), scores->at(request.Slot), Time::Unix(), timbre};
    // Whoever comes later is shown the character as it is, and hears the piece from where it has got to.
    player.Context().AppearPlayer.Musician = playing;
    player.Island().BroadCast(std::move(playing));
}

void HandleStopMusicMsg(Player& player, const StopMusic&, uint32_t seq) {
    if (!player.KeepsPace(player.Changes, seq)) return;
    player.Context().AppearPlayer.Musician.reset();
    player.Island().BroadCast(Musician{.EntityId = player.EntityId()});
}

} // namespace

void Register(Player& player) {
    player.Serve(HandleGetMusicsMsg);
    player.Serve(HandleSaveMusicToSlotMsg, Limits::LargeRequest);
    player.Serve(HandleRemoveMusicFromSlotMsg);
    player.Serve(HandlePlayMusicMsg);
    player.Serve(HandleStopMusicMsg);
}

} // namespace Tarvish::Offline::MusicRequests
