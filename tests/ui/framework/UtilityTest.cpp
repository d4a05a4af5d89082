/*
 * Exercises small interface helpers: text markup, switching and finding child nodes, a listener
 * for a node's life, and an overlay that follows the blur of a screen. Nodes come from short
 * markup or are created bare, and frames are run where a component has to start before its state
 * can be read.
 */
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/utility/OnBlurMasking.h"
#include "ui/framework/utility/UIExtendEventListener.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

TEST(UIExtension, WrapsTextInTheColourOrIconMarkupOfTheLabels) {
    EXPECT_EQ(UIExtension::ToEncodedColor("5", "ff0000"), "[ff0000]5[-]");
    // Each channel is scaled to 255 and rounded: 0.5 gives 127.5 and so 80 in hexadecimal, 0.25
    // gives 63.75 and so 40. A colour given as text, as above, goes in unchanged, lower case
    // included.
    EXPECT_EQ(UIExtension::ToEncodedColor("5", Color{1, 0.5f, 0, 0.25f}), "[FF800040]5[-]")
        << "a colour's eight digits, its alpha last";
    // An empty text still gets its tags, and a colour made without an alpha is opaque.
    EXPECT_EQ(UIExtension::ToEncodedColor("", Color{0, 0, 0}), "[000000FF][-]");
    EXPECT_EQ(UIExtension::ToEncodedIcon("coin"), "[icon=coin]");
}

TEST(UIExtension, ShowsAPartAndFindsItsChildrenByPath) {
    Node& node = *MakeInterface(R"(<Node><Node name="Row"><Node name="Value"><UILabel text="a"/></Node></Node>
        <Node name="Empty"/></Node>)");
    Node& row = *node.Find("Row");
    // The call returns the flag it has just set, so it can stand inside a condition.
    EXPECT_FALSE(UIExtension::SetActiveAnd(row, false));
    EXPECT_FALSE(row.IsActiveSelf());
    EXPECT_TRUE(UIExtension::SetActiveAnd(row, true));
    EXPECT_TRUE(row.IsActiveSelf());

    EXPECT_EQ(UIExtension::FindComponent<UILabel>(node, "Row/Value"), row.Find("Value")->Get<UILabel>());
    EXPECT_EQ(UIExtension::FindComponent<UILabel>(node, "Row/Missing"), nullptr) << "no such child";
    EXPECT_EQ(UIExtension::FindComponent<UILabel>(node, "Empty"), nullptr) << "a child without the component";
}

TEST(UIExtendEventListener, OneListenerANodeTellsItsLife) {
    Node& node = *Node::Create("Watched");
    UIExtendEventListener& listener = UIExtendEventListener::Get(node);
    // Get adds the listener the first time and returns that same one afterwards, so callers on one
    // node share its events.
    EXPECT_EQ(&UIExtendEventListener::Get(node), &listener);
    EXPECT_EQ(node.GetAll<UIExtendEventListener>().size(), 1u);

    std::vector<std::string> heard;
    const auto hear = [&](Event<Node*>& event, const char* what) {
        // The callbacks hold references to locals of this test, so they must not be called after
        // it ends; the node is destroyed before that.
        event.Add(&Sandbox::Current(),
                  [&heard, &node, what](Node* object) { heard.push_back(object == &node ? what : "another"); });
    };
    hear(listener.Started, "start");
    hear(listener.Enabled, "enable");
    hear(listener.Disabled, "disable");
    hear(listener.Destroyed, "destroy");
    RunFrames();
    node.SetActive(false);
    node.SetActive(true);
    node.DestroyNow();
    // The frame gives "start", switching off and on gives "disable" and "enable", and destroying
    // an active node disables it first, hence the second "disable" before "destroy".
    EXPECT_THAT(heard, testing::ElementsAre("start", "disable", "enable", "disable", "destroy"));
}

// The overlay is shown before its first frame when the screen behind is already blurred, and its start must not hide
// it again.
TEST(OnBlurMasking, ShownBeforeItStartsItStaysShown) {
    Node& node = *MakeInterface(R"(<Node><Node name="Overlay" active="false"><OnBlurMasking blur-tweener="Glow"/>
        <Node name="Glow" size="10" active="false" tween="alpha 0 1 0.2"><TweenerPlayer tweeners="."/></Node>
        </Node></Node>)");
    Node& overlay = *node.Find("Overlay");
    // The blur is announced while the overlay is still inactive, so the component must remember it
    // until its start.
    overlay.Get<OnBlurMasking>()->OnBlur(true);
    overlay.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Named("Glow").IsActiveSelf());

    overlay.Get<OnBlurMasking>()->OnBlur(false);
    EXPECT_FALSE(Named("Glow").IsActiveSelf());
}

TEST(OnBlurMasking, StartsHiddenAndWithoutATweenerOnlyRemembersItWasSet) {
    Node& node = *MakeInterface(R"(<Node><Node name="Overlay"><OnBlurMasking blur-tweener="Glow"/>
        <Node name="Glow" size="10" tween="alpha 0 1 0.2"><TweenerPlayer tweeners="."/></Node></Node>
        <Node name="Bare"><OnBlurMasking/></Node></Node>)");
    EXPECT_FALSE(Named("Glow").IsActiveSelf()) << "hidden from its start";
    // With no tweener named there is nothing to show or hide, and the call must leave the node
    // itself active.
    node.Find("Bare")->Get<OnBlurMasking>()->OnBlur(true);
    EXPECT_TRUE(node.Find("Bare")->IsActiveSelf());
}

} // namespace
} // namespace Tarvish::Testing
