/*
 * Lays out item tags inside a small host built from markup and compares their places, widths and
 * the host's height with figures worked out by hand. Major tags fill a grid of three columns,
 * minor tags flow in lines below them, and the host grows to hold both. A second fixture puts the
 * same host over the popup screens and reads the tooltip that a touched tag opens. Both need the
 * tag table loaded before a list is set, since tags are made from ids.
 */
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Tags.h"
#include "data/util/Loader.h"
#include "logic/items/TagData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/tags/TagItemWidget.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// A host of 344 leaves an inner width of 320; a major tag reaches 64 down to the bottom of its name.
constexpr std::string_view Host = R"(
<Node name="Host" size="344 2" pivot="top-left">
  <Node name="Viewer" anchor="fill" pivot="top-left">
    <TagsViewerWidget major-tag-base="Major" minor-tag-base="Minor" parent-widget=".."/>
    <Node name="Major" size="80 40" anchor="none" pivot="top-left">
      <TagItemWidget name="Name"/>
      <Node name="Name" size="80 20" anchor="top 0 -44"><UILabel style="small"/></Node>
    </Node>
    <Node name="Minor" size="60 28" anchor="none" pivot="top-left" collider="true">
      <TagItemWidget name="Name"/>
      <Node name="Name" size="auto 20" anchor="center"><UILabel style="small"/></Node>
    </Node>
  </Node>
</Node>)";

class TagsViewer : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        MakeInterface(Host);
    }

    static TagsViewerWidget& Viewer() { return Named<TagsViewerWidget>("Viewer"); }
    static int HostHeight() { return Named<UIWidget>("Host").Height(); }
    /// From the viewer's top-left corner, right and down.
    static Vector2 Place(const TagItemWidget& tag) {
        const Vector3 position = tag.GetNode()->LocalPosition();
        // Local y runs negative going down, so it is negated. Taking the margin from both axes
        // puts the first tag at 0, 0, which lets the tests state places inside the inner width of
        // 320.
        return {position.x - TagsViewerWidget::InnerMargin, -position.y - TagsViewerWidget::InnerMargin};
    }
    static std::vector<TagData> Tags(std::initializer_list<std::pair<const char*, int>> tags) {
        std::vector<TagData> list;
        for (const auto& [id, level] : tags) list.emplace_back(id, level);
        return list;
    }
};

// An id that the table does not know is left out, so a list of nothing else counts as empty. Set
// then returns false and the height stays at the 2 given in the markup.
TEST_F(TagsViewer, NothingToShowLeavesTheHostAsItWas) {
    EXPECT_FALSE(Viewer().Set({}));
    EXPECT_FALSE(Viewer().Set(Tags({{"no_such_tag", 1}})));
    EXPECT_EQ(HostHeight(), 2);
}

TEST_F(TagsViewer, MajorTagsFillThreeColumnsRowByRow) {
    ASSERT_TRUE(Viewer().Set(
        Tags({{"wood", 1}, {"stone", 2}, {"fiber", 1}, {"leaf", 1}, {"clay", 1}, {"cloth", 1}, {"rope", 3}})));
    ASSERT_EQ(Viewer().MajorCount(), 7);
    EXPECT_EQ(Viewer().MinorCount(), 0);
    // Columns of (320 - 20) / 3 = 100, stepping 100 + (320 - 300) / 2 = 110; rows 64 high and 10 apart.
    const std::vector<Vector2> expected{{0, 0}, {110, 0}, {220, 0}, {0, 74}, {110, 74}, {220, 74}, {0, 148}};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(Place(*Viewer().MajorTag(index)), expected[index]) << index;
        EXPECT_EQ(Viewer().MajorTag(index)->Width(), 100);
    }
    // The top of the last row, its height, and 24 for the margins above and below: 236.
    EXPECT_EQ(HostHeight(), 148 + 64 + 24);

    // A shorter list reuses the same widgets and shrinks the host.
    ASSERT_TRUE(Viewer().Set(Tags({{"wood", 1}})));
    EXPECT_EQ(Viewer().MajorCount(), 1);
    EXPECT_EQ(HostHeight(), 64 + 24);
}

TEST_F(TagsViewer, MinorTagsFlowBelowTheMajorOnesAndWrap) {
    ASSERT_TRUE(Viewer().Set(Tags({{"sturdy", 0}, {"sharp", 3}})));
    ASSERT_EQ(Viewer().MinorCount(), 2);
    // Without major tags the first line starts at the top; a chip is its name and 20.
    const TagItemWidget& first = *Viewer().MinorTag(0);
    EXPECT_EQ(Place(first), (Vector2{0, 0}));
    EXPECT_EQ(first.Width(), first.NameLabel()->Width() + 20);
    EXPECT_EQ(Place(*Viewer().MinorTag(1)), (Vector2{static_cast<float>(first.Width() + 10), 0}));
    // A bare name at level 0, the level beside it otherwise.
    EXPECT_EQ(first.NameLabel()->GetText(), TagData::GetNameWithLevel(first.NameLabel()->GetText(), 0));
    // Only the digit is looked for, so the wording around the level may change freely.
    EXPECT_NE(Viewer().MinorTag(1)->NameLabel()->GetText().find('3'), std::string::npos);
    EXPECT_EQ(HostHeight(), 28 + 24);

    // Below a row of majors, ten apart; chips that cross the inner width start a new line.
    ASSERT_TRUE(Viewer().Set(Tags({{"wood", 1},
                                   {"sturdy", 1},
                                   {"sharp", 1},
                                   {"heavy", 1},
                                   {"swift", 1},
                                   {"sturdy", 2},
                                   {"sharp", 2},
                                   {"heavy", 2},
                                   {"swift", 2}})));
    // One row of majors is 64 high and the gap is 10, so the first minor line starts at 74.
    float line = 74;
    int cursor = 0;
    // Follows the flow independently of the viewer, with cursor as the left edge of the next chip.
    // A chip that ends exactly at 320 still fits: at cursor 250 one of 70 stays, while one of 71
    // moves down to 74 + 38 = 112, where 38 is a chip's 28 and the gap of 10. The test for cursor
    // > 0 keeps a chip that already starts a line from being moved again.
    for (int index = 0; index < Viewer().MinorCount(); ++index) {
        const TagItemWidget& chip = *Viewer().MinorTag(index);
        if (cursor > 0 && cursor + chip.Width() > 320) {
            line += 38;
            cursor = 0;
        }
        EXPECT_EQ(Place(chip), (Vector2{static_cast<float>(cursor), line})) << index;
        cursor += chip.Width() + 10;
    }
    // Without at least one wrap, the loop above would have said nothing about new lines.
    EXPECT_GT(line, 74) << "eight chips fit on one line of 320";
    // With one wrap the last line starts at 112, and the host is 112 + 28 + 24 = 164 high.
    EXPECT_EQ(HostHeight(), static_cast<int>(line) + 28 + 24);
}

TEST_F(TagsViewer, AMinorTagWiderThanTheWholeRowStandsAloneOnItsLine) {
    ASSERT_TRUE(Viewer().Set(Tags({{"sturdy", 1}, {"sharp", 1}, {"heavy", 1}})));
    // Widened after Set and then laid out again directly, so the new width of 400 is what the
    // layout meets. It exceeds the 320 available on any line.
    Viewer().MinorTag(1)->SetWidth(400);
    // The returned height leaves out the margins: lines start at 0, 38 and 76, and the last is 28
    // high, which gives 104.
    EXPECT_EQ(Viewer().UpdateTagsLayout(TagsViewerWidget::InnerMargin), 28 + 38 + 38);
    EXPECT_EQ(Place(*Viewer().MinorTag(0)), (Vector2{0, 0}));
    EXPECT_EQ(Place(*Viewer().MinorTag(1)), (Vector2{0, 38})) << "at the start of a line of its own";
    EXPECT_EQ(Place(*Viewer().MinorTag(2)), (Vector2{0, 76})) << "and the next after it";
}

/// The viewer over the popup holder, whose text tooltip explains a tag that is touched.
class TagTooltips : public TagsViewer {
protected:
    // Replaces the base set-up without calling it, so the tag table is loaded here again. The
    // popup screens are started before the host is made.
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"popups/"});
        MakeInterface(Host);
    }

    /// Every text that the tooltip shows, or none while it is hidden.
    static std::vector<std::string> Shown() {
        auto* tooltip = UIManager::Popup() ? UIManager::Popup()->FindMadeTooltip<WidgetTooltipControl>() : nullptr;
        if (!tooltip || !tooltip->IsVisible()) return {};
        std::vector<std::string> texts;
        for (const UILabel* label : tooltip->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && !label->GetText().empty()) texts.push_back(label->GetText());
        return texts;
    }
};

TEST_F(TagTooltips, ATagWithADescriptionExplainsItselfWithItsLevelUntilAMinuteHasPassed) {
    ASSERT_TRUE(Viewer().Set(Tags({{"sturdy", 2}})));
    const Yaml::Tag& sturdy = *Yaml::TagYaml::Get("sturdy");
    // A condition on the table's data: without a visible level and a description the texts
    // expected below would not be there to find.
    ASSERT_TRUE(sturdy.VisibleLevel && !sturdy.Description.IsEmpty());
    Click(*Viewer().MinorTag(0)->GetNode());
    RunFor(0.5);
    // Matches when at least one shown text contains the given one, so name and level may share a
    // label or stand in two.
    const auto has = [](const std::string& text) { return testing::Contains(testing::HasSubstr(text)); };
    EXPECT_THAT(Shown(), testing::AllOf(has(L10N::T::_(sturdy.Name.ToString())), has(LocalizeUtil::FormatLevel(2)),
                                        has(L10N::T::_(sturdy.Description.ToString()))));
    RunFor(50);
    EXPECT_FALSE(Shown().empty()) << "still there after fifty seconds";
    // The waits add up to 0.5 + 50 + 11 = 61.5 seconds, just past the minute, while the look
    // before this stood at 50.5.
    RunFor(11);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(TagTooltips, ATagWithoutADescriptionExplainsNothing) {
    ASSERT_TRUE(Viewer().Set(Tags({{"wood", 1}})));
    ASSERT_TRUE(Yaml::TagYaml::Get("wood")->Description.IsEmpty());
    // Major tags in the host's markup carry no collider, unlike the minor ones, so the touch is
    // given by calling the handler directly.
    Viewer().MajorTag(0)->OnClick();
    RunFor(0.5);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

} // namespace
} // namespace Tarvish::Testing
