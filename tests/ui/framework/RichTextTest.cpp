/*
 * Feeds markup and option strings to the text controls and checks the widgets, sizes, colours and
 * values that come out. Most tests take a label from MakeLabel, which has already run the frames
 * that turn tags into child widgets, and then look those children up by index or by name. The tag
 * and option parsers are also called directly, with tables that pair an input with its expected
 * reading. A test that changes a text afterwards has to run frames again before it looks at the
 * children.
 */
#include "engine/base/Strings.h"
#include "logic/input/InputSystem.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/keys/KeyCodeLabel.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/text/LabelBoxDecoration.h"
#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/controls/text/TypeWriterEffect.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvish::Testing {

namespace {

// The font size of 20 is what the icon sizes in these tests are measured against. The label
// belongs to the interface that was made for it, so callers hold a plain reference and delete
// nothing.
UISpriteLabel& MakeLabel(std::string_view text) {
    auto& label = *MakeInterface(R"(<Node><UISpriteLabel font-size="20"/></Node>)")->Get<UISpriteLabel>();
    label.SetText(text);
    RunFrames(2);
    return label;
}

TEST(SpriteLabel, ReadsTheFormsOfATag) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[icon=a]x", "a||"},
        {"[icon=a:0.5?flip=Both]", "a|0.5|flip=Both"},
        {"[preset=a?12:30]", "a|30|12"},
        {"[preset=a?ui://b?c]", "a||ui://b?c"},
        {"[preset=a?[icon=b:1.5] c]", "a||[icon=b:1.5] c"},
        {"[icon=]", "||"},
        {"[icon=a", "none"},
        {"[Icon=a]", "none"},
    };
    for (const auto& [text, parts] : cases) {
        std::size_t index = 0;
        const auto tag = UISpriteLabel::ParseIcon(text, index);
        EXPECT_EQ(tag ? Concat(tag->Name, "|", tag->Ratio, "|", tag->Value) : "none", parts) << text;
    }
    EXPECT_TRUE(UISpriteLabel::HasCharacter("[icon=A]B"));
    EXPECT_FALSE(UISpriteLabel::HasCharacter("[b][icon=A][icon=B]"));
}

TEST(SpriteLabel, ReusesItsWidgetsAndDoesNotDoubleThemInClones) {
    UISpriteLabel& label = MakeLabel("[icon=icon_map?flip=horizontally] 1 [preset=rect_box?x][icon=no_such]");
    const Ref<UIWidget> icon = label.GetChildWidget(0);
    const Ref<UIWidget> box = label.GetChildWidget("rect_box");
    EXPECT_EQ(dynamic_cast<UISprite&>(*icon).GetFlip(), Sprites::Flip::Horizontally);
    EXPECT_LT(icon->BoxIn(nullptr).Max.x, box->BoxIn(nullptr).Min.x);

    // The first icon's widget is kept and given another sprite: its size becomes 20 * 0.5 = 10,
    // while the box that the new text lacks goes away.
    label.SetText("[icon=icon_bag:0.5] 2 [icon=icon_map]");
    RunFrames(2);
    EXPECT_EQ(label.GetChildWidget(0), icon);
    EXPECT_EQ(icon->BoxIn(nullptr).Size(), Vector2(10));
    EXPECT_FALSE(box);

    // The text has two icons, so a clone that made its own beside the copied ones would have four
    // children.
    const Node& copy = *label.GetNode()->Clone(label.GetNode()->Parent());
    RunFrames(2);
    EXPECT_EQ(copy.ChildCount(), 2);
}

TEST(SpriteLabel, BoundsWhatOtherPlayersCanAskFor) {
    EXPECT_LE(MakeLabel("[size=9999][icon=icon_map:99999999999]").Height(), 260);
    EXPECT_FALSE(MakeLabel("[preset=../ui/frames/card]").GetChildWidget(0));

    std::string nested = "x";
    // Wraps the text from the inside out, a hundred boxes deep. Four decorations are expected, so
    // nesting stops there instead of following the text all the way down.
    for (int depth = 0; depth < 100; ++depth) nested = "[preset=rect_box?" + nested + "]";
    EXPECT_EQ(MakeLabel(nested).GetNode()->GetAllInChildren<LabelBoxDecoration>().size(), 4u);
}

TEST(SpriteLabel, BoxesStayInPlaceAtTheSmallestSize) {
    for (const char* preset : {"dialog_round_box", "rect_box", "round_box", "circle_box"}) {
        const UISpriteLabel& label =
            MakeLabel(Concat("[size=1][preset=", preset, "?x] [size=4][preset=", preset, "?y]"));
        for (const UIWidget* widget : label.GetNode()->GetAllInChildren<UIWidget>()) {
            // A box squeezed to no width or height could divide by zero, which would show as an
            // infinite or NaN vertex, so the raw geometry is tested instead of the widget's size.
            for (const Vector3& vertex : widget->Geometry.Verts) {
                const Vector3 placed = widget->GetNode()->ToWorld(vertex);
                EXPECT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y))
                    << preset << " " << widget->GetNode()->Path();
            }
        }
    }
}

TEST(ParamsDictionary, ValuesMayHoldCommasAndQuotes) {
    const auto params =
        ParamsDictionary::MakeParams("Title = a, b, comment='x=1, y=2' , width=300, not a key=5, flip=both");
    // A comma ends a value only where a key and an equals sign follow. "b" has no equals sign and
    // "not a key" has spaces, so both stay in the value before them, which leaves four entries.
    // Width then reads "300, not a key=5", which is no whole number, and GetInt falls back to 7.
    ASSERT_TRUE(params);
    EXPECT_EQ(params->Count(), 4u);
    EXPECT_EQ(params->Get("title"), "a, b");
    EXPECT_EQ(params->Get("COMMENT"), "x=1, y=2");
    EXPECT_EQ(params->Get("width"), "300, not a key=5");
    EXPECT_EQ(params->GetInt("width", 7), 7);
    EXPECT_EQ(params->GetEnum("flip", Sprites::Flip::Nothing), Sprites::Flip::Both);
    // A help tooltip's direction, in any letter case; what names no direction, or nothing, keeps the default.
    using Direction = TooltipBase::TooltipDirection;
    const std::pair<const char*, Direction> directions[] = {
        {"direction=vertical", Direction::Vertical}, {"direction=VERTICAL", Direction::Vertical},
        {"direction=Vertical", Direction::Vertical}, {"direction=sideways", Direction::Horizontal},
        {"direction=", Direction::Horizontal},       {"width=3", Direction::Horizontal}};
    for (const auto& [text, direction] : directions) {
        const auto options = ParamsDictionary::MakeParams(text);
        ASSERT_TRUE(options) << text;
        EXPECT_EQ(options->GetEnum("direction", Direction::Horizontal), direction) << text;
    }
    for (const char* text : {"", "plain", "1st=a", "[icon=a] b"})
        EXPECT_FALSE(ParamsDictionary::MakeParams(text)) << text;
}

TEST(ShortcutText, AClickIsOnePressOfItsKey) {
    UISpriteLabel& label = MakeLabel("<shortcut_box>NextTab, Next</shortcut_box>");
    std::vector<InputTrigger> triggers;
    InputSystem::Instance()->On(InputCommand::NextTab, &label, [&](const InputCommandMessage& message) {
        triggers.push_back(message.CurrentTrigger);
    });
    Click(*label.GetChildWidget(0)->GetNode());
    EXPECT_EQ(triggers, (std::vector{InputTrigger::Down, InputTrigger::Up}));

    // The cap follows the key itself, apart from clicks: it changes colour while the key is held
    // and must return to exactly the resting one.
    const Color resting = Named<UIWidget>("Cap").GetColor();
    SetKey(KeyCode::RightBracket, true);
    EXPECT_NE(Named<UIWidget>("Cap").GetColor(), resting);
    SetKey(KeyCode::RightBracket, false);
    EXPECT_EQ(Named<UIWidget>("Cap").GetColor(), resting);
}

TEST(KeyValueLabel, WrapsTheWiderTextUnderALimitAndStartsCleanWhenReused) {
    auto& row = *MakeInterface(R"(<Node extends="ui/controls/key_value"/>)")->Get<KeyValueLabel>();
    const Vector2 natural = row.Set("Key", "a value of many short words in a row").GetPreferredSize();
    row.UpdateLayout(200);
    EXPECT_GT(row.Widget().Height(), natural.y);
    EXPECT_GE(Named<UIWidget>("Value").BoxIn(nullptr).Min.x, Named<UIWidget>("Key").BoxIn(nullptr).Max.x + 15);
    // Setting a value drops the limit of 200 from the layout before, so the same text measures its
    // natural size again.
    EXPECT_EQ(row.SetValue("a value of many short words in a row").GetPreferredSize(), natural);
}

TEST(TypeWriter, RevealsGlyphsAndFinishesEveryTimeItIsBegun) {
    UISpriteLabel& label = MakeLabel("abcdefghij");
    const auto shown = [&] {
        // A glyph has four corner colours, so the count of visible corners is divided by 4.
        return std::ranges::count_if(label.Geometry.Cols, [](Color color) { return color.a > 0; }) / 4;
    };
    int finished = 0;
    const Callback<> onFinish{&label, [&] { ++finished; }};
    TypeWriterEffect::Begin(label, 0.1f, onFinish);
    RunFor(0.3);
    EXPECT_GT(shown(), 1);
    EXPECT_LT(shown(), 6);

    // Beginning again while the first run is under way finishes that run at once, hence the count
    // of 1 before any frame. The second run starts with all glyphs hidden and needs 10 * 0.1 = 1
    // second, which the 1.2 seconds below cover.
    TypeWriterEffect::Begin(label, 0.1f, onFinish);
    EXPECT_EQ(finished, 1);
    RunFrames(2);
    EXPECT_EQ(shown(), 0);
    RunFor(1.2);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(shown(), 10);
    EXPECT_FALSE(label.GetNode()->Get<TypeWriterEffect>());
}

} // namespace

} // namespace Tarvish::Testing
