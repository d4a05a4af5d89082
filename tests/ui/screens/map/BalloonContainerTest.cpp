/*
 * Adds announcement balloons to a container built from a small template, then checks which of them
 * remain, when they fade and what they show. The template's meta list gives each kind its
 * duration, blink time and duplicate rule by position, so its order has to match the AnnounceType
 * values used here. Time passes by stepping frames, and the container is reached through its
 * static instance.
 */
#include "ui/screens/map/balloons/BalloonContainer.h"

#include "actors/player/PlayerInfo.h"

#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/sprites/UIMaskedSprite.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// Kinds in order: MyPosition for 10 s fading from 7 s, one SharePinPoint, Market one a person, HelpMe fading from the
/// start, GeneralPoint any number.
constexpr std::string_view MapBalloons = R"(
<Node name="Balloons" size="400">
  <BalloonContainer announce-balloon="Balloon">
    <announce-balloon-meta-list>
      <Item show-duration="10" blink-duration="3" duplicate-type="OnePerPerson"/>
      <Item duplicate-type="OnlyOne"/>
      <Item duplicate-type="OnePerPerson"/>
      <Item show-duration="4" blink-duration="8" duplicate-type="Multiple"/>
      <Item duplicate-type="Multiple"/>
    </announce-balloon-meta-list>
  </BalloonContainer>
  <Node name="Balloon" size="40" tween="alpha 1 0.2 0.5">
    <AnnounceBalloon icon="Icon" icon-effect="Effect" texture="Portrait" sprite="Sprite" text-name="Name" tween-alpha="."/>
    <Node name="Icon" size="10"><UISprite/></Node>
    <Node name="Effect" size="10"><UISprite/></Node>
    <Node name="Portrait" size="30"><UITexture/></Node>
    <Node name="Sprite" size="26"><UIMaskedSprite/></Node>
    <Node name="Name" size="100 20"><UILabel/></Node>
  </Node>
</Node>)";

// The template is built anew before each test, so balloons and the world map mode do not carry
// over in the nodes. Container() dereferences the static instance and therefore needs SetUp to
// have run.
class Balloons : public testing::Test {
protected:
    void SetUp() override { MakeInterface(MapBalloons); }
    BalloonContainer& Container() { return *BalloonContainer::Instance(); }

    // Collects the entity ids of one kind, sorted so that expectations do not hang on the
    // container's order. Repeated ids are kept, which lets the size of the result count balloons
    // rather than people.
    std::vector<std::string> Shown(AnnounceType kind) {
        std::vector<std::string> ids;
        for (const AnnounceBalloon* balloon : Container().Balloons())
            if (balloon->BalloonType == kind) ids.push_back(balloon->EntityId);
        std::ranges::sort(ids);
        return ids;
    }

    // Small frames let timers and tweens run as they would in play, not in one jump. The sum of
    // 0.1 steps is inexact and may add a frame: ten of them come to just under 1, so Pass(1) makes
    // eleven. Checks should stay more than a frame away from a limit.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) Frame::Step(0.1);
    }
};

TEST_F(Balloons, EachKindKeepsToItsRuleOfDuplicates) {
    Container().AddAnnounceBalloon(AnnounceType::SharePinPoint, 1, 1, "a", "");
    Container().AddAnnounceBalloon(AnnounceType::SharePinPoint, 2, 2, "b", "");
    EXPECT_THAT(Shown(AnnounceType::SharePinPoint), testing::ElementsAre("b"));
    // Three calls for two people leave two Market balloons, whereas the three calls for one person
    // below leave three GeneralPoint balloons.
    for (const char* id : {"a", "b", "a"}) Container().AddAnnounceBalloon(AnnounceType::Market, 3, 3, id, "");
    EXPECT_THAT(Shown(AnnounceType::Market), testing::ElementsAre("a", "b"));
    for (const char* id : {"a", "a", "a"}) Container().AddAnnounceBalloon(AnnounceType::GeneralPoint, 4, 4, id, "");
    EXPECT_EQ(Shown(AnnounceType::GeneralPoint).size(), 3u);

    // With an id only that person's balloon of the kind goes; without one the whole kind goes.
    // Other kinds are left alone, which is why the pin of "b" is looked for again at the end.
    Container().RemoveAnnounceBalloons(AnnounceType::Market, "a");
    EXPECT_THAT(Shown(AnnounceType::Market), testing::ElementsAre("b"));
    Container().RemoveAnnounceBalloons(AnnounceType::GeneralPoint);
    EXPECT_TRUE(Shown(AnnounceType::GeneralPoint).empty());
    EXPECT_THAT(Shown(AnnounceType::SharePinPoint), testing::ElementsAre("b"));
}

TEST_F(Balloons, ATimedBalloonFadesBeforeItsEndAndIsDroppedAfterIt) {
    AnnounceBalloon* balloon = Container().AddAnnounceBalloon(AnnounceType::MyPosition, 5, 5, "me", "Me");
    auto* fade = balloon->GetNode()->Get<TweenAlpha>();
    // MyPosition lasts 10 s and blinks for the last 3, so its fade begins at 7 s. The three reads
    // fall at about 6.5 s, 7.5 s and 10.5 s: before the fade, within it and past the end.
    Pass(6.5);
    EXPECT_FALSE(fade->IsEnabled()) << "no fade before the last three seconds";
    Pass(1);
    EXPECT_TRUE(fade->IsEnabled());
    // The balloon is dropped during these steps, so neither its pointer nor that of its tween may
    // be used from here on.
    Pass(3);
    EXPECT_TRUE(Shown(AnnounceType::MyPosition).empty());

    // A fade longer than the whole showing starts at once.
    AnnounceBalloon* help = Container().AddAnnounceBalloon(AnnounceType::HelpMe, 5, 5, "me", "");
    // HelpMe shows for 4 s with a blink of 8 s: 4 - 8 puts the start of the fade before the
    // balloon's own start, so it already runs in the first frames.
    Pass(0.2);
    EXPECT_TRUE(help->GetNode()->Get<TweenAlpha>()->IsEnabled());
}

TEST_F(Balloons, TitlesShowOnlyOnTheWorldMap) {
    AnnounceBalloon* named = Container().AddAnnounceBalloon(AnnounceType::GeneralPoint, 1, 1, "a", "Camp");
    AnnounceBalloon* plain = Container().AddAnnounceBalloon(AnnounceType::GeneralPoint, 1, 1, "b", "");
    const Node* title = named->GetNode()->FindDescendant("Name");
    EXPECT_FALSE(title->IsActiveSelf());
    // The mode is switched after both balloons were added, so it has to reach those already on the
    // map. The one with an empty title stays without a label even then.
    Container().SetWorldmapMode(true);
    EXPECT_TRUE(title->IsActiveSelf());
    EXPECT_FALSE(plain->GetNode()->FindDescendant("Name")->IsActiveSelf());
}

TEST_F(Balloons, APlayersNameShowsAsTypedAndAnIconIsCutToTheFace) {
    // The name mixes bracket tags, angle tags and an icon tag. If the label took any of them as
    // markup, its raw text would no longer equal what was typed.
    constexpr std::string_view Typed = "[b]Hana[/b] [ff0000]<em>x</em>[-] [icon=gem]";
    PlayerInfo other;
    other.Valid = true;
    other.EntityId = "other";
    other.Name = std::string(Typed);
    AnnounceBalloon* named = Container().AddAnnounceBalloon(AnnounceType::MyPosition, 1, 1, other);
    Container().SetWorldmapMode(true);
    auto* title = named->GetNode()->FindDescendant("Name")->Get<UILabel>();
    EXPECT_EQ(title->Tokens().ToRawText(), Typed);

    AnnounceBalloon* icon =
        Container().AddAnnounceBalloon(AnnounceType::GeneralPoint, 2, 2, "camp", "icon_map_port", "", 0);
    // The 26 expected below is the width of the template's Sprite node, which a size argument of 0
    // must leave alone.
    const auto* sprite = icon->GetNode()->FindDescendant("Sprite")->Get<UIMaskedSprite>();
    EXPECT_EQ(sprite->GetMaskedSprite(), "target_masking_bg");
    EXPECT_EQ(sprite->Width(), 26) << "a size of 0 keeps the template's";
}

} // namespace
} // namespace Tarvish
