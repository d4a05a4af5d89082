/*
 * Drives the catapult widget through one whole cool down and checks its label and sounds against
 * real engine frames. The test builds the widget from an inline layout, moves engine time forward
 * frame by frame, and reads back what the label shows and which audio events were posted. Sounds
 * must be started before the widget is made, because its first event comes as soon as it shows
 * itself ready.
 */
#include "ui/screens/combat/CatapultStateWidget.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

constexpr std::string_view Widget = R"(
<Node size="264 64">
  <CatapultStateWidget bullet-count-label="Count" ready-to-fire-object="Ready" cooltime-object="Cooling"
                       cooltime-label="Cooling/Seconds" cooltime-sprite="Cooling/Fill"/>
  <Node name="Count"><UILabel/></Node>
  <Node name="Ready" size="44" active="false"/>
  <Node name="Cooling" size="44" active="false">
    <Node name="Fill" anchor="fill"><UISprite sprite="circle" type="filled" fill-direction="radial360"/></Node>
    <Node name="Seconds"><UILabel/></Node>
  </Node>
</Node>)";

/// The sound manager with its banks loaded and a listener, whose posted events go to `heard`.
void StartSounds(std::vector<std::string>& heard) {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    // Bank loading advances with the frames, so the loop steps until it reports Loaded, and gives
    // up after 200 rounds rather than hanging the test.
    for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
         ++frame)
        Testing::RunFrames();
    Node* listener = Node::Create("Listener");
    listener->Add<SoundListener>();
    SoundManager::SetListenerObject(listener);
    // The lambda holds a reference to the caller's vector, so clearing that vector starts a fresh
    // record without subscribing again.
    Audio::Posted().Add(listener, [&heard](std::string_view event) { heard.emplace_back(event); });
}

TEST(CatapultState, ACoolDownCountsItsWholeSecondsDownAndEndsReady) {
    std::vector<std::string> heard;
    StartSounds(heard);
    auto& widget = *Testing::MakeInterface(Widget)->Get<CatapultStateWidget>();
    Testing::RunFrames(2);
    EXPECT_THAT(heard, testing::Contains("ui_catapult_available")) << "shown ready, having been hidden";
    heard.clear();
    widget.SetBulletCount(3, 10);
    EXPECT_EQ(widget.BulletCount().GetText(), L10N::T::_("투척물 {0}/{1}", 3, 10));
    EXPECT_TRUE(widget.IsReady()) << "ready before any throw";

    // With 3.2 seconds to go the label rounds up: "4" for the first 0.2 s, then "3", "2" and "1"
    // for a second each.
    widget.SetCooltime(Time::Now(), Time::Now() + 3.2);
    std::vector<std::string> shown;
    for (double until = Time::Now() + 3.4; Time::Now() < until;) {
        Testing::RunFrames(1);
        const std::string seconds = widget.CooltimeLabel().GetText();
        // Repeats of the same text over many frames count once, and the text left after the cool
        // down ends is ignored.
        if (!widget.IsReady() && (shown.empty() || shown.back() != seconds)) shown.push_back(seconds);
    }
    EXPECT_THAT(shown, testing::ElementsAre("4", "3", "2", "1"));
    EXPECT_TRUE(widget.IsReady()) << "ready again once it has cooled";
    Testing::RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("ui_catapult_cooltime", "ui_catapult_cooltime", "ui_catapult_cooltime",
                                            "ui_catapult_available"))
        << "a tick at 3, 2 and 1 but not at the first count, and readiness with its own sound";
}

} // namespace
} // namespace Tarvish
