// The dance floor against the online test world: notes fly in to the music and are hit by real input, by taps and
// swipes on the phone and by Space and W, A, S, D on the PC; the hits are graded and build a combo that a missed note
// ends, and when the music is over the score goes to the server and the result offers another round.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/minigames/MiniGameDanceAsset.h"
#include "logic/minigames/MiniGameDanceHelper.h"
#include "net/messages/progression/MiniGames.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/minigames/MiniGameDanceGroup.h"
#include "ui/screens/minigames/MiniGameDanceNote.h"
#include "ui/screens/progression/StylizedNumberWidget.h"

#include <algorithm>

namespace Tarvish::Testing {

namespace {

using NoteType = DanceNoteData::Type;
using Accuracy = MiniGameStatus::AccuracyType;

int Heard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), std::string(record)));
}

const MiniGameDanceGroup& Dance() {
    return *UIManager::FindScript<MiniGameDanceGroup>();
}

double Moment(const DanceNoteData& note) {
    return Dance().Status().StartTime + note.TimeKey;
}

/// The chart of the track that this run plays.
std::vector<DanceNoteData> Chart() {
    std::vector<DanceNoteData> notes =
        MiniGameDanceAsset::Instance()->MusicNameToList(Dance().Status().PlayingMusicName);
    std::ranges::stable_sort(notes, {}, &DanceNoteData::TimeKey);
    return notes;
}

/// Plays the note as a player would, as it reaches the target.
void Hit(Player& player, const DanceNoteData& note) {
    player.WaitUntil("the note at the target", [&] { return Time::Real() >= Moment(note) - player.FrameSeconds; }, 10);
    const Vector2 middle = Player::CenterOf(*player.Find("MiniGameDanceGroup/Game/Lane/Band"));
    if (!player.IsMobile()) {
        static const std::map<NoteType, KeyCode> keys{{NoteType::Dot, KeyCode::Space},
                                                      {NoteType::Up, KeyCode::W},
                                                      {NoteType::Left, KeyCode::A},
                                                      {NoteType::Down, KeyCode::S},
                                                      {NoteType::Right, KeyCode::D}};
        player.Press(keys.at(note.Pattern));
        return;
    }
    if (note.Pattern == NoteType::Dot) return player.ClickAt(middle);
    const std::map<NoteType, Vector2> swipes{{NoteType::Up, {0, 120}},
                                             {NoteType::Left, {-120, 0}},
                                             {NoteType::Down, {0, -120}},
                                             {NoteType::Right, {120, 0}}};
    player.Drag(middle, middle + swipes.at(note.Pattern));
}

std::vector<std::string> ComboDigits(Player& player) {
    const Node& combo = player.WaitFor("MiniGameDanceGroup/Game/Lane/Combo");
    return combo.Get<StylizedNumberWidget>()->SpriteNames();
}

} // namespace

JOURNEY(dance) {
    Online::OnlineWorld world(Online::Fixture::Named("dance"));
    // The server keeps a run's score as the client tells it, which the journey knows only once the notes are hit.
    std::vector<float> told;
    world.Answer("MiniGameDanceScore", [&](const Messages::RecordView& request) {
        told.push_back(request.As<Messages::MiniGameDanceScore>()->Score);
        return std::vector<Messages::AnyRecord>{};
    });
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("stepping onto a dance floor");
    // To the left of the player, clear of the buttons at the foot of the screen.
    const Artifact& floor = StructureRing::PushAt(player, world, "dance-1", 6073, "dance_floor", {3, 3}, {-3, 0});
    StructureRing::Choose(player, floor, Shared::System::Interaction::MiniGameDance, "dance ring");
    player.WaitFor("MiniGameDanceGroup/Game/Lane/Target");
    player.WaitUntil("the music and the first notes", [] { return Dance().Status().IsPlaying; });
    player.WaitUntil("the server told of the run", [&] { return Heard(world, "MiniGameDanceStarted") == 1; });
    player.Expect(player.Read("MiniGameDanceGroup/Game/Lane/Countdown").find(L10N::T::_("준비하세요!")) !=
                      std::string::npos,
                  "the countdown shows");
    // The PC is played by clicks, drags and keys, the phone by taps and swipes.
    const std::string howTo =
        player.IsMobile()
            ? L10N::T::_("점을 탭하고, 화살표는 그 방향으로 밀어 주세요.")
            : L10N::T::_("점은 클릭하거나 스페이스 키로, 화살표는 그 방향으로 끌거나 W A S D 키로 맞히세요.");
    player.Expect(
        player.Read("MiniGameDanceGroup/Game/Hint") == howTo,
        Concat("how to play said as \"", howTo, "\", not \"", player.Read("MiniGameDanceGroup/Game/Hint"), "\""));
    // The arrow keys mean nothing here: the hint names the keys that the dance's own layer binds.
    if (!player.IsMobile()) {
        const std::string shown = player.Read("MiniGameDanceGroup/Game/Hint");
        const std::vector<std::string_view> words = Words(shown, " ,.;");
        for (const InputCommand command :
             {InputCommand::Up, InputCommand::Left, InputCommand::Down, InputCommand::Right}) {
            const std::string key = InputSystem::Instance()->Keyboard->GetKeyCaption(command, InputLayer::MiniGame);
            player.Expect(!key.empty() && std::ranges::find(words, key) != words.end(),
                          Concat("the hint names the key ", key, " that plays an arrow"));
        }
    }
    player.Expect(player.Read("MiniGameDanceGroup/Game/Score/Title") == L10N::T::_("점수"),
                  Concat("the running score titled in the player's language, not ",
                         player.Read("MiniGameDanceGroup/Game/Score/Title")));

    player.Step("hitting three notes in time");
    const std::vector<DanceNoteData> notes = Chart();
    player.Expect(notes.size() > 6, "the track has a chart");
    float expected = 0;
    for (int index = 0; index < 3; ++index) {
        Hit(player, notes[index]);
        player.WaitUntil("the hit counted", [&] { return Dance().Status().AccuracyAccumulatedCount == index + 1; }, 2);
        const std::string grade = player.Read("MiniGameDanceGroup/Game/Lane/Grade");
        player.Expect(grade == "PERFECT!!" || grade == "GREAT!", Concat("a hit on time is graded well, not ", grade));
        expected += MiniGameDanceHelper::AccuracyToScore(grade == "PERFECT!!" ? Accuracy::Perfect : Accuracy::Great);
    }
    player.Expect(ComboDigits(player) == std::vector<std::string>{"num_big_3"}, "the combo shows 3 in big digits");
    player.Expect(Dance().Status().TotalScore == expected, "each grade scores its constant");
    player.Look("dance combo three");

    player.Step("a note let by ends the combo");
    const DanceNoteData& missed = notes[3];
    player.WaitUntil("the missed note faded", [] { return Dance().Status().AccuracyAccumulatedCount == 0; }, 4);
    player.Expect(Time::Real() >= Moment(missed) + MiniGameDanceNote::FadeOutTime, "a miss counts once it has faded");
    player.Expect(Dance().Status().TotalScore == expected, "a missed note scores nothing");

    player.Step("the music ends with a result");
    player.WaitFor("MiniGameDanceGroup/End/Card/Score", 120);
    player.WaitUntil("the score sent", [&] { return Heard(world, "MiniGameDanceScore") == 1; }, 5);
    player.Expect(Time::Real() >= Dance().Status().StartTime + MiniGameStatus::ShortestRunSeconds,
                  "a run lasts as long as its music");
    const std::string shown = player.Read("MiniGameDanceGroup/End/Card/Score");
    player.Expect(shown == L10N::T::Format("{0:N0}", static_cast<long long>(Dance().Status().TotalScore)),
                  Concat("the result shows the run's score, not ", shown));
    player.Expect(told.size() == 1 && shown == L10N::T::Format("{0:N0}", static_cast<long long>(told.front())),
                  Concat("the server told the score that the result shows, ", shown));
    // Titled in the player's language, as the running score was.
    player.Expect(
        player.Read("MiniGameDanceGroup/End/Card/Title") == L10N::T::GetParticularString("result", "점수"),
        Concat("the result titled in the player's language, not ", player.Read("MiniGameDanceGroup/End/Card/Title")));
    player.Wait(0.6);
    player.Look("dance result");

    player.Step("another round, then leaving mid-run");
    player.Click("MiniGameDanceGroup/End/Card/Buttons/Restart");
    player.WaitUntil("a new run", [&] { return Heard(world, "MiniGameDanceStarted") == 2; });
    player.Expect(Dance().Status().TotalScore == 0 && Dance().Status().AccuracyAccumulatedCount == 0,
                  "a new run starts from nothing");
    player.Wait(2);
    player.Click("MiniGameDanceGroup/Game/Close");
    player.WaitUntilGone("MiniGameDanceGroup/Game/Lane/Target");
    player.Wait(1);
    player.Expect(Heard(world, "MiniGameDanceScore") == 1, "leaving mid-run sends no score");
    player.Expect(!Dance().Status().IsPlaying, "leaving stops the run");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
