/*
 * Drives the general popups as a player would, by clicks, typed text and keys, and checks what
 * they report, how they size themselves and when they close. A test takes a popup, sets it, shows
 * it and as a rule lets it settle before touching it. Callbacks write into _heard, so the order of
 * its entries is the order in which the popups called back. The same popup is shown several times
 * within many tests, so what a hide forgets and what it keeps matters as much as what one showing
 * does.
 */
#include "PopupFixture.h"

#include "app/assets/AssetBundleManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/MenuTooltip.h"
#include "ui/framework/popups/lists/StringSelectItemWidget.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/popups/preview/ModelPreviewPopup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/popups/tooltips/LineTooltipItem.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;

// Starts the popups in SetUp, before the test's own body. A test that must choose the interface
// first, as Guide does, therefore cannot build on it.
class GeneralPopups : public PopupTest {
protected:
    void SetUp() override { StartPopups(); }

    // The text is copied into the callback, so it outlives the call that made it. The callback has
    // the fixture as its owner and writes to its _heard.
    Callback<> Note(std::string what) {
        return {this, [this, what] { _heard.push_back(what); }};
    }

    /// The shown label that holds the text.
    static UILabel* FindText(const TooltipBase& popup, std::string_view text) {
        // A label with a final alpha of zero is passed over, so a text left in a faded label does
        // not count as shown. Part of the text is enough and the first match wins, so a caller
        // needs a text that no earlier label contains.
        const auto labels = popup.GetNode()->GetAllInChildren<UILabel>();
        const auto found = std::ranges::find_if(labels, [&](const UILabel* label) {
            return label->CalculateFinalAlpha() > 0 && label->GetText().find(text) != std::string::npos;
        });
        return found == labels.end() ? nullptr : *found;
    }
    static void ClickText(const TooltipBase& popup, std::string_view text) {
        Click(*Ref(FindText(popup, text))->GetNode());
    }

    std::vector<std::string> _heard;
};

TEST_F(GeneralPopups, AConfirmRunsItsButtonOrElseCancels) {
    auto& popup = Take<ConfirmPopup>();
    // The 1 is the time in seconds after which the popup cancels itself; shown with 0, as below,
    // it waits for an answer.
    popup.AddButton({"Eat"}, Note("eat")).OnCancel(Note("timed out")).Show("Hungry", 1);
    Settle();
    // While a question is up, a second Show fails and calls its own cancel at once, hence
    // "refused" before "timed out".
    EXPECT_FALSE(popup.OnCancel(Note("refused")).Show("Another", 1));
    RunFor(1);
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("refused", "timed out")) << "the refused one keeps its cancel";

    // The action asks a second question with the same popup.
    const Callback<> askAgain{this, [this] { Take<ConfirmPopup>().AddButton({"Yes"}, Note("yes")).Show("Sure?", 0); }};
    // Work's action shows the popup anew from inside its own click, so the closing that belongs to
    // the click must not take the new question away. The cancel is not heard either, because a
    // button ran.
    popup.AddButton({"Eat"}, Note("eat")).AddButton({""}, Note("none")).AddButton({"Work"}, askAgain);
    popup.OnCancel(Note("cancel")).Show("Hungry", 0);
    Settle();
    ClickText(popup, "Work");
    Settle();
    ClickText(popup, "Yes");
    EXPECT_THAT(_heard, ElementsAre("yes"));
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(GeneralPopups, APromptThatComesOfItselfWaitsForTheQuestionOnScreen) {
    ConfirmPopup& popup = *Ref(ConfirmPopup::Next());
    // A question has a cancel callback, and a notice made by tell has none. Apart from the
    // button's label this is the only difference between them, and HoldsQuestion answers by it.
    const auto ask = [&](const std::string& text) {
        popup.AddButton({"Go"}, Note(text)).OnCancel(Note(text + " closed")).ShowInTurn(text, 0);
    };
    const auto tell = [&](const std::string& text) { popup.AddButton({"See"}, Note(text)).ShowInTurn(text, 0); };
    const auto shows = [&](std::string_view text) { return FindText(popup, text) != nullptr; };

    ask("first");
    Settle();
    // The two questions wait in their order. The notices share one place, so "music shared"
    // replaces "skill needed", and it is shown after the questions although it came before
    // "third".
    tell("skill needed");
    ask("second");
    tell("music shared");
    ask("third");
    Settle();
    EXPECT_TRUE(shows("first"));
    EXPECT_TRUE(_heard.empty()) << "nothing that came later closed it";
    EXPECT_TRUE(popup.HoldsQuestion());

    // The player's own question takes its place at once, and those waiting follow it.
    Take<ConfirmPopup>().AddButton({"Mine"}, Note("mine")).Show("own", 0);
    // Show puts the first question away and its cancel runs, giving "first closed". The queue is
    // untouched, so "second" follows once Mine is clicked.
    Settle();
    EXPECT_TRUE(shows("own"));
    ClickText(popup, "Mine");
    Settle();
    EXPECT_TRUE(shows("second"));
    // A click outside cancels the question, and the queue moves on just as it does after a button.
    ClickAt(Outside);
    Settle();
    EXPECT_TRUE(shows("third"));
    ClickText(popup, "Go");
    Settle();
    EXPECT_TRUE(shows("music shared")) << "the notice that came last stands for the earlier one";
    EXPECT_FALSE(popup.HoldsQuestion());

    // With no question on screen a question takes the place of the notice shown.
    ask("fourth");
    // This holds as soon as the question is asked, before any frame has run.
    EXPECT_TRUE(popup.HoldsQuestion());
    Settle();
    EXPECT_TRUE(shows("fourth"));
    ClickText(popup, "Go");
    Settle();
    EXPECT_FALSE(popup.IsVisible()) << "the notice it put away does not come back";
    EXPECT_THAT(_heard, ElementsAre("first closed", "mine", "second closed", "third", "fourth"));
}

TEST_F(GeneralPopups, TextInputTakesTheKeyboardAndReportsOnlyWhatIsSubmitted) {
    const TextInputPopup::Submit submit{this, [this](const std::string& text) { _heard.push_back(text); }};
    auto& popup = Take<TextInputPopup>();
    // The typed text replaces "old", and the limit of 5 cuts "a b cdef" to "a b c", spaces
    // counted. Return submits a one-line field and closes the popup.
    popup.Show(submit, {}, "old", false, {}, 5);
    Settle();
    // The height without a comment and with a single line, against which the two taller layouts
    // below are measured.
    const int bare = popup.Widget().Height();
    Type("a b cdef");
    Strike(KeyCode::Return);
    EXPECT_FALSE(popup.IsVisible());

    popup.Show(submit, "Name it");
    Settle();
    EXPECT_GT(popup.Widget().Height(), bare + 30) << "the band makes room for the comment";
    // Closing it this way submits nothing, so this showing leaves no entry in _heard.
    ClickAt(Outside);

    // With several lines allowed, Return puts a line break into the text instead of submitting it,
    // and the button confirms.
    popup.Show(submit, {}, {}, true);
    Settle();
    Type("one");
    Strike(KeyCode::Return);
    Type("two");
    EXPECT_GT(popup.Widget().Height(), bare + 20);
    Click(PartOf(popup, "Confirm"));
    EXPECT_THAT(_heard, ElementsAre("a b c", "one\ntwo"));
}

TEST_F(GeneralPopups, EscapeInATextFieldCancelsItsPopupWhateverTheFieldHolds) {
    const TextInputPopup::Submit submit{this, [this](const std::string& text) { _heard.push_back(text); }};
    auto& popup = Take<TextInputPopup>();
    // One round holds a text and one holds none. The second also shows the popup again after an
    // Escape, so the keyboard has to be given back and then taken anew.
    for (const char* held : {"10.0.0.7", ""}) {
        popup.Show(submit, "Address", held);
        Settle();
        // With no field selected, the Escape would not pass through a text field at all and the
        // checks below would prove nothing.
        ASSERT_NE(UIInput::Selection(), nullptr) << "the field has the keyboard, also when shown again";
        Strike(KeyCode::Escape);
        Settle();
        EXPECT_FALSE(popup.IsVisible()) << held;
        EXPECT_EQ(UIInput::Selection(), nullptr) << held;
    }
    EXPECT_TRUE(_heard.empty()) << "nothing is submitted";
}

TEST_F(GeneralPopups, TheKeypadStopsAtItsLargestAmount) {
    // The last case starts from a tenth of this. The first zero of Key00 still fits, giving
    // 9223372036854775800, but the second would overflow 64 bits, so the limit has to be checked
    // before the amount is multiplied.
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    // Max caps the amount the keypad opens with as well as what the keys make of it: 50 with a
    // limit of 20 gives 20 without a key. In the first case 1234 becomes 123, then 12300, then
    // 123007.
    struct Case {
        std::int64_t Initial, Max;
        std::vector<const char*> Keys;
        std::int64_t Result;
    };
    for (const Case& test : std::vector<Case>{{1234, 999999, {"Backspace", "Key00", "Key7"}, 123007},
                                              {1234, 999999, {"Clear", "Key0", "Key5"}, 5},
                                              {50, 20, {}, 20},
                                              {0, 5, {"Key9"}, 5},
                                              {Largest / 10, Largest, {"Key00"}, Largest}}) {
        // No case expects -1, so a confirm that reports nothing fails the check.
        std::int64_t result = -1;
        auto& popup = Take<NumberInputPopup>();
        popup.Show(test.Initial, Shared::Economy::Currency::Gem, "Price",
                   {this, [&](std::int64_t amount) { result = amount; }}, test.Max);
        Settle();
        for (const char* key : test.Keys) Click(PartOf(popup, key));
        Click(PartOf(popup, "Confirm"));
        EXPECT_EQ(result, test.Result);
    }
}

TEST_F(GeneralPopups, TheKeypadTakesTheKeyboardsDigits) {
    std::int64_t result = -1;
    auto& popup = Take<NumberInputPopup>();
    popup.Show(40, Shared::Economy::Currency::Gem, "Price", {this, [&](std::int64_t amount) { result = amount; }},
               999999);
    Settle();
    // Delete empties the amount, while Backspace takes one digit. From 40 it goes to 0, 1, 12,
    // 125, 12, 120 and 1200, and the letter at the end changes nothing.
    for (const KeyCode key : {KeyCode::Delete, KeyCode::Alpha1, KeyCode::Keypad2, KeyCode::Alpha5, KeyCode::Backspace,
                              KeyCode::Alpha0, KeyCode::Alpha0, KeyCode::A}) {
        SetKey(key, true);
        SetKey(key, false);
    }
    Click(PartOf(popup, "Confirm"));
    EXPECT_EQ(result, 1200);
}

TEST_F(GeneralPopups, TheSelectorReportsOnlyAChangedSelection) {
    auto& popup = Take<GenericSelector>();
    const auto show = [&](std::initializer_list<int> defaults, int count) {
        // The dot ends the number, so that a search for "row 1." does not find row 10 or row 150.
        for (int index = 0; index < count; ++index) popup.AddItem(Concat("row ", index, "."));
        for (const int index : defaults) popup.DefaultSelectedIndex(index);
        popup.SetSelectableCount(2);
        // Both callbacks run on one confirm: this one gets the first selected index, the next one
        // the whole selection in the order in which it was made.
        popup.SetSelected({this, [this](int index) { _heard.push_back(Concat("first ", index)); }});
        popup.SetSelected(
            {this, [this](const std::vector<int>& all) { _heard.push_back(Concat("last ", all.back())); }});
        popup.Show();
        Settle();
    };
    // Space confirms the selection the popup opened with. As nothing has changed, neither callback
    // runs, and _heard is still empty for the next showing.
    show({3, 150, 151}, 200);
    EXPECT_TRUE(FindText(popup, "row 150.")) << "it opens at the selection";
    Strike(KeyCode::Space);
    EXPECT_FALSE(popup.IsVisible());

    show({}, 2);
    const auto* confirm = PartOf(popup, "Confirm").Get<SelectableButton>();
    EXPECT_TRUE(confirm->IsDisabled()) << "a greyed confirm while nothing is selected";
    Strike(KeyCode::Space);
    ASSERT_TRUE(popup.IsVisible()) << "nothing is selected";
    ClickText(popup, "row 0.");
    EXPECT_FALSE(confirm->IsDisabled()) << "the confirm offered once a row is selected";
    ClickText(popup, "row 0.");
    EXPECT_TRUE(confirm->IsDisabled()) << "greyed again with the row deselected";
    ClickText(popup, "row 1.");
    // The new row gets index 2, and MarkAsChanged brings it into the list while that is shown.
    // With row 1 and "late" selected the limit of 2 is reached, so a click on row 0 drops the
    // oldest, row 1. The selection is then 2, 0, hence "first 2" and "last 0".
    popup.AddItem("late");
    popup.MarkAsChanged();
    RunFrames(2);
    ClickText(popup, "late");
    ClickText(popup, "row 0.");
    Click(PartOf(popup, "Confirm"));
    EXPECT_THAT(_heard, ElementsAre("first 2", "last 0"));

    show({}, 0);
    EXPECT_FALSE(confirm->IsDisabled()) << "with nothing to choose, the confirm only closes the popup";
    Click(PartOf(popup, "Confirm"));
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_THAT(_heard, ElementsAre("first 2", "last 0"));
}

TEST_F(GeneralPopups, AButtonWithSeveralActionsListsThemAboveItself) {
    MakeInterface(R"(<Node name="Use" extends="ui/button" size="240 48"><DefaultMultipleActionButton/></Node>)");
    auto& button = Named<DefaultMultipleActionButton>("Use");
    button.Clicked.Add(this, [&] { _heard.push_back(button.GetText()); });
    for (const char* action : {"Eat", "Cook", "Drop"}) button.AddAction(action);
    button.EndLoadAction(0);
    auto& list = Take<StringSelector>();
    // The same small button opens the list, closes it and opens it again. If the second click
    // closed the list as a click outside and then also worked the button, the list would be open
    // again.
    for (const bool opens : {true, false, true}) {
        Settle();
        Click(*button.SubButton()->GetNode());
        EXPECT_EQ(list.IsVisible(), opens);
    }
    // The button is 240 by 48 around the origin, so its top left corner lies at -120, 24. The list
    // stands on that corner and takes the button's width.
    EXPECT_EQ(list.Widget().BoxIn(nullptr).Min, Vector2(-120, 24));
    EXPECT_EQ(list.Widget().Width(), 240);
    Settle();
    // A pick makes the entry the button's text and then fires Clicked, in this order: the listener
    // reads GetText and already finds "Drop".
    ClickText(list, "Drop");
    EXPECT_THAT(_heard, ElementsAre("Drop"));
    EXPECT_FALSE(list.IsVisible());
}

// A right-click menu opens with its top-left corner just below the pointer; one opened by a click near the screen's
// corner is kept inside the safe area, whole, and its entry still answers.
TEST_F(GeneralPopups, ARightClickMenuOpensBelowThePointerAndStaysWholeOnTheScreen) {
    auto& list = Take<StringSelector>();
    // Turns the list's box from its node's space into screen pixels, the pointer's space, where y
    // runs upwards from the bottom edge.
    const auto screenBox = [&] {
        const Box2 box = list.Widget().LocalBox();
        return Box2{NodeSpace::ToScreen(*list.GetNode(), box.Min), NodeSpace::ToScreen(*list.GetNode(), box.Max)};
    };
    const Vector2 screen(Screen::Width(), Screen::Height());
    constexpr int Padding = 10;
    // The first pointer has room all round. The second is 2 pixels from the right and bottom
    // edges, so the padding of 10 has to push the list back. The checks allow one pixel for
    // rounding.
    for (const Vector2& pointer : {screen / 2.f, Vector2(screen.x - 2, 2)}) {
        list.Set({"Equip"}, {this, [this](int index) { _heard.push_back(Concat(index)); }}, false);
        MoveMouse(pointer);
        list.ShowAtPointer(170, Padding);
        Settle();
        const Box2 box = screenBox();
        EXPECT_EQ(list.Widget().Width(), 170);
        if (pointer == screen / 2.f) {
            EXPECT_NEAR(box.Min.x, pointer.x, 1);
            EXPECT_LT(box.Max.y, pointer.y) << "below the pointer";
        } else {
            EXPECT_LE(box.Max.x, screen.x - Padding + 1) << "kept off the right edge";
            EXPECT_GE(box.Min.y, Padding - 1) << "kept off the bottom edge";
        }
        ClickText(list, "Equip");
        EXPECT_FALSE(list.IsVisible());
    }
    EXPECT_THAT(_heard, ElementsAre("0", "0"));
}

// A list is as wide as its longest text and a margin, within the limits of one showing, which a hide forgets but for
// the widest; its separators lie between rows, never at its ends, and an empty list has no height.
TEST_F(GeneralPopups, AStringSelectorsWidthAndSeparatorsFollowItsRows) {
    auto& list = Take<StringSelector>();
    // Collects the active rows except the one named Item, which stands for none of the entries.
    const auto rows = [&] {
        std::vector<StringSelectItemWidget*> shown;
        for (auto* row : list.GetNode()->GetAllInChildren<StringSelectItemWidget>())
            if (row->GetNode()->IsActiveSelf() && row->GetNode()->Name != "Item") shown.push_back(row);
        return shown;
    };
    // The limits are given before Show, which works out the width, and 0 means no limit.
    const auto open = [&](std::vector<std::string> items, bool isDown, int minWidth, int maxWidth) {
        list.Set(std::move(items), {this, [this](int index) { _heard.push_back(Concat(index)); }}, isDown);
        list.MinWidth = minWidth;
        list.MaxWidth = maxWidth;
        list.SetDragLock(false);
        list.Show();
        Settle();
    };
    open({"Eat", "Cook slowly over the fire", "Drop"}, false, 0, 0);
    float widest = 0;
    for (const auto* row : rows()) widest = std::max(widest, row->TextWidth());
    const int natural = static_cast<int>(widest) + 30;
    EXPECT_EQ(list.Widget().Width(), natural);
    // Rows are found in the order of the entries. An upward list stacks them from the bottom, so
    // its last entry is the top row and lacks a separator; in a downward list that is the first
    // entry.
    std::vector<bool> separated;
    for (const auto* row : rows()) separated.push_back(row->GetNode()->Find("Separator")->IsActiveSelf());
    EXPECT_THAT(separated, ElementsAre(true, true, false)) << "the upward list's top row has none";
    // Index 5 lies beyond the three entries, and the call has to pass without harm.
    list.SetItemColor(5, Colors::Black);
    ClickText(list, "Cook");
    EXPECT_THAT(_heard, ElementsAre("1"));
    EXPECT_FALSE(list.IsVisible());
    EXPECT_EQ(list.MinWidth, 0);
    EXPECT_TRUE(list.DragLock()) << "locked again after a hide";

    open({"Eat", "Cook slowly over the fire", "Drop"}, true, natural + 40, 0);
    EXPECT_EQ(list.Widget().Width(), natural + 40);
    separated.clear();
    for (const auto* row : rows()) separated.push_back(row->GetNode()->Find("Separator")->IsActiveSelf());
    EXPECT_THAT(separated, ElementsAre(false, true, true)) << "the downward list's first row has none";
    // The entries survive the hide, as Show follows without a new Set. The minimum of natural + 40
    // does not, or the list could not become narrower than that here.
    list.Hide();
    list.MaxWidth = natural - 20;
    list.Show();
    Settle();
    EXPECT_EQ(list.Widget().Width(), natural - 20);
    list.Hide();
    EXPECT_EQ(list.MaxWidth, natural - 20) << "the widest is the caller's until it sets another";

    open({}, false, 0, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(list.Widget().Height(), 0);
    list.Hide();
}

TEST_F(GeneralPopups, AMenuReportsTheEntry) {
    auto& menu = Take<MenuTooltip>();
    // The title is not counted: the entries run from 0, so "Block" reports 2.
    menu.Set("Mira", {"Whisper", "Invite", "Block"}, {this, [this](int index) { _heard.push_back(Concat(index)); }});
    menu.Show(Vector2());
    Settle();
    ClickText(menu, "Block");
    EXPECT_THAT(_heard, ElementsAre("2"));
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(GeneralPopups, TheTextTooltipKeepsWithinItsWidthsAndATapClosesIt) {
    const std::string prose = "a long run of short words that cannot stay on one line of a narrow box";
    auto& tooltip = Take<WidgetTooltipControl>();
    // The third argument is the upper limit of the width and the fourth the lower. The prose wraps
    // and fills most of 300, while "Hi" is widened to 200. Both widths are read with no frame run
    // after Show, so Show itself has to lay out the box.
    tooltip.Set(prose, prose, 300);
    tooltip.Show(Vector2());
    EXPECT_THAT(tooltip.Widget().Width(), testing::AllOf(testing::Gt(240), testing::Le(300)));
    tooltip.Set({}, "Hi", 0, 200);
    tooltip.Show(Vector2());
    EXPECT_EQ(tooltip.Widget().Width(), 200);
    Settle();
    Click(*tooltip.GetNode());
    EXPECT_FALSE(tooltip.IsVisible());
}

TEST_F(GeneralPopups, TheHoverHintIsHiddenOnlyByItsLastOwner) {
    MakeInterface(R"(<Node name="Map" extends="ui/button"><HoverShortcutViewer/></Node>)");
    Named<HoverShortcutViewer>("Map").Set(InputCommand::Inventory, "Bag");
    auto& hint = Take<ButtonInfoTooltip>();
    // The round without a new owner comes first, because the other one leaves the hint on screen.
    // CreateCode holds the owner: once it has changed, the pointer leaving the button no longer
    // hides the hint.
    for (const bool takenOver : {false, true}) {
        MoveMouse(ScreenCenterOf(Named("Map")));
        Settle();
        EXPECT_TRUE(FindText(hint, "<shortcut_label>Inventory,Bag</shortcut_label>"));
        if (takenOver) hint.CreateCode = this;
        MoveMouse(Outside);
        EXPECT_EQ(hint.IsVisible(), takenOver);
    }
}

TEST_F(GeneralPopups, TheInfoTooltipReusesItsRowsAndChangesWhileShown) {
    auto& tooltip = Take<InfoTooltip>();
    const auto rowCount = [&](Inactive inactive) {
        return PartOf(tooltip, "Rows").GetAllInChildren<KeyLabelBase>(inactive).size();
    };
    // Row 0 holds a text and row 1 a gauge, and both count as KeyLabelBase. Index 3 skips the next
    // free row, 2, and adds nothing.
    tooltip.SetInfo(0, "Level", "12");
    tooltip.SetInfo(1, "Load", KeyGaugeLabel::Gauge{1, 2});
    tooltip.SetInfo(3, "Ignored", "");
    tooltip.Show(Vector2());
    Settle();
    const int height = tooltip.Widget().Height();
    EXPECT_EQ(rowCount(Inactive::Skip), 2);

    tooltip.SetButton("Sail", {}, Note("sail"));
    RunFrames(2);
    EXPECT_GT(tooltip.Widget().Height(), height);
    Click(*tooltip.Button()->GetNode());
    EXPECT_THAT(_heard, ElementsAre("sail"));

    // The tooltip starts over with a single gauge. The old gauge row serves again and the text row
    // stays behind inactive, so there is 1 active row and still 2 in all, with no new one made.
    Take<InfoTooltip>().SetInfo(0, "Load", KeyGaugeLabel::Gauge{1, 2});
    tooltip.Show(Vector2());
    EXPECT_EQ(rowCount(Inactive::Skip), 1);
    EXPECT_EQ(rowCount(Inactive::Include), 2);
}

// Lines part the rows, what has nothing to show is hidden, and the web map's button gives the popup its own width.
TEST_F(GeneralPopups, TheInfoTooltipPartsItsRowsAndHidesWhatItLacks) {
    auto& tooltip = Take<InfoTooltip>();
    const auto shown = [&](std::string_view part) { return PartOf(tooltip, part).IsActiveSelf(); };
    // A parting line is an active child that has a sprite and is not itself a row. Three rows need
    // two of them, a single row none.
    const auto lines = [&] {
        int count = 0;
        for (const Node* child : PartOf(tooltip, "Rows").Children())
            count += child->IsActiveSelf() && child->Get<UISprite>() && !child->Get<KeyLabelBase>();
        return count;
    };
    const auto rows = [&] { return PartOf(tooltip, "Rows").GetAllInChildren<KeyLabelBase>(Inactive::Skip).size(); };

    tooltip.SetInfo(0, "Level", "12");
    tooltip.SetInfo(1, "Load", KeyGaugeLabel::Gauge{1, 2});
    tooltip.SetInfo(2, "Animals", "3");
    tooltip.Show(Vector2());
    Settle();
    EXPECT_EQ(rows(), 3u);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(tooltip.Widget().Width(), 280) << "its narrowest";

    tooltip.Hide();
    tooltip.SetInfo(0, "Level", "12");
    tooltip.Show(Vector2());
    Settle();
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(lines(), 0);
    EXPECT_TRUE(shown("Rows") && shown("Rule"));
    EXPECT_FALSE(shown("Action") || shown("Maps"));

    tooltip.Hide();
    // The hide dropped the row set before it, so with a title alone there is nothing to list and
    // no rule to draw.
    tooltip.SetTitle("Meadow Isle");
    tooltip.Show(Vector2());
    Settle();
    EXPECT_FALSE(shown("Rows") || shown("Action") || shown("Rule"));

    // So long a row could widen the tooltip by itself; the exact 460 shows that the width set by
    // the map button wins.
    tooltip.SetInfo(0, "A key as long as a whole line of the tooltip and more", "and a value beside it");
    tooltip.SetButton("", "meadow", {});
    RunFrames(2);
    EXPECT_TRUE(shown("Maps"));
    EXPECT_EQ(tooltip.Widget().Width(), 460);

    const int height = tooltip.Widget().Height();
    // Both indices miss the next free row, 1, so the number of rows and the height stay as they
    // are.
    tooltip.SetInfo(-1, "Ignored", "");
    tooltip.SetInfo(2, "Ignored", "");
    RunFrames(2);
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(tooltip.Widget().Height(), height);
}

TEST_F(GeneralPopups, LinesFoldOutOneLevelAtATime) {
    auto& tooltip = Take<LineTooltip>();
    const auto shownLines = [&] {
        std::vector<int> indices;
        // Index is the line's place in the whole tree, read depth first: root 0, first 1,
        // grandchild 2, second 3, last 4. Folded lines keep their numbers, so opening root shows 1
        // and 3 and leaves a gap at 2 until first is opened.
        for (const auto* item : tooltip.GetNode()->GetAllInChildren<LineTooltipItem>()) indices.push_back(item->Index);
        return indices;
    };
    tooltip.Set("Tree", {{"root", "", {{"first", "", {{"grandchild", "1"}}}, {"second", "2"}}}, {"last", "3"}});
    tooltip.Show(Vector2());
    Settle();
    EXPECT_THAT(shownLines(), ElementsAre(0, 4));
    ClickText(tooltip, "root");
    EXPECT_THAT(shownLines(), ElementsAre(0, 1, 3, 4));
    ClickText(tooltip, "first");
    EXPECT_THAT(shownLines(), ElementsAre(0, 1, 2, 3, 4));
}

// Holds a list, a pointer that can lead back to its own object, and a number that the inspector
// lists only when primitives are asked for.
struct Inspected {
    std::vector<int> Numbers{5, 7};
    std::shared_ptr<Inspected> Next;
    int _hidden = 1;
    FIELDS(Numbers, Next, _hidden)
};

TEST(ObjectInspector, EndsCyclesAndSurvivesAFailingProperty) {
    // Static, so that a repeated run in the same process registers the property once. Its getter
    // throws to show that the exception's text becomes the value of that line while the other
    // lines are kept.
    static const bool registered = ObjectInspector::AddProperty<Inspected>(
        "Broken", [](const Inspected&) -> int { throw std::runtime_error("no table"); });
    ASSERT_TRUE(registered);
    const auto object = std::make_shared<Inspected>();
    // The object now points to itself. The inspector ends there with a line that gives just the
    // type's name; following the pointer would never finish.
    object->Next = object;
    const Reflect::Type& type = Reflect::TypeOf<Inspected>();
    EXPECT_THAT(ObjectInspector::Inspect(type, object.get(), {.IncludeProperty = true}),
                ElementsAre(LineData{"Numbers", "", {{"0", "5"}, {"1", "7"}}},
                            LineData{"Next", "", {{"", std::string(type.Name)}}}, LineData{"Broken", "no table"}));
    // This also breaks the cycle of shared pointers, which would otherwise keep the object alive
    // after the test.
    object->Next = nullptr;
    EXPECT_THAT(ObjectInspector::Inspect(type, object.get(), {.IncludePrimitive = true}),
                ElementsAre(testing::_, LineData{"Next", "null"}, LineData{"_hidden", "1"}));
}

// The name carries both forms of markup, square brackets and tags, because each has to be broken
// up separately.
struct InspectedIsland {
    std::string Name = "[ff0000]Red[-] <em>isle</em>";
    std::vector<int> Numbers{5, 7};
    FIELDS(Name, Numbers)
};

// What an object holds is data: a name that another player typed shows with its brackets, not as markup.
TEST_F(GeneralPopups, InspectedTextsShowAsTheyAreUnderTheirTypesName) {
    auto& tooltip = Take<LineTooltip>();
    // The object is a temporary, gone before the tooltip is shown, so the lines have to hold texts
    // of their own.
    tooltip.SetObject(InspectedIsland());
    tooltip.Show(Vector2());
    Settle();
    EXPECT_NE(FindText(tooltip, Reflect::TypeOf<InspectedIsland>().Name), nullptr);
    const UILabel& name = *Ref(FindText(tooltip, "Red"));
    EXPECT_NE(name.GetText().find(Concat("[", MarkupBreak, "ff0000]")), std::string::npos) << name.GetText();
    EXPECT_NE(name.GetText().find(Concat("<", MarkupBreak, "em>")), std::string::npos) << name.GetText();
    ClickText(tooltip, "Numbers");
    EXPECT_NE(FindText(tooltip, "  1"), nullptr) << "the list's elements fold out, indented";
}

// Beside a line too wide for the limit, key and value share it in proportion to their lengths and wrap; the limit is
// the caller's for one showing.
TEST_F(GeneralPopups, ALineWiderThanTheLimitWrapsKeyAndValueInProportionForOneShowing) {
    auto& tooltip = Take<LineTooltip>();
    tooltip.Set("Isle",
                {{"A key that is long enough to wrap", "and a value twice as long as the key that it stands by"}});
    tooltip.MaxWidth = 300;
    tooltip.Show(Vector2());
    Settle();
    const UILabel& key = *Ref(FindText(tooltip, "A key"));
    const UILabel& value = *Ref(FindText(tooltip, "and a value"));
    const int line = key.GetFontSize();
    // The template keeps 32 between them.
    EXPECT_NEAR(key.Width() + value.Width(), 300 - 32, 1);
    // The key has 33 characters and the value 55, so of the 268 units about 100 go to the key and
    // 168 to the value. A height above one and a half lines means that a text took at least two.
    EXPECT_NEAR(static_cast<float>(value.Width()) / key.Width(), 55.f / 33, 0.25);
    EXPECT_GT(key.Height(), line * 3 / 2);
    EXPECT_GT(value.Height(), line * 3 / 2);

    tooltip.Hide();
    EXPECT_EQ(tooltip.MaxWidth, 0);
    // The same lines are shown again, now without a limit, and the key fits on one line.
    tooltip.Show(Vector2());
    Settle();
    EXPECT_LT(Ref(FindText(tooltip, "A key"))->Height(), line * 3 / 2);
}

// The arrow takes the popup's corner nearest the target, turned towards it, and the texts lie towards the middle.
TEST_F(GeneralPopups, TheGuidesArrowTakesTheCornerAtItsTargetAndItsCommentWrapsWhereAsked) {
    using enum Sprites::Flip;
    // As drawn, the arrow fits the upper left corner. A vertical flip gives the lower left, a half
    // turn the lower right, and both together the upper right, which is the mirror image of the
    // first.
    struct Case {
        Vector2 Target;
        Sprites::Flip Flip;
        Sprites::Rotate Rotate;
    };
    auto& guide = Take<GuideTooltip>();
    const auto& arrow = *PartOf(guide, "Arrow").Get<UIBasicSprite>();
    const UILabel& comment = *PartOf(guide, "Comment").Get<UILabel>();
    const std::string longComment = "A full bag takes nothing more. Keep what you are not using in a warehouse, and "
                                    "come back for it whenever you need it again.";
    for (const Case& test : std::vector<Case>{{{300, 200}, Vertically, Sprites::Rotate::Radial180},
                                              {{300, -200}, Nothing, Sprites::Rotate::Radial180},
                                              {{-300, 200}, Nothing, Sprites::Rotate::Nothing},
                                              {{-300, -200}, Vertically, Sprites::Rotate::Nothing}}) {
        SCOPED_TRACE(testing::Message() << test.Target.x << " " << test.Target.y);
        guide.Set("Bag", longComment);
        guide.CommentWidth = 200;
        guide.Show(test.Target);
        Settle();
        EXPECT_EQ(arrow.GetFlip(), test.Flip);
        EXPECT_EQ(arrow.GetRotate(), test.Rotate);
        // The box is taken in the space of the popup's parent, in which the target is given. For
        // the target 300, 200 its upper right corner has to lie there, for -300, -200 its lower
        // left.
        const Box2 box = arrow.BoxIn(guide.GetNode()->Parent());
        EXPECT_EQ(
            glm::round(Vector2(test.Target.x > 0 ? box.Max.x : box.Min.x, test.Target.y > 0 ? box.Max.y : box.Min.y)),
            test.Target);
        EXPECT_EQ(comment.Width(), 200);
        // The width is forgotten here, which is why each round sets it again before Show.
        guide.Hide();
        EXPECT_EQ(guide.CommentWidth, 0);
        Settle();
    }

    // Without a width of the caller's, the template's.
    guide.Set("Bag", longComment);
    guide.Show(Vector2(-300, 200));
    Settle();
    EXPECT_EQ(comment.Width(), 440);
    const Vector2 size = guide.Widget().LocalSize();
    guide.Hide();
    Settle();

    // Without a title, the comment stands alone at the popup's corner, which keeps its size.
    guide.Set("", "Open it");
    guide.Show(Vector2(-300, 200));
    Settle();
    EXPECT_FALSE(PartOf(guide, "Title").IsActive());
    EXPECT_EQ(Vector2(comment.GetNode()->LocalPosition()), Vector2());
    EXPECT_EQ(guide.Widget().LocalSize(), size);
}

// Runs once for the PC interface and once for the mobile one. It builds on PopupTest directly,
// because the interface is chosen before StartPopups.
class Guide : public PopupTest, public testing::WithParamInterface<bool> {};

TEST_P(Guide, CannotBeDismissedWhileLockedAndGivesItsTargetBack) {
    const bool isMobile = GetParam();
    if (isMobile) UseMobileInterface();
    StartPopups();
    auto& target = Named<UIWidget>("Under");
    auto& guide = Take<GuideTooltip>();
    guide.Set("Bag", "Open it");
    guide.Show(&target, {});
    // While the guide is open the target is drawn on a panel at depth 7021; once the guide closes,
    // it is back on the one at depth 0.
    guide.ModifyDrawPanel(target.GetNode());
    // For 2 seconds neither a click nor Space nor Escape closes the guide. The assertion ends the
    // test if one did, since the checks after it need the guide open.
    guide.LockSkip(2);
    Settle();
    EXPECT_EQ(target.Panel()->GetDepth(), 7021);
    ClickAt({1200, 700});
    Strike(KeyCode::Space);
    Strike(KeyCode::Escape);
    ASSERT_TRUE(guide.IsVisible());

    RunFor(2);
    ClickAt({1200, 700});
    // With the lock run out, the click closes the guide on mobile, while on the PC it stays until
    // the Space that follows. In the mobile run that Space finds it closed already.
    EXPECT_EQ(guide.IsVisible(), !isMobile);
    Strike(KeyCode::Space);
    EXPECT_FALSE(guide.IsVisible());
    EXPECT_EQ(target.Panel()->GetDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, Guide, testing::Bool());

TEST_F(GeneralPopups, CardNewsArrivesLateAndPagesWithinItsCards) {
    WriteContent("UI/CardNews/camp.json", R"({"Cards": [
        {"Texture": "ui/atlases/skin.png", "Subject": "Fire", "Explain": "Warm"},
        {"Texture": "ui/atlases/skin.png", "Subject": "Tent", "Explain": "Dry"}]})");
    AssetBundleManager::Instance()->Initialize();
    auto& popup = Take<CardNewsPopup>();
    // Load answers at once whether there is such news; the cards themselves are looked at after
    // Settle.
    EXPECT_FALSE(popup.Load("nothing"));
    ASSERT_TRUE(popup.Load("camp"));
    popup.Show();
    Settle();
    auto& cards = *popup.GetNode()->GetInChildren<QScrollView>();
    EXPECT_FALSE(PartOf(popup, "Previous").IsActive());
    // Two keys are struck on two cards, and the goal still ends at index 1, the last. The buttons
    // keep the same bounds: Previous is hidden on the first card and Next on the last.
    Strike(KeyCode::RightArrow);
    Strike(KeyCode::Space);
    RunFor(1.5);
    EXPECT_EQ(cards.GetGoalNodeIndex(), 1);
    EXPECT_FALSE(PartOf(popup, "Next").IsActive());
    Click(PartOf(popup, "Previous"));
    EXPECT_EQ(cards.GetGoalNodeIndex(), 0);
    Strike(KeyCode::Escape);
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(GeneralPopups, APinchOnAStructurePreviewZoomsThePreviewAndNotTheWorld) {
    Templates::Instantiate("ui/model_stages");
    AssetBundleManager::Instance()->Initialize();
    int worldZooms = 0;
    Owner world;
    InputSystem& input = *InputSystem::Instance();
    // The world listens at a lower priority, so the counter shows the pinches that the popup let
    // pass. The owner is declared after the counter and is therefore destroyed before it.
    input.On(InputCommand::GestureZoom, &world, [&] { ++worldZooms; }, InputSystem::Priority::Lower);
    const auto pinch = [&](float amount) {
        input.Dispatch({.Command = InputCommand::GestureZoom, .GestureVector = {300, 300, amount}});
    };

    auto& popup = Take<ModelPreviewPopup>();
    popup.Show({.Size = {2, 2}}, "Preview");
    EXPECT_TRUE(popup.DragLock());
    // Before the structure has arrived, too.
    pinch(0.5f);
    EXPECT_EQ(worldZooms, 0);

    auto& viewer = *popup.GetNode()->GetInChildren<UIModelViewer>();
    viewer.SetPlainModel("Models/Equipment/Melee/axe_onehand_stone.fbx", {});
    // The model and its render arrive some frames later, and the camera is looked up below the
    // render, so both have to be there first.
    ASSERT_TRUE(RunUntil([&] { return viewer.ModelObject() && viewer.ModelRender(); }));
    const Camera& camera = *viewer.ModelRender()->GetNode()->GetInChildren<Camera>();
    pinch(0.5f);
    // A pinch of 0.5 takes 5 * 0.5 * 40 = 100 off the camera's size, which zooms in. The pinch
    // made before the model arrived is not added; it was kept from the world and then dropped.
    EXPECT_EQ(camera.OrthographicSize, UIModelRender::DefaultZoom - 5 * 0.5f * 40);
    input.Dispatch({.Command = InputCommand::GesturePanning, .GestureVector = {100, 0, 0}});
    EXPECT_GT(viewer.ModelRender()->ModelTransform()->LocalPosition().x, 0);
    EXPECT_EQ(worldZooms, 0);

    popup.Hide();
    // Once hidden, the popup lets the gesture through, and the world counts its first one.
    pinch(0.5f);
    EXPECT_EQ(worldZooms, 1);
}

} // namespace
} // namespace Tarvish::Testing
