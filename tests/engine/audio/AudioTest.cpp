/*
 * Plays events from a small sound bank and checks which file is chosen, how loud it is and when it
 * ends. Switches belong to a node, while states and parameters are set for the whole audio engine.
 * Each case runs both with OpenAL's null device and with none opened, and must give the same
 * results. Sounds are silent files of known length, so loudness is what the engine computes and
 * not what is heard.
 */
#include "engine/audio/Audio.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr std::string_view Bank = R"(<Bank>
  <events>
    <Item key="Step" range="1000"><layers>
      <Item when="ground=*Sand|Mud" files="short.wav"/> <Item when="ground=Rock" files="long.wav" volume="0.5"/>
    </layers></Item>
    <Item key="wind" fade="0.5"><layers><Item when="sky=storm" files="short.wav" loop="true"/></layers></Item>
    <Item key="calm" fade="0.2" stops="wind"/>
    <Item key="broken"><layers><Item files="absent.wav"/></layers></Item>
  </events>
  <gains><Item key="effects" value="0 0, 100 1"/></gains>
</Bank>)";

std::string Silence(float seconds) {
    constexpr std::uint32_t Rate = 8000;
    // Samples of two bytes each: 0.25 s gives 2000 samples and 4000 bytes.
    const std::uint32_t size = static_cast<std::uint32_t>(seconds * Rate) * 2;
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    // Each word packs two 16-bit header fields, the lower half first, as a little-endian machine
    // writes them: format 1 and one channel, then 2 bytes a frame and 16 bits a sample.
    constexpr std::uint32_t MonoPcm = 0x0001'0001, TwoBytesOf16Bits = 0x0010'0002;
    // The RIFF size leaves out its own first 8 bytes, so it is the 36 bytes of remaining header
    // plus the samples.
    return "RIFF" + words({36 + size}) + "WAVEfmt " + words({16, MonoPcm, Rate, Rate * 2, TwoBytesOf16Bits}) + "data" +
           words({size}) + std::string(size, '\0');
}

class AudioTest : public testing::TestWithParam<bool> {
    void SetUp() override {
        // Must be set before the device is opened, so that no real sound card is needed.
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (GetParam()) Audio::OpenDevice();
        WriteContent("short.wav", Silence(0.25f));
        WriteContent("long.wav", Silence(1));
        _bank = Audio::LoadBank(Bank, "bank");
        Audio::SetParameter("effects", 100);
        // The loop's test leaves the sky at storm; this puts it back for the next run.
        Audio::SetState("sky", "clear");
    }
    void TearDown() override {
        Audio::UnloadBank(_bank);
        Audio::CloseDevice();
    }
    Audio::BankId _bank = 0;
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, testing::Bool());

TEST_P(AudioTest, SwitchesChooseTheSoundAndItsEndIsReported) {
    Node::Create("ears")->Add<SoundListener>();
    Node* foot = Node::Create("foot");
    Audio::SetSwitch(*foot, "ground", "WetSand");
    // WetSand matches the pattern *Sand. The event is keyed Step, and is found whatever the case
    // of its letters.
    EXPECT_FLOAT_EQ(Audio::Duration(Audio::Post("step", foot)), 0.25f);

    int ends = 0;
    Audio::SetSwitch(*foot, "ground", "Rock");
    const auto step = Audio::Post("STEP", foot, {Forever(), [&] { ++ends; }});
    foot->SetPosition({500, 0, 0});
    Audio::SetParameter("effects", 50);
    RunFor(0.9);
    // The item's volume is 0.5, the effects curve gives 0.5 at 50, and half the range leaves a
    // quarter.
    EXPECT_FLOAT_EQ(Audio::Loudness(step), 0.5f * 0.5f * 0.25f);
    EXPECT_EQ(ends, 0);
    RunFor(0.2);
    EXPECT_EQ(ends, 1);

    EXPECT_EQ(Audio::Post("broken"), 0u);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("absent.wav"));
    EXPECT_EQ(Audio::Post("unknown"), 0u);
    // The second spelling differs only in case, so it counts as the same missing event and adds no
    // line.
    EXPECT_EQ(Audio::Post("UNKNOWN"), 0u);
    EXPECT_EQ(TakeErrors(), "No sound bank has the event \"unknown\"\n") << "A missing sound is reported once";
}

TEST_P(AudioTest, ALoopFollowsTheStateUntilAnotherEventStopsIt) {
    const auto wind = Audio::Post("wind");
    RunFor(1);
    // No layer matches a clear sky, yet the event stays alive and waits for the state to change.
    EXPECT_EQ(Audio::Loudness(wind), 0);
    Audio::SetState("sky", "storm");
    RunFor(0.25);
    // Half of the 0.5 s fade has passed.
    EXPECT_NEAR(Audio::Loudness(wind), 0.5, 0.05);
    Audio::Post("calm");
    // The stopping event's own fade of 0.2 s applies: wind is still there after 0.1 s and gone
    // after 0.3 s.
    RunFor(0.1);
    EXPECT_TRUE(Audio::IsPlaying(wind));
    RunFor(0.2);
    EXPECT_FALSE(Audio::IsPlaying(wind));
}

} // namespace
} // namespace Tarvish
