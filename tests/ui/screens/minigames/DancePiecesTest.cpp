/*
 * Tests the moving pieces of the dance game: notes that fly to a target, and parts that are kicked
 * and spring back. The note tests build a small template, hand the note its timing and a leave
 * callback, then run the clock and read position, alpha and the callback's arguments. The shake
 * tests need no template: they build parts from pairs of nodes, call a shake, and compare each
 * target with its place of rest. There Updated is called by hand, so the time that passes for the
 * springs is the time handed in.
 */
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/minigames/MiniGameDanceNote.h"
#include "ui/screens/minigames/ShakableUI.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace Tarvish::Testing {
namespace {

using Type = DanceNoteData::Type;
using Mode = ShakableUI::Shakable::Mode;

class DanceNote : public testing::Test {
protected:
    void SetUp() override {
        // The note starts inactive, so a test can see that Set switches it on. The two sprite
        // attributes name child nodes, which Sprite looks up by the same names.
        WriteContent("probe/dance_note.xml", R"(<Node name="Note" size="80" active="false">
            <MiniGameDanceNote arrow-sprite="Arrow" dot-sprite="Dot"/>
            <Node name="Arrow" size="80"><UISprite sprite="white"/></Node>
            <Node name="Dot" size="80"><UISprite sprite="white"/></Node>
        </Node>)");
        Note = Templates::Instantiate<MiniGameDanceNote>("probe/dance_note");
        Target = Node::Create("Target");
        // Away from the origin on both axes, so that a note that ignored its target's x or y would
        // show up.
        Target->SetPosition({300, 50, 0});
    }

    // The name must be that of a child in the template above, as the result of the search is
    // dereferenced unchecked.
    UISprite& Sprite(std::string_view name) const { return *Note->GetNode()->Find(name)->Get<UISprite>(); }

    MiniGameDanceNote* Note = nullptr;
    Node* Target = nullptr;
};

TEST_F(DanceNote, ANoteFliesInOverItsFlightTimeSlidesOnFadingAndIsMissedHalfASecondLater) {
    // Due at second 10 after a flight of 3 seconds: the note sets off at second 7.
    const DanceNoteData data{.TimeKey = 10, .TransitionTime = 3, .Pattern = Type::Right};
    std::optional<bool> missed;
    double leftAt = 0;
    const double start = Time::Real();
    // The outcome is held in an optional, so that "not told yet" differs from "told that it was no
    // miss".
    Note->Set(start, data, Target, {&Sandbox::Current(), [&](float timeKey, MiniGameDanceNote* note, bool faded) {
                                        EXPECT_EQ(timeKey, 10);
                                        EXPECT_EQ(note, Note);
                                        missed = faded;
                                        leftAt = Time::Real() - start;
                                    }});
    EXPECT_TRUE(Note->GetNode()->IsActive());
    // The note appears one spawn distance to the left of the target and covers that distance in
    // the 3 seconds of its flight.
    const float spawnX = 300 - MiniGameDanceNote::NoteSpawnDistance;
    const float speed = MiniGameDanceNote::NoteSpawnDistance / 3; // Units a second.
    const auto x = [&] { return Note->GetNode()->LocalPosition().x; };
    // Takes seconds since the start and runs only what is left until then, so small overshoots of
    // earlier runs don't add up.
    const auto runTo = [&](double seconds) { RunFor(start + seconds - Time::Real()); };

    runTo(6.9);
    EXPECT_FLOAT_EQ(x(), spawnX) << "it waits where it appears until its flight begins";
    EXPECT_EQ(Note->GetNode()->LocalPosition().y, 50);
    runTo(8.5);
    // At 8.5 s the note has flown 1.5 of its 3 seconds. The tolerance is the way it covers in a
    // twentieth of a second.
    EXPECT_NEAR(x(), spawnX + MiniGameDanceNote::NoteSpawnDistance / 2, speed / 20) << "halfway";
    EXPECT_EQ(Sprite("Arrow").GetAlpha(), 1);
    runTo(9.99);
    EXPECT_NEAR(x(), 300, speed / 20);
    runTo(10.25);
    EXPECT_NEAR(x(), 300 + speed / 4, speed / 20) << "it slides on past the target at the speed it came";
    // A quarter of a second past the target the note is half faded, and it has gone on by a
    // quarter of its speed.
    EXPECT_NEAR(Sprite("Arrow").GetAlpha(), 0.5f, 0.05f);
    runTo(10.9);
    EXPECT_FALSE(missed.has_value());
    runTo(11.1);
    ASSERT_TRUE(missed.has_value());
    EXPECT_TRUE(*missed);
    // The miss is told a second after the due time of 10: the half second of fading and another
    // half second.
    EXPECT_NEAR(leftAt, 11, 0.07);
}

TEST_F(DanceNote, AHitEndsTheFlightAtOnceAndIsNoMiss) {
    const DanceNoteData data{.TimeKey = 2, .TransitionTime = 1, .Pattern = Type::Dot};
    std::vector<bool> leaves;
    const MiniGameDanceNote::LeaveCallback leave{
        &Sandbox::Current(), [&](float, MiniGameDanceNote*, bool faded) { leaves.push_back(faded); }};
    Note->Set(Time::Real(), data, Target, leave);
    RunFor(1.5);
    // The flight lasts from second 1 to second 2, so the hit at 1.5 falls in the middle of it.
    Note->HitAndKillObject(2, leave);
    // Runs to second 4.5, past second 3, when an unhit note would have reported its miss.
    RunFor(3);
    EXPECT_EQ(leaves, std::vector{false}) << "the flight told nothing after the hit";
}

TEST_F(DanceNote, EachPatternHasItsSpriteColourAndTurn) {
    // Arrows are turned counterclockwise about z from one sprite that points right, hence 0 for
    // Right and 90 for Up. A pattern that joins Dot with a direction shows the dot, in white.
    const struct {
        Type Pattern;
        bool IsDot;
        Color Colour;
        float Degrees;
    } cases[] = {
        {Type::Left, false, PresetColor::Aqua, 180},
        {Type::Up, false, PresetColor::Lima, 90},
        {Type::Right, false, Color{1, 0.9216f, 0.0157f, 1}, 0},
        {Type::Down, false, Color{255 / 255.0f, 61 / 255.0f, 148 / 255.0f, 1}, 270},
        {Type::Dot, true, Color{0, 1, 174 / 255.0f, 1}, 0},
        {Type::Left | Type::Dot, true, Color{1, 1, 1, 1}, 0},
    };
    for (const auto& [pattern, isDot, colour, degrees] : cases) {
        // The same note is used for all the cases, so each call must also undo the one before:
        // show one sprite and hide the other.
        Note->SetIcon({.Pattern = pattern});
        const UISprite& shown = Sprite(isDot ? "Dot" : "Arrow");
        EXPECT_TRUE(shown.GetNode()->IsActiveSelf()) << static_cast<int>(pattern);
        EXPECT_FALSE(Sprite(isDot ? "Arrow" : "Dot").GetNode()->IsActiveSelf()) << static_cast<int>(pattern);
        const Color drawn = shown.GetColor();
        EXPECT_LT(std::abs(drawn.r - colour.r) + std::abs(drawn.g - colour.g) + std::abs(drawn.b - colour.b) +
                      std::abs(drawn.a - colour.a),
                  0.003f)
            << static_cast<int>(pattern);
        if (isDot) continue;
        // A quaternion and its negative are the same rotation, so the check below takes the
        // absolute value of their dot product; 1 means equal turns.
        const Quaternion turn = glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
        EXPECT_NEAR(std::abs(glm::dot(shown.GetNode()->LocalRotation(), turn)), 1, 1e-4) << static_cast<int>(pattern);
    }
    // A note of no pattern leaves the icon as it was.
    Note->SetIcon({.Pattern = Type::None});
    // What remains is the look of the last case, the white dot.
    EXPECT_TRUE(Sprite("Dot").GetNode()->IsActiveSelf());
    EXPECT_EQ(Sprite("Dot").GetColor(), Color(1, 1, 1, 1));
}

// Target and rest start at the same point, so any distance between them later comes from a kick.
ShakableUI::Shakable Part(Vector3 rest, Mode mode) {
    ShakableUI::Shakable part;
    part.Target = Node::Create("Target");
    part.Destination = Node::Create("Rest");
    part.Target->SetPosition(rest);
    part.Destination->SetPosition(rest);
    part.ShakeMode = mode;
    return part;
}

TEST(DanceShake, ItemsAreKickedOneRandomWayByTheirIntensityAndSpringBackToRest) {
    ShakableUI shakes;
    for (const float x : {0.0f, 100.0f, 200.0f}) shakes.Items.push_back(Part({x, 10, 0}, Mode::Translate));
    shakes.Items.push_back({}); // A part that the template left empty is passed over.
    shakes.ShakeItems(Mode::Translate);
    const Vector3 kick = shakes.Items[0].Target->Position() - shakes.Items[0].Destination->Position();
    // The parts keep their default intensity, and the kick is 3 units long.
    EXPECT_NEAR(glm::length(kick), 3, 1e-4);
    for (int item = 1; item < 3; ++item) {
        const auto& part = shakes.Items[static_cast<std::size_t>(item)];
        // One direction is drawn for the whole shake, not one for each part: the offsets of the
        // other parts match the first one's.
        EXPECT_LT(glm::distance(part.Target->Position() - part.Destination->Position(), kick), 1e-4) << item;
    }
    RunFor(0.1);
    shakes.Updated(0.1f);
    EXPECT_LT(glm::length(shakes.Items[0].Target->Position() - shakes.Items[0].Destination->Position()), 3);
    // Ten seconds in steps of a sixtieth, long enough for the springs to settle.
    for (int frame = 0; frame < 600; ++frame) shakes.Updated(1 / 60.0f);
    for (int item = 0; item < 3; ++item) {
        const auto& part = shakes.Items[static_cast<std::size_t>(item)];
        EXPECT_LT(glm::distance(part.Target->Position(), part.Destination->Position()), 0.01f) << item;
    }
}

TEST(DanceShake, AKickMovesOrScalesOnlyWhatThePartsModeAndTheKicksShare) {
    ShakableUI shakes;
    shakes.Controllers = {Part({0, 0, 0}, Mode::Translate), Part({50, 0, 0}, Mode::Scale),
                          Part({90, 0, 0}, Mode::Translate | Mode::Scale)};
    // The pair is the kick's direction, not a list of indices. {0, 2} is shortened to {0, 1} and
    // multiplied by the intensity of 3, which gives the offset {0, 3}.
    shakes.ShakeControllers({0, 2}, Mode::Translate | Mode::Scale);
    const auto offset = [&](int part) {
        const auto& shaken = shakes.Controllers[static_cast<std::size_t>(part)];
        return shaken.Target->Position() - shaken.Destination->Position();
    };
    const auto scale = [&](int part) {
        return shakes.Controllers[static_cast<std::size_t>(part)].Target->LocalScale();
    };
    EXPECT_EQ(offset(0), Vector3(0, 3, 0)) << "the direction is made a unit long";
    EXPECT_EQ(scale(0), Vector3(1));
    EXPECT_EQ(offset(1), Vector3(0));
    // The rest scale of 1 plus the intensity of 3.
    EXPECT_EQ(scale(1), Vector3(4));
    EXPECT_EQ(offset(2), Vector3(0, 3, 0));
    EXPECT_EQ(scale(2), Vector3(4));

    // The direction now points along x. Had the moving part taken this kick, its offset would no
    // longer be straight up.
    shakes.ShakeControllers({1, 0}, Mode::Scale);
    EXPECT_EQ(offset(0), Vector3(0, 3, 0)) << "a scale kick leaves a moving part be";
}

} // namespace
} // namespace Tarvish::Testing
