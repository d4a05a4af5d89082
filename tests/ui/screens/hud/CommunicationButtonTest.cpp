/*
 * Drives a countdown overlay and a toggling button, both built from one markup string, by stepping
 * frames by hand and sending clicks. Each test makes its own interface, finds the sprites by name
 * and reads fill, activity or tint after each step. Callbacks are bound to the current sandbox and
 * only raise a counter.
 */
#include "engine/scene/Frame.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr auto Button = R"(
<Node size="56" collider="true">
  <SelectableWidget/>
  <CommunicationButton_PC button="." sprite="Icon" fill="Fill"/>
  <Node name="Icon" size="36"><UISprite sprite="white"/></Node>
  <Node name="Fill" anchor="fill"><UISprite sprite="white" type="filled" fill-amount="1"/></Node>
</Node>)";

TEST(CommunicationButton, TheCountdownEmptiesItsOverlayAndEndsOnce) {
    Node* node = MakeInterface(Button);
    auto& button = *node->Get<CommunicationButton_PC>();
    auto& fill = Named<UISprite>("Fill");
    EXPECT_FALSE(fill.GetNode()->IsActiveSelf());

    int ended = 0;
    button.StartFillAmount(10, {}, {&Sandbox::Current(), [&] { ++ended; }});
    EXPECT_TRUE(fill.GetNode()->IsActiveSelf());
    // Fifty steps of 0.1 make 5 of the 10 seconds, so half the fill is left; the tolerance of 0.02
    // equals two steps.
    for (int step = 0; step < 50; ++step) Frame::Step(0.1);
    EXPECT_NEAR(fill.GetFillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(ended, 0);
    // Two steps more than the remaining fifty, so that rounding in the summed time can't leave the
    // countdown just short of its end.
    for (int step = 0; step < 52; ++step) Frame::Step(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fill.GetNode()->IsActiveSelf());

    button.StartFillAmount(10, [] { return false; }, {&Sandbox::Current(), [&] { ++ended; }});
    // No frame is stepped in between, so the callback must run inside StartFillAmount itself.
    EXPECT_EQ(ended, 2) << "A check that says no ends it at once";
    EXPECT_FALSE(fill.GetNode()->IsActiveSelf());
}

TEST(CommunicationButton, ThePcButtonIsTintedOnlyWhileOn) {
    Node* node = MakeInterface(Button);
    auto& button = *node->Get<CommunicationButton_PC>();
    auto& icon = Named<UISprite>("Icon");
    int clicks = 0;
    button.Initailize({&Sandbox::Current(), [&] { ++clicks; }}, {});
    Click(*node);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.ToggleOn());
    EXPECT_EQ(icon.GetColor(), PresetColor::UIYellow);
    // Turning on a button that is already on must leave the tint as it is; the click after it then
    // turns it off.
    button.ToggleOn(true);
    EXPECT_EQ(icon.GetColor(), PresetColor::UIYellow);
    Click(*node);
    EXPECT_FALSE(button.ToggleOn());
    EXPECT_EQ(icon.GetColor(), Colors::White);
}

} // namespace
} // namespace Tarvish
