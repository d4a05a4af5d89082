/*
 * Checks how XML templates turn into node trees: how they extend, override and remove, how clones
 * and originals relate, what a root's attributes say, and how mistakes are reported. Small
 * components with numbers, texts, links, lists and maps give the XML something to fill. Each test
 * writes its content under a file name and asks for it by that name without the extension. Some
 * write a file again midway, which tells an answer that was kept from one that was read anew.
 */
#include "engine/templates/Templates.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/templates/TemplateOnce.h"
#include "engine/templates/TemplateSource.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <regex>

namespace Tarvish {
namespace {

using namespace Testing;

class Bulb : public Component {
    COMPONENT(Bulb, Component)
public:
    int Watts = 40;
    std::string Label;
};
DEFINE_COMPONENT(Bulb, Watts, Label);

// Derives from Bulb so that it can take a Bulb's place in an extending template and still fit a
// link to a Bulb.
class TintedBulb : public Bulb {
    COMPONENT(TintedBulb, Bulb)
public:
    float Tint = 0;
};
DEFINE_COMPONENT(TintedBulb, Tint);

class Lamp : public Component {
    COMPONENT(Lamp, Component)
public:
    struct Arm {
        Ref<Node> Joint;
        float Length = 1;
        FIELDS(Joint, Length)
    };
    // Filled by the attribute "bulb", without the underscore. A Link must be given, and a Lamp
    // without one is reported as a mistake, whereas a Ref such as Socket may stay empty.
    Link<Bulb> _bulb;
    Ref<Node> Socket;
    std::vector<Arm> Arms;
    OrderedMap<std::string, Ref<Bulb>> Spares;
};
DEFINE_COMPONENT(Lamp, _bulb, Socket, Arms, Spares);

// The Lamp refers to nodes that come further down in the text, so its references can be resolved
// only once the tree stands. A bare "Bulb" is found although it lies below Shade, and both spares
// name the same bulb.
constexpr std::string_view LampXml = R"(<Node>
  <Lamp bulb="Bulb">
    <arms><Item joint="Shade" length="2"/></arms>
    <spares><Item key="one" value="Shade/Bulb"/><Item key="two" value="Bulb"/></spares>
  </Lamp>
  <Node name="Shade" position="0 5 0"><Node name="Bulb"><Bulb watts="60" label="plain"/></Node></Node>
  <Node name="Cord"/>
</Node>)";

TEST(Templates, ExtendsOverridesAndRemoves) {
    WriteContent("lamp.xml", LampXml);
    WriteContent("room.xml", R"(<Node><Node name="Left" extends="lamp">
        <Node name="Shade/Bulb"><TintedBulb tint="0.5" Label="red"/></Node> <Remove node="Cord"/>
      </Node><Node extends="lamp"/></Node>)");
    // Built before anything extends it, so that its XML has been let go of and is read again for the room.
    ASSERT_TRUE(Templates::Original("lamp"));
    Node* room = Templates::Instantiate("room");
    ASSERT_TRUE(room);
    // The link was written in the base, yet has to lead to the component that replaced the base's
    // Bulb.
    const auto* bulb = dynamic_cast<TintedBulb*>(room->Find("Left")->Get<Lamp>()->_bulb.Get());
    ASSERT_TRUE(bulb);
    // The values are merged: 60 watts from the base, the label overridden, the tint from the new
    // element alone.
    EXPECT_EQ(std::tie(bulb->Watts, bulb->Label, bulb->Tint), std::tuple(60, "red", 0.5f));
    EXPECT_EQ(bulb->GetNode()->Position().y, 5);
    EXPECT_FALSE(room->Find("Left/Cord"));
    // A node without a name of its own goes by its template's name. Its label shows that the
    // overrides for Left did not reach this second lamp.
    EXPECT_EQ(room->Find("lamp")->Get<Lamp>()->_bulb->Label, "plain");
}

TEST(Templates, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
    WriteContent("lamp.xml", LampXml);
    auto* lamp = Templates::Instantiate<Lamp>("lamp");
    lamp->Socket = Node::Create("wall");
    // The copy is placed under the very node it is made from, so the cloning must not come upon
    // its own result. Two children, Shade and Cord, show that it did not.
    Node* copy = lamp->GetNode()->Clone(lamp->GetNode());
    const auto* copied = copy->Get<Lamp>();
    // The wall lies outside the cloned tree, so both lamps share it; the joint and the spare bulb
    // lie inside and must be the copy's own.
    EXPECT_EQ(copied->Socket, lamp->Socket);
    EXPECT_EQ(copied->Arms.at(0).Joint, copy->Find("Shade"));
    EXPECT_EQ(copied->Spares.at("one")->GetNode(), copy->Find("Shade/Bulb"));
    EXPECT_EQ(copy->ChildCount(), 2);
}

TEST(Templates, OnceGivesTheOriginalThatWasLookedAtAndKeepsNoCopy) {
    WriteContent("lamp.xml", LampXml);
    const Node* original = Templates::Original("lamp");
    ASSERT_TRUE(original);
    // An original is a whole tree, but its components sleep until it is put to use.
    EXPECT_FALSE(original->Get<Lamp>()->IsAwake());
    Node* wall = Node::Create("wall");
    Node* lamp = Templates::InstantiateOnce("lamp", wall);
    // The same node, not a clone of it: the original itself is handed over and woken.
    ASSERT_EQ(lamp, original);
    EXPECT_EQ(lamp->Parent(), wall);
    EXPECT_TRUE(lamp->Get<Lamp>()->IsAwake());
    EXPECT_EQ(lamp->Get<Lamp>()->_bulb.Get(), lamp->Find("Shade/Bulb")->Get<Bulb>());

    // The cache let go of it: whoever looks again, or wants another, gets a whole lamp of their own.
    const Node* again = Templates::Original("lamp");
    ASSERT_TRUE(again);
    EXPECT_NE(again, lamp);
    Node* second = Templates::InstantiateOnce("lamp", wall);
    ASSERT_EQ(second, again);
    EXPECT_EQ(second->Find("Shade/Bulb")->Get<Bulb>()->Watts, 60);
    EXPECT_EQ(wall->ChildCount(), 2);
    EXPECT_EQ(lamp->Find("Shade/Bulb")->Get<Bulb>()->Watts, 60);
}

TEST(Templates, LettingGoOfSourcesDropsTheBasesKeptForOthersAndKeepsTheOriginals) {
    WriteContent("lamp.xml", LampXml);
    WriteContent("left.xml", R"(<Node extends="lamp"/>)");
    WriteContent("right.xml", R"(<Node extends="lamp"><Node name="Shade/Bulb"><Bulb label="right"/></Node></Node>)");
    // Building this one reads lamp.xml as its base.
    const Node* left = Templates::Original("left");
    ASSERT_TRUE(left);
    Templates::LetGoOfSources();
    // The lamp's XML, kept for the next to extend it, was let go of: the right one reads the file as it is now.
    WriteContent("lamp.xml", std::regex_replace(std::string(LampXml), std::regex("watts=\"60\""), "watts=\"75\""));
    const Node* right = Templates::InstantiateOnce("right");
    ASSERT_TRUE(right);
    const Bulb* bulb = right->Get<Lamp>()->_bulb.Get();
    EXPECT_EQ(std::tie(bulb->Watts, bulb->Label), std::tuple(75, "right"));
    // Letting go of sources leaves finished originals alone: the same node comes back, still with
    // 60 watts though the file now says 75.
    EXPECT_EQ(Templates::Original("left"), left);
    EXPECT_EQ(left->Get<Lamp>()->_bulb->Watts, 60);
}

TEST(Templates, RootValuesAreThoseOfTheExpandedTemplateReadFromTheRootsAlone) {
    WriteContent("frame.xml", R"(<Node scenes="title" layer="UI"><Node name="Body"/></Node>)");
    WriteContent("plain.xml", R"(<Node extends="frame"><Node name="Body/Label"/></Node>)");
    WriteContent("screen.xml", R"(<Node extends="plain" scenes="main"/>)");
    // The chain is screen, plain, frame. A value of one's own wins, as "main" does over "title";
    // otherwise the nearest base that has it decides, as "UI" comes from two steps down; one that
    // nobody sets is empty.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"frame", "scenes", "title"}, {"plain", "scenes", "title"}, {"screen", "scenes", "main"},
        {"screen", "layer", "UI"},    {"screen", "anchor", ""},
    };
    for (const auto& [name, attribute, value] : cases) {
        EXPECT_EQ(TemplateSource::RootValue(name, attribute), value) << name << " " << attribute;
        EXPECT_EQ(TemplateSource::Expanded(name).Value(attribute), value) << name << " " << attribute;
        // Makes the next case read its files again instead of living on what this one left.
        TemplateSource::Forget();
    }
    // What was read is asked again without reading, until the content changes.
    EXPECT_EQ(TemplateSource::RootValue("screen", "layer"), "UI");
    // The change is in a base two steps away, and must still undo the answer remembered for the
    // screen.
    WriteContent("frame.xml", R"(<Node scenes="title" layer="World"/>)");
    EXPECT_EQ(TemplateSource::RootValue("screen", "layer"), "World");
    // The children are not worked in, so that one that does not fit does not hide what the root says.
    WriteContent("broken.xml", R"(<Node extends="frame" scenes="main"><Remove node="Nowhere"/></Node>)");
    EXPECT_EQ(TemplateSource::RootValue("broken", "scenes"), "main");
    WriteContent("circle.xml", R"(<Node extends="circle"/>)");
    // A template that extends itself must end in an exception, not in endless reading.
    EXPECT_THROW(TemplateSource::RootValue("circle", "scenes"), std::runtime_error);
    EXPECT_THROW(TemplateSource::RootValue("absent", "scenes"), std::runtime_error);
}

// Opens and closes the same number of nodes, so that the text is well formed and its depth is the
// only thing wrong with it.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<Node>";
    for (int i = 0; i < depth; ++i) text += "</Node>";
    return text;
}

TEST(Templates, MistakesNameFileAndLine) {
    // Each text is paired with a part of the message it must bring about. The node "." is the
    // Lamp's own, which exists but carries no Bulb, unlike "Nowhere", which is not found at all.
    const std::pair<std::string, std::string> cases[] = {
        {"<Bulb volts='1'/>", "no field \"volts\""},
        {"<Bulb watts='many'/>", "not a whole number"},
        {"<Candle/>", "no component \"Candle\""},
        {"<Lamp/>", "needs a link in \"_bulb\""},
        {"<Lamp bulb='Nowhere'/>", "no node \"Nowhere\""},
        {"<Lamp bulb='.'/>", "nothing that fits"},
        {"<Node colour='red'/>", "no attribute \"colour\""},
        {"<Node extends='absent'/>", "no file \"absent.xml\""},
        {"<Node extends='bad'/>", "extends itself"},
        {"<Node>", "mismatch"},
        // As a bundle might bring it: read one element a call, it would overflow the stack.
        {Nested(100'000), "nested deeper than"},
    };
    for (const auto& [line, problem] : cases) {
        Templates::Forget();
        // The line break puts the case on the second line, which is where the message must point.
        WriteContent("bad.xml", "<Node>\n" + line + "</Node>");
        // A mistake in a template is logged and yields null; it does not throw here.
        EXPECT_FALSE(Templates::Instantiate("bad"));
        EXPECT_THAT(TakeErrors(), AllOf(testing::StartsWith("bad.xml:2: "), testing::HasSubstr(problem)));
    }
}

} // namespace
} // namespace Tarvish
