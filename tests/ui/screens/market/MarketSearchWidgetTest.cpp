/*
 * Drives the market's search panel through its controls and checks the search option it fills, the
 * texts it shows and the layout of its rows. Most tests go through SearchPanel, which binds the
 * widget to an option by Open, presses controls by path and reads labels back. The option lives as
 * long as the helper, so opening the panel again continues with the same history and level range.
 * The last test builds its panel directly, because it measures boxes and scrolling and presses
 * nothing.
 */
#include "ui/screens/market/MarketSearchWidget.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "logic/items/TagFilter.h"
#include "logic/market/SearchOption.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// The box is in the list's own coordinates, so the boxes of different rows can be compared
// directly. Y grows upwards: a row further down has the smaller values.
Box2 BoxOf(Node& list, const char* row) {
    return list.Find(row)->Get<UIRect>()->BoxIn(&list);
}

/// The panel bound to an option of its own, pressed as a player presses it.
struct SearchPanel {
    // Members are initialised in the order they are declared, so Panel has to stay above Search,
    // which is taken from it.
    Node& Panel = *Templates::Instantiate("ui/market/search_panel");
    MarketSearchWidget& Search = *Panel.Get<MarketSearchWidget>();
    Logic::Market::SearchOption Option;

    // Raises the control's own Clicked event and not EventCamera::Clicked, then runs one frame so
    // that the panel can react before anything is read. The path starts below Box.
    void Press(std::string_view path) const {
        Panel.Find(Concat("Box/", path))->Get<Selectable>()->Clicked.Raise();
        Testing::RunFrames(1);
    }
    // Opens the panel anew for every name, as a player returning to it would, and leaves the typed
    // text to be picked up by the search button.
    void SearchFor(std::string_view name) {
        Search.Open(&Option);
        Panel.Find("Box/Body/View/List/Text/Input")->Get<UIInput>()->SetValue(name);
        Press("Buttons/Search");
    }
    std::string Read(std::string_view path) const {
        return Panel.Find(Concat("Box/Body/View/List/", path))->Get<UILabel>()->GetText();
    }
    std::vector<std::string> History() const {
        std::vector<std::string> names;
        // The child named "Chip" and the inactive children are not entries of the history. The
        // rest are read in child order, which is the order the test compares.
        for (Node* chip : Panel.Find("Box/Body/View/List/History/Chips")->Children())
            if (chip->IsActiveSelf() && chip->Name != "Chip")
                names.push_back(chip->Find("Text")->Get<UILabel>()->GetText());
        return names;
    }
};

TEST(MarketSearchWidget, KeepsTheLastFiveNamesAndMovesOneSearchedAgainToTheEnd) {
    SearchPanel panel;
    // Six names go in and five stay, so "axe" drops out and leaves bed, clay, door, egg, fern.
    for (const char* name : {"axe", "bed", "clay", "door", "egg", "fern"}) panel.SearchFor(name);
    // The spaces around the name are trimmed, so this is "clay" again: it moves from second place
    // to the end and does not appear twice. The blank name after it adds no entry and pushes none
    // out.
    panel.SearchFor("  clay ");
    panel.SearchFor("   ");
    EXPECT_EQ(panel.Option.SearchKeyword, "") << "a blank name is searched all the same";
    panel.Search.Open(&panel.Option);
    EXPECT_THAT(panel.History(), testing::ElementsAre("bed", "door", "egg", "fern", "clay"));
}

TEST(MarketSearchWidget, LevelTermsAddToTheChosenEndAndTheResetWithNoneChosenClearsBoth) {
    SearchPanel panel;
    panel.Search.Open(&panel.Option);
    EXPECT_EQ(panel.Read("Price/Min/Value"), "1");
    EXPECT_EQ(panel.Read("Price/Max/Value"), "∞");
    EXPECT_EQ(panel.Read("Level/Max/Value"), L10N::T::Format("{0:lv:}", "∞"));
    // Term_2 and Term_3 add 5 and 10; with no end chosen they go to the lower one.
    panel.Press("Body/View/List/Level/Terms/Term_2");
    panel.Press("Body/View/List/Level/Terms/Term_3");
    // An end without a value counts as zero when a term is added: 0 + 5 + 10 = 15.
    EXPECT_EQ(panel.Option.Level.Min, 15);
    EXPECT_EQ(panel.Read("Level/Min/Value"), L10N::T::Format("{0:lv:}", 15));
    // An upper end below the lower one brings the lower one down with it.
    panel.Press("Body/View/List/Level/Max");
    panel.Press("Body/View/List/Level/Terms/Term_2");
    // The upper end was still unset, so the term makes it 5 and does not add to the lower end's
    // 15. As 5 is below 15, the lower end drops to 5 too.
    EXPECT_EQ(panel.Option.Level.Max, 5);
    EXPECT_EQ(panel.Option.Level.Min, 5);

    // The upper end was the chosen one. Opening the panel again lets it go, so the next press, on
    // the reset term, acts on both ends.
    panel.Search.Open(&panel.Option);
    panel.Press("Body/View/List/Level/Terms/Term");
    EXPECT_FALSE(panel.Option.Level.Min.has_value());
    EXPECT_FALSE(panel.Option.Level.Max.has_value());
}

// A click among the level's own controls keeps the level's end chosen, for the next term to add to; a click anywhere
// else, or on nothing, lets it go.
TEST(MarketSearchWidget, AClickOutsideTheLevelsControlsLetsItsChosenEndGo) {
    SearchPanel panel;
    panel.Search.Open(&panel.Option);
    auto* upper = panel.Panel.Find("Box/Body/View/List/Level/Max")->Get<SelectableWidget>();
    // Each pass chooses the upper end, clicks a term, which must keep it chosen, and then clicks
    // elsewhere, which must let it go. The null node stands for a click that hit nothing.
    for (Node* elsewhere : {panel.Panel.Find("Box/Body/View/List/Price/Min"), static_cast<Node*>(nullptr)}) {
        panel.Press("Body/View/List/Level/Max");
        // Only the camera's click event is raised, not the term's own Clicked, so no amount is
        // added. That is why the upper end is still without a value when the test ends.
        EventCamera::Clicked.Raise(panel.Panel.Find("Box/Body/View/List/Level/Terms/Term_2"));
        EXPECT_TRUE(upper->IsSelected()) << "a click on a term";
        EventCamera::Clicked.Raise(elsewhere);
        EXPECT_FALSE(upper->IsSelected()) << (elsewhere ? "a click on the price" : "a click on nothing");
    }
    panel.Press("Body/View/List/Level/Terms/Term_2");
    EXPECT_EQ(panel.Option.Level.Min, 5) << "with no end chosen, a term goes to the lower one";
    EXPECT_FALSE(panel.Option.Level.Max.has_value());
}

// Tags enough for several rows of chips: the tags' row grows to hold them all, the rows under it move down, and the
// panel's content, now taller than the panel, scrolls.
TEST(MarketSearchWidget, RowsStackWithTheirChipsAndScrollWhenTallerThanThePanel) {
    // The chips are as wide as their English names.
    LocalizeSystem::SetLocale("en_US");
    Node& panel = *Templates::Instantiate("ui/market/search_panel");
    auto* search = panel.Get<MarketSearchWidget>();
    ASSERT_TRUE(search);
    Logic::Market::SearchOption option;
    for (const char* tag : {"wood", "stone", "capturable", "pioneering_material", "axe", "cloth", "eatable", "hammer",
                            "bone", "clay", "fiber", "chair", "bed"})
        option.Tags.Add(std::make_shared<SingularTagFilter>(tag, 1));
    search->Open(&option);

    Node& list = *panel.Find("Box/Body/View/List");
    EXPECT_FALSE(list.Find("History")->IsActiveSelf()) << "no history yet";
    const Box2 text = BoxOf(list, "Text");
    const Box2 tags = BoxOf(list, "Tags");
    // Measured from the bottom of the name's row to the top of the tags' row. A hidden history row
    // that still took up space would make this gap wider than 12.
    EXPECT_NEAR(text.Min.y - tags.Max.y, 12, 1) << "the tags' row right under the name's, where the history would be";
    int chips = 0;
    for (Node* chip : list.Find("Tags/Chips/Flow")->Children()) {
        if (!chip->IsActiveSelf() || chip->Name == "Chip") continue;
        ++chips;
        // Each chip is measured in the same coordinates as the tags' row, with a tolerance of 1
        // for rounding, so a chip that wraps past the row's height is caught.
        const Box2 box = chip->Get<UIWidget>()->BoxIn(&list);
        EXPECT_GE(box.Min.y, tags.Min.y - 1) << chip->Name << " below the bottom of the tags' row";
        EXPECT_LE(box.Max.y, tags.Max.y + 1) << chip->Name;
    }
    // One chip for each tag added above, which also proves that the loop did not pass by skipping
    // everything.
    EXPECT_EQ(chips, 13);
    EXPECT_GT(tags.Size().y, 3 * 40) << "more than three rows of chips";
    EXPECT_NEAR(tags.Min.y - BoxOf(list, "Price").Max.y, 12, 1) << "the price's row follows the tags' row";
    EXPECT_NEAR(BoxOf(list, "Price").Min.y - BoxOf(list, "Level").Max.y, 12, 1);

    auto* scroll = panel.Find("Box/Body")->Get<QWidgetScrollView>();
    // Ties the scroll view's own measure to the height of the stacked rows. If the list did not
    // grow with its chips, the last rows could not be reached.
    EXPECT_NEAR(scroll->ContentsLength(), list.Get<UIRect>()->GetHeight(), 1);
    EXPECT_GT(scroll->ContentsLength(), scroll->ViewLength()) << "the rows run on below the panel";
    EXPECT_GT(scroll->MaxOffset(), 0) << "and can be scrolled to";
}

} // namespace
} // namespace Tarvish
