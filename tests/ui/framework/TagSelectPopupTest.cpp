/*
 * Drives the tag selection popup through clicks and search input and compares what it shows with
 * what it hands back. The fixture opens the popup with a callback that appends to a shared list of
 * reports, so a test reads both how often the popup answered and with what. Tags are picked in the
 * grid, appear as chips in the strip above the confirm button's result, and reach the callback on
 * confirming, while closing gives an empty set. The static sorting and filtering helpers are
 * tested without opening the popup.
 */
#include "PopupFixture.h"

#include "data/items/Tags.h"
#include "data/util/Loader.h"
#include "logic/items/TagData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/tags/ItemTagWidget.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;

class TagSelect : public PopupTest {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartPopups();
    }

    // Shows the popup before handing it its tags, then lets it settle so that buttons and chips
    // can be read and clicked at once. The callback captures the fixture. An offer of nullopt sets
    // no limit, whereas a set limits the grid to its ids.
    TagSelectPopup& Open(std::vector<std::string> chosen, std::optional<std::set<std::string>> offered) {
        auto& popup = Take<TagSelectPopup>();
        popup.Show();
        popup.Set(chosen, {this, [this](const std::set<std::string>& tags) { _reports.push_back(tags); }}, offered);
        Settle();
        return popup;
    }

    // Inactive buttons are passed over even when their id matches. FAIL ends only this helper, so
    // after a missing button the calling test records the failure and runs on.
    static void ClickTag(const TagSelectPopup& popup, const std::string& id) {
        for (TagButtonWidget* button : PartOf(popup, "Grid").GetAllInChildren<TagButtonWidget>())
            if (button->TagId == id && button->GetNode()->IsActive()) return Click(*button->GetNode());
        FAIL() << "no button for " << id;
    }

    static bool ConfirmDisabled(const TagSelectPopup& popup) {
        return PartOf(popup, "Confirm").Get<SelectableButton>()->IsDisabled();
    }

    // One entry for each call of the callback. An empty set is an entry too, so the count tells
    // "answered with nothing" from "did not answer".
    std::vector<std::set<std::string>> _reports;
};

TEST_F(TagSelect, TagsComeHighestGradeFirstAndRepeatedNamesCarryTheirPurpose) {
    const std::vector<std::string> tags = TagSelectPopup::SearchableTags();
    ASSERT_GT(tags.size(), 2u);
    // Grades fall, and within one grade the ids rise. The id comparison is strict, so a tag listed
    // twice in a row fails as well.
    for (std::size_t index = 1; index < tags.size(); ++index) {
        const auto before = Yaml::TagYaml::Get(tags[index - 1])->Grade;
        const auto after = Yaml::TagYaml::Get(tags[index])->Grade;
        EXPECT_TRUE(before > after || (before == after && tags[index - 1] < tags[index])) << tags[index];
    }
    // The result keeps the order of the list, not that of the set: "c" stays before "b". "a" is
    // dropped because it is not offered, and "z" adds nothing because it is not in the list.
    EXPECT_THAT(TagSelectPopup::FilterTags({"c", "a", "b"}, std::set<std::string>{"b", "c", "z"}),
                ElementsAre("c", "b"));
    EXPECT_THAT(TagSelectPopup::FilterTags({"c", "a"}, std::nullopt), ElementsAre("c", "a"));

    // Unknown ids name themselves, so two of one name stand in for a repeated table name.
    const auto duplicated = TagSelectPopup::DuplicatedNameTags({tags[0], "same", "same", tags[1]});
    EXPECT_EQ(duplicated, (std::set<std::string>{"same"}));
}

TEST_F(TagSelect, ConfirmingReportsTheChoiceAndClosingReportsNothing) {
    const std::set<std::string> offered{"armor", "cloth", "axe"};
    auto& popup = Open({}, offered);
    EXPECT_TRUE(ConfirmDisabled(popup)) << "nothing chosen";
    EXPECT_EQ(PartOf(popup, "Selected").Get<UIWidget>()->GetHeight(), TagSelectPopup::EmptyStripHeight);
    for (const char* id : {"armor", "cloth", "axe"}) ClickTag(popup, id);
    EXPECT_FALSE(ConfirmDisabled(popup));
    EXPECT_EQ(PartOf(popup, "Selected").Get<UIWidget>()->GetHeight(), TagSelectPopup::StripHeight);
    Click(PartOf(popup, "Close"));
    // Closing does call the callback, once and with an empty set, although three tags were chosen.
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_TRUE(_reports.back().empty()) << "closed without confirming";

    auto& again = Open({"armor", "unknown"}, offered);
    EXPECT_EQ(again.SelectedTags(), (std::set<std::string>{"armor", "unknown"})) << "a start outside the offer stays";
    // Clicking a chosen tag takes it away and clicking another adds it: {armor, unknown} loses
    // armor and gains axe. "unknown" has no button under this offer, yet it is confirmed along
    // with the rest.
    ClickTag(again, "armor");
    ClickTag(again, "axe");
    Click(PartOf(again, "Confirm"));
    ASSERT_EQ(_reports.size(), 2u);
    EXPECT_EQ(_reports.back(), (std::set<std::string>{"axe", "unknown"}));

    // A showing that nobody set up is nobody's: its close tells the last caller nothing.
    again.Show();
    Settle();
    Click(PartOf(again, "Close"));
    EXPECT_EQ(_reports.size(), 2u);
}

TEST_F(TagSelect, ChosenTagsAreChipsAsWideAsTheirNamesThatATapTakesAway) {
    constexpr int Margin = 16;
    constexpr int Padding = 10;
    const std::string longName = "a_tag_whose_id_is_its_rather_long_name";
    auto& popup = Open({"axe", longName}, std::nullopt);
    // Keyed by the shown text, so "axe" is found under its table name and the unknown id under
    // itself.
    std::map<std::string, ItemTagWidget*> chips;
    for (ItemTagWidget* chip : PartOf(popup, "Selected").GetAllInChildren<ItemTagWidget>())
        if (chip->GetNode()->IsActive()) chips[chip->GetNode()->Find("Text")->Get<UILabel>()->GetText()] = chip;
    ASSERT_EQ(chips.size(), 2u);
    for (const auto& [name, chip] : chips) {
        const auto* text = chip->GetNode()->Find("Text")->Get<UILabel>();
        const auto* mark = chip->GetNode()->Find("Remove")->Get<UISprite>();
        // The text is rounded up to whole units before the rest is added. A text 50.3 wide with a
        // mark of 12 gives 51 + 12 + 32 + 10 = 105.
        EXPECT_EQ(chip->Width(),
                  static_cast<int>(std::ceil(text->PrintedSize().x)) + mark->Width() + 2 * Margin + Padding)
            << name;
        const float markRight = mark->GetNode()->LocalPosition().x + mark->LocalBox().Max.x;
        EXPECT_FLOAT_EQ(markRight, chip->LocalBox().Max.x - Margin) << name << ": the mark keeps to the right edge";
    }
    ASSERT_TRUE(chips.contains(longName));
    EXPECT_GT(chips[longName]->Width(), chips[TagData::GetTagName("axe")]->Width());

    // The tap lands on the chip as a whole, not on its "Remove" mark.
    Click(*chips[longName]->GetNode());
    EXPECT_EQ(popup.SelectedTags(), (std::set<std::string>{"axe"}));
    Click(PartOf(popup, "Confirm"));
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_EQ(_reports.back(), (std::set<std::string>{"axe"}));
}

TEST_F(TagSelect, SearchNarrowsTheGridAndClearingRestoresIt) {
    auto& popup = Open({}, std::set<std::string>{"armor", "cloth", "axe"});
    auto& input = *PartOf(popup, "Input").Get<UIInput>();
    input.SetValue("   ", false);
    input.Submit();
    EXPECT_EQ(popup.SearchedTags().size(), 3u) << "a blank search changes nothing";
    EXPECT_FALSE(PartOf(popup, "Clear").IsActive());

    // The search takes the displayed name, while the result lists ids.
    input.SetValue(TagData::GetTagName("axe"), false);
    input.Submit();
    EXPECT_THAT(popup.SearchedTags(), ElementsAre("axe"));
    RunFrames(2);
    EXPECT_TRUE(PartOf(popup, "Clear").IsActive());
    Click(PartOf(popup, "Clear"));
    EXPECT_EQ(popup.SearchedTags().size(), 3u);
    EXPECT_TRUE(input.GetValue().empty());
}

} // namespace
} // namespace Tarvish::Testing
