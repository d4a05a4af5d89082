/*
 * Checks the instruments' side of the music: fetching and sharing score lists, playing single
 * notes and whole scores, and naming notes and timbres. PlaceManager sets up two instruments with
 * a bank of their own, and AskedLists stands between the manager and the server so that a test
 * decides when a list arrives. Playbacks are followed by their ids and by the audio state
 * instruments_mode, which is on while something plays or the editor is open. The naming functions
 * are static and need no manager.
 */
#include "audio/music/MusicManager.h"
#include "app/GameManager.h"
#include "audio/music/MidiEventInstance.h"
#include "core/files/AppData.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "logic/music/Music.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/music/Music.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>
#include <snappy.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Music::Music;

// The event keys in the bank must equal the midi-event values in the template, since that name is
// the one link between an instrument and its sound.
void PlaceManager() {
    WriteContent("music.xml", R"(<Node><MusicManager><instruments>
        <Item id="piano" midi-event="midi_test_piano"/><Item id="drum" midi-event="midi_test_drum"/>
    </instruments></MusicManager></Node>)");
    Audio::LoadBank(R"(<Bank><events>
        <Item key="midi_test_piano"><layers><Item program="0"/></layers></Item>
        <Item key="midi_test_drum"><layers><Item program="128"/></layers></Item>
    </events></Bank>)",
                    "instruments");
    Templates::Instantiate("music");
    RunFrames();
}

/// Counts the score lists asked for, and answers each only when told to.
class AskedLists final : public Network::IConnectionHook {
public:
    // The connection is given this object's address, so the hook is taken out again in the
    // destructor.
    AskedLists() { Connections::Frontend().AddHook(this); }
    ~AskedLists() { Connections::Frontend().RemoveHook(this); }
    // A copy would never have been hooked, yet its destructor would try to remove it.
    AskedLists(const AskedLists&) = delete;

    // Replies to the latest request by its sequence number, so at least one must have been sent:
    // back() on an empty vector is undefined. Process delivers the packet before returning, and
    // the test can check the result at once.
    void Answer(const Messages::Musics& musics) {
        Connections::Frontend().PushPacket(musics, _asked.back());
        Connections::Frontend().Process();
    }
    size_t Count() const { return _asked.size(); }

private:
    bool HookSendingMessage(Network::Connection&, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetMusics>()) _asked.push_back(sequence);
        return true;
    }
    std::vector<uint32_t> _asked;
};

// Scores travel compressed with snappy; the test later expects the plain text in the files, so the
// manager has to unpack them.
Bytes Packed(std::string_view file) {
    std::string packed;
    snappy::Compress(file.data(), file.size(), &packed);
    return {packed.begin(), packed.end()};
}

TEST(MusicManager, OneAskingServesEveryoneWaitingAndOnlineTheScoresAreCopiedAsFiles) {
    PlaceManager();
    // The pair holds copies of both globals, not references, so the tie at the end can put the old
    // values back for later tests.
    const auto kept = std::pair(GameManager::ClusterMode, GameManager::PlayerId);
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::PlayerId = "p1";
    AskedLists asked;
    std::vector<std::pair<int, std::vector<std::string>>> told;
    // The returned callback runs after this lambda has returned, so it copies who; told lives as
    // long as the test and is taken by reference.
    const auto waiter = [&](int who) {
        return [&told, who](const MusicManager::MusicList& list) {
            std::vector<std::string> names;
            for (const auto& [id, record] : list)
                names.push_back(Concat(record.Name, id.Slot ? Concat(" ", *id.Slot) : " shared"));
            told.emplace_back(who, names);
        };
    };
    // All three ask before any answer has come, so the later two must join the request under way.
    for (int who = 1; who <= 3; ++who) MusicManager::GetMusics(waiter(who));
    EXPECT_EQ(asked.Count(), 1u);

    Messages::Musics musics;
    musics._Musics[2] = {.Name = "B", .Data = Packed("bee")};
    musics._Musics[5] = {.Name = "A", .Data = Packed("first")};
    musics._Musics[7] = {.Name = "A", .Data = Packed("second, longer")};
    musics.SharedMusics["s"] = {.Name = "A", .Data = Packed("shared")};
    asked.Answer(musics);
    // Sorted by name first, then shared before the player's own, then by slot: B comes last
    // although its slot 2 is the lowest.
    const std::vector<std::string> ordered = {"A shared", "A 5", "A 7", "B 2"};
    EXPECT_THAT(told,
                testing::ElementsAre(testing::Pair(1, ordered), testing::Pair(2, ordered), testing::Pair(3, ordered)));
    // The sheets of one name leave one file, the last of them in the list's order.
    EXPECT_EQ(AppData::ReadAllBytes("Midi/p1/A.mid"), "second, longer");
    EXPECT_EQ(AppData::ReadAllBytes("Midi/p1/B.mid"), "bee");

    // The kept list answers within the call, with no packet processed in between.
    MusicManager::GetMusics(waiter(4));
    EXPECT_EQ(asked.Count(), 1u) << "the list is kept";
    ASSERT_EQ(told.size(), 4u);
    // The second argument forces a new request in spite of the kept list. The total of five below
    // shows that this waiter is told once and the earlier ones are not called again.
    MusicManager::GetMusics(waiter(5), true);
    EXPECT_EQ(asked.Count(), 2u);
    asked.Answer(musics);
    EXPECT_EQ(told.size(), 5u);
    std::tie(GameManager::ClusterMode, GameManager::PlayerId) = kept;
}

TEST(MusicManager, WithoutAnInstrumentNothingPlays) {
    // Asked before any manager exists, which must give the invalid id and not a crash.
    EXPECT_EQ(MusicManager::PlayMidi("piano", 60, 1, 100), MusicManager::InvalidInstanceId);
    PlaceManager();
    EXPECT_EQ(MusicManager::PlayMidi("", 60, 1, 100), MusicManager::InvalidInstanceId);
    EXPECT_EQ(MusicManager::PlayMidi("lute", 60, 1, 100), MusicManager::InvalidInstanceId);
    MusicManager::StopMidi(MusicManager::InvalidInstanceId);
    EXPECT_FALSE(MusicManager::IsPlaying(MusicManager::InvalidInstanceId));
    // The expected name goes through the same translation, so the check holds in whichever
    // language is loaded.
    EXPECT_EQ(MusicManager::Instance()->GetInstrument("drum")->Name(), L10N::T::_("드럼"));
}

TEST(MusicManager, PlaybacksEndOneAFrameAndHoldTheIslandsMusicBack) {
    PlaceManager();
    MusicManager::SetMusicEditMode(true);
    EXPECT_EQ(Audio::State("instruments_mode"), "on");
    MusicManager::SetMusicEditMode(false);
    EXPECT_EQ(Audio::State("instruments_mode"), "off");

    const auto first = MusicManager::PlayMidi("piano", 60, 0.05f, 100);
    const auto second = MusicManager::PlayMidi("drum", 38, 0.05f, 100);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Audio::State("instruments_mode"), "on");
    // Both notes of 0.05 seconds are over by now, but finished playbacks are cleared one a frame,
    // so one may still be listed. Two more frames are enough for the rest, and the state goes off
    // with the last.
    RunFor(0.1);
    const int left = MusicManager::IsPlaying(first) + MusicManager::IsPlaying(second);
    EXPECT_LE(left, 1) << "at most one of them outlives its time by a frame";
    RunFrames(2);
    EXPECT_FALSE(MusicManager::IsPlaying(first) || MusicManager::IsPlaying(second));
    EXPECT_EQ(Audio::State("instruments_mode"), "off");

    const auto stopped = MusicManager::PlayMidi("piano", 60, 10, 100);
    // Stopping takes effect within the call; no frame runs before the check.
    MusicManager::StopMidi(stopped);
    EXPECT_FALSE(MusicManager::IsPlaying(stopped));
}

TEST(MusicManager, AScorePlaysFromWhereItWasJoined) {
    PlaceManager();
    // At tempo 120 a quarter note lasts half a second, so the score ends at 2.5. Joined at 1.5 it
    // gives e off and f on at 0, f off and g on at half a second, and g off at one second: five
    // posts and a duration of 1.
    const auto score = Music::CreateFromCorvaneMML("MML@t120l4cdefg");
    ASSERT_TRUE(score);
    float duration = 0;
    const auto posts = MidiEventInstance::CreateMidiPostArray(*score, 1.5f, duration);
    ASSERT_TRUE(posts);
    ASSERT_EQ(posts->size(), 5u) << "the end of e, then f and g";
    const auto rate = static_cast<std::uint32_t>(Audio::SampleRate());
    EXPECT_EQ((*posts)[0].Offset, 0u);
    // At equal offsets the end of the old note comes before the start of the new one.
    EXPECT_EQ((*posts)[0].Type, Audio::NoteOff);
    EXPECT_EQ((*posts)[1].Offset, 0u);
    EXPECT_EQ((*posts)[2].Offset, rate / 2);
    EXPECT_FLOAT_EQ(duration, 1);
    // Five seconds is past the end at 2.5, so there is nothing to post and the result is empty;
    // PlayMidi below turns the same case into the invalid id.
    EXPECT_FALSE(MidiEventInstance::CreateMidiPostArray(*score, 5, duration));

    Music many;
    // 7000 entries are more than one post array takes; it is cut at 6000 rather than refused.
    for (int entry = 0; entry < 7000; ++entry) many.Notes.push_back({60, entry, 0.5f, 0, entry % 2 == 0});
    EXPECT_EQ(MidiEventInstance::CreateMidiPostArray(many, 0, duration)->size(), 6000u);

    EXPECT_NE(MusicManager::PlayMidi("piano", *score, 0), MusicManager::InvalidInstanceId);
    EXPECT_EQ(MusicManager::PlayMidi("piano", *score, 5), MusicManager::InvalidInstanceId);
}

TEST(MusicManager, NamesNotesAndPrograms) {
    // Middle C is C 3 and the lowest key A -1; a new octave begins at each C.
    EXPECT_EQ(MusicManager::GetNoteName(60, true, true), "C 3");
    // The last argument adds the octave, and false in the middle spells a black key as a flat.
    EXPECT_EQ(MusicManager::GetNoteName(61, false, false), "Db");
    EXPECT_EQ(MusicManager::GetNoteName(61, false, true), "Db 3");
    EXPECT_EQ(MusicManager::GetNoteName(21, true, true), "A -1");
    EXPECT_EQ(MusicManager::GetNoteName(23, true, true), "B -1");
    // The octave is the key divided by 12 without remainder, less 2: 23 gives -1, 24 gives 0 and
    // 108 gives 7.
    EXPECT_EQ(MusicManager::GetNoteName(24, true, true), "C 0");
    EXPECT_EQ(MusicManager::GetNoteName(108, true, true), "C 7");
    // The names cover the 88 keys of a piano, 21 to 108, and have no value on either side.
    EXPECT_EQ(MusicManager::GetNoteName(20, true, true), std::nullopt);
    EXPECT_EQ(MusicManager::GetNoteName(109, true, true), std::nullopt);
    EXPECT_EQ(MusicManager::GetTimbreName(60), L10N::T::_("호른"));
    // MIDI programs run from 0 to 127; a number outside them comes back as its digits.
    EXPECT_EQ(MusicManager::GetTimbreName(128), "128");
    EXPECT_EQ(MusicManager::GetTimbreName(-1), "-1");
}

} // namespace
} // namespace Tarvish
