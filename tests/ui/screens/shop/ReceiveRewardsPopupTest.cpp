/*
 * Checks the popup that shows received rewards, from its queue to the entries it lists. One group
 * of tests queues arguments, lets frames pass, confirms or cancels and then reads the heading,
 * height, scroll offset or labels. The other loads the game's tables first and checks how rewards,
 * vouchers, abilities, recipe bonuses and pet tasks are turned into entries, partly by calling the
 * static Add methods on a plain vector without showing anything. The queue is shared state: an
 * argument added while another is on show waits for its turn, so tests hide or confirm one before
 * they expect the next.
 */
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/progress/Advices.h"
#include "data/season/WarpRushReward.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/learningguide/Advice.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/messages/shop/Rewards.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/rewards/RewardItemWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using Entry = ReceiveRewardsPopup::ItemArgument;

// The remainder is never cut short: steps stay 0.05 long, and rounding can add one, so Pass(0.5)
// runs eleven frames and not ten.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class RewardPopups : public testing::Test {
protected:
    void SetUp() override { StartScreens({"popups/"}); }

    static ReceiveRewardsPopup& Popup() { return *Ref(ReceiveRewardsPopup::Queue()); }
    static std::string Heading() { return Popup().GetNode()->Find("Title/Text")->Get<UILabel>()->GetText(); }

    // The entries sit behind a shared pointer, so copies of the argument share one list. The
    // button text matters: without it the confirm key has nothing to press.
    static ReceiveRewardsPopup::Argument Titled(std::string title, std::vector<Entry> entries = {}) {
        return {.Title = std::move(title),
                .Items = std::make_shared<std::vector<Entry>>(std::move(entries)),
                .Button = "OK"};
    }

    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const UILabel* label : Popup().GetNode()->Find("List")->GetAllInChildren<UILabel>()) {
            // Keeps the labels in the order of the nodes, which is what the ElementsAre checks
            // compare. Labels on a node named Text are left out, so the expected lists must not
            // include them.
            if (label->GetNode()->IsActive() && label->GetNode()->Name != "Text") texts.push_back(label->GetText());
        }
        return texts;
    }
};

TEST_F(RewardPopups, QueuedRewardsShowOneAtATimeInOrder) {
    for (const char* title : {"first", "second", "third"}) Popup().AddQueue(Titled(title));
    Pass(0.5);
    EXPECT_EQ(Heading(), "first");
    // The count covers only those that wait. Of the three added, the first is already on show.
    EXPECT_EQ(Popup().QueuedCount(), 2);
    TooltipBase::TryConfirmOnModal();
    // Read without a frame in between: the confirm itself puts the next argument in place.
    EXPECT_EQ(Heading(), "second");
    TooltipBase::TryConfirmOnModal();
    EXPECT_EQ(Heading(), "third");
    EXPECT_TRUE(Popup().IsVisible());
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible());
}

TEST_F(RewardPopups, AHiddenScreenHoldsTheQueueUntilItShowsAgain) {
    PopupGroup& holder = *UIManager::Popup();
    // The same key is used to hide and to show again, so the second call takes back what the first
    // one did.
    holder.SetVisible(false, "test");
    Popup().AddQueue(Titled("waiting"));
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible());
    holder.SetVisible(true, "test");
    Pass(0.5);
    EXPECT_TRUE(Popup().IsVisible());
    EXPECT_EQ(Heading(), "waiting");
}

// Hidden behind another screen, the popup holds what it shows: a confirm then does nothing, and the screen's return
// brings back the same argument, whose button still does what it says.
TEST_F(RewardPopups, AConfirmWhileTheScreenIsHiddenNeitherHidesNorAdvances) {
    bool claimed = false;
    auto first = Titled("first");
    // The callback holds a reference to a local, so it must not run after the test has ended. It
    // is set before AddQueue, so the queued argument carries it.
    first.Clicked = {Forever(), [&claimed] { claimed = true; }};
    Popup().AddQueue(first);
    Popup().AddQueue(Titled("second"));
    Pass(0.5);
    PopupGroup& holder = *UIManager::Popup();
    holder.SetVisible(false, "test");
    Popup().Hide();
    EXPECT_EQ(Heading(), "first");
    EXPECT_EQ(Popup().QueuedCount(), 1);
    // The popup had been shown before its holder was hidden, and its own state stays visible. In
    // the test above it was never shown, so there the same call gives false.
    EXPECT_TRUE(Popup().IsVisible());
    holder.SetVisible(true, "test");
    Pass(0.5);
    EXPECT_EQ(Heading(), "first") << "the screen's return shows nothing over the argument on show";
    TooltipBase::TryConfirmOnModal();
    // The click still reaches the first argument's callback, so the Hide made behind the hidden
    // screen has not used it up.
    EXPECT_TRUE(claimed);
    EXPECT_EQ(Heading(), "second");
}

// A short list shrinks the card around it; a long one fills the safe height less its margin and scrolls. The next
// argument shown in its place keeps where the list was scrolled to; after a hide the list starts at the top.
TEST_F(RewardPopups, TheCardFitsItsListAndKeepsItsPlaceOnlyWhileItStaysUp) {
    const auto entries = [](int count) {
        std::vector<Entry> list;
        for (int index = 0; index < count; ++index) list.push_back({.Title = "kind", .SubTitle = "thing"});
        return list;
    };
    const auto height = [] { return Popup().Widget().Height(); };
    // Both helpers look at the popup afresh at each call, since the same popup shows one argument
    // after another.
    const auto offset = [] { return Popup().GetNode()->Find("List")->Get<QScrollView>()->CurrentOffset(); };
    Popup().AddQueue(Titled("two", entries(2)));
    Pass(0.5);
    const int shortHeight = height();
    // Nothing else is queued, so this confirm hides the popup and the long lists begin from a
    // fresh opening.
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);

    Popup().AddQueue(Titled("many", entries(30)));
    // Queued before the first confirm, so that this one replaces the other while the card stays
    // up. Added after a hide it would test the other case.
    Popup().AddQueue(Titled("more", entries(30)));
    Pass(0.5);
    EXPECT_GT(height(), shortHeight);
    // With a safe height of 720, for instance, the card may be 600 high at most.
    EXPECT_LE(height(), UIManager::SafeHeight() - 120);
    Popup().GetNode()->Find("List")->Get<QScrollView>()->MoveTo(400);
    Pass(0.5);
    // Must hold before the confirm, or an unchanged offset afterwards would prove nothing. The
    // limit lies below the 400 asked for, which leaves room for where the scrolling comes to rest.
    ASSERT_GT(offset(), 300);
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    EXPECT_EQ(Heading(), "more");
    EXPECT_GT(offset(), 300) << "shown in place, the list stays where it was";

    // The queue is empty now, so this confirm hides the popup instead of replacing what it shows.
    TooltipBase::TryConfirmOnModal();
    Pass(0.5);
    Popup().AddQueue(Titled("again", entries(30)));
    Pass(0.5);
    EXPECT_NEAR(offset(), 0, 1) << "after a hide, the list starts at the top";
}

TEST_F(RewardPopups, ACaptionTakesAtMostTwoLines) {
    std::string caption;
    // Sixty words of eight characters, the blank included, make 480 characters, far more than the
    // two lines allowed.
    for (int word = 0; word < 60; ++word) caption += "caption ";
    auto argument = Titled("noted", {{.Title = "kind", .SubTitle = "thing"}});
    argument.Caption = caption;
    Popup().AddQueue(argument);
    Pass(0.5);
    const auto* label = Popup().GetNode()->Find("Caption/Text")->Get<UILabel>();
    const auto* box = Popup().GetNode()->Find("Caption")->Get<UIWidget>();
    // Two lines of type and the one gap between them, with one unit of slack. At a font size of 20
    // and a spacing of 4 the limit is 2 * 20 + 4 + 1 = 45.
    EXPECT_LE(label->Height(), 2 * label->GetFontSize() + static_cast<int>(label->GetSpacing().y) + 1);
    // The box follows the label's height and adds 20 in all.
    EXPECT_EQ(box->Height(), label->Height() + 20);
}

TEST_F(RewardPopups, WithoutAButtonTheConfirmKeyDoesNothing) {
    // Built by hand because Titled would give it a button.
    Popup().AddQueue({.Title = "no button"});
    Pass(0.5);
    TooltipBase::TryConfirmOnModal();
    EXPECT_TRUE(Popup().IsVisible());
}

// A learning subject's reward: claimed, it has the button that takes it; previewed, it has none.
TEST_F(RewardPopups, ASubjectsRewardHasAButtonOnlyWhileItIsClaimed) {
    const Yaml::Advice record{.name = Gettext("첫 집"),
                              .reward_items = {{.prototype_id = "plank", .level = 1, .count = 3}}};
    const Logic::LearningGuide::Advice subject("first_house", record);
    Popup().ShowAdviceReward(subject, false);
    Pass(0.5);
    EXPECT_EQ(Heading(), L10N::T::_("{0} 달성 보상", subject.Name()));
    TooltipBase::TryConfirmOnModal();
    EXPECT_TRUE(Popup().IsVisible()) << "a preview has no button to confirm";
    // Confirm had no effect on the preview, so cancel is the way out. For the claimed reward below
    // it is the other way round: cancel is ignored and confirm closes.
    TooltipBase::TryCancelOnModal();
    Pass(0.5);
    EXPECT_FALSE(Popup().IsVisible()) << "Back closes a preview";

    Popup().ShowAdviceReward(subject, true);
    Pass(0.5);
    EXPECT_TRUE(Popup().IsVisible());
    TooltipBase::TryCancelOnModal();
    EXPECT_TRUE(Popup().IsVisible()) << "a reward waits for its button";
    TooltipBase::TryConfirmOnModal();
    EXPECT_FALSE(Popup().IsVisible()) << "the button takes the reward";
}

TEST_F(RewardPopups, BonusesLeadTheListAndAmountsKeepTheirSize) {
    // The bonus is added second but must be shown first, while plain and stones keep their order.
    // Three thousand million is more than a signed 32-bit integer can hold (2,147,483,647), so the
    // amount has to stay in a wider type up to the label.
    Popup().AddQueue(Titled("box", {{.Title = "plain", .SubTitle = "rope", .Amount = 1200},
                                    {.Title = "lucky", .SubTitle = "seed", .IsBonus = true},
                                    {.Title = "stones", .Amount = 3'000'000'000}}));
    Pass(0.5);
    // An amount beside a subtitle is printed after an x; an amount without one stands alone.
    EXPECT_THAT(ShownTexts(), ElementsAre("lucky", "seed", "plain", "rope x1,200", "stones", "3,000,000,000"));
}

// Of the whole card, the entry's title and its second line, with the row's bonus marker and its highlight.
struct Row {
    std::string Title;
    std::string Sub;
    bool Bonus = false;
    bool Good = false;
    // Compares all four fields, so a wrong bonus mark or highlight fails the check as much as a
    // wrong text.
    bool operator==(const Row&) const = default;
    // Google Test prints a row with this when a comparison fails, for example "kind / rope x2
    // +bonus", instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << row.Title << " / " << row.Sub << (row.Bonus ? " +bonus" : "") << (row.Good ? " +good" : "");
    }
};

// Turns entries into rows without the popup, using the same GetSubText rule that RewardEntries
// checks at the end.
std::vector<Row> Rows(const std::vector<Entry>& entries) {
    std::vector<Row> rows;
    for (const Entry& entry : entries)
        rows.push_back({entry.Title, entry.GetSubText(), entry.IsBonus, entry.GoodEffect});
    return rows;
}

Messages::RewardItem Given(std::string prototype, int count) {
    return {.PrototypeId = std::move(prototype), .Level = 1, .Count = count};
}

/// An item's name as its table gives it.
std::string ItemName(const std::string& id) {
    // An id can have several records; the name comes from the last. The lookup is dereferenced at
    // once, so use this only for ids that the table holds.
    return Yaml::PrototypeYaml::Get(id)->back().Name.ToString();
}

/// With the game's tables, whose items, recipes, vouchers and pet tasks the entries name.
class RewardKinds : public RewardPopups {
protected:
    void SetUp() override {
        // The tables are loaded before the base class starts the screens, so both are ready when a
        // test queues its first reward.
        Yaml::Util::Loader::Load();
        RewardPopups::SetUp();
    }
};

// A reward lists its parts in one fixed order, its random items always as bonuses whatever the caller says, and
// passes over what gives nothing: a zero, an empty name, or what its table does not know.
TEST_F(RewardKinds, ARewardListsItsPartsInOrderAndLeavesOutWhatGivesNothing) {
    using Shared::Economy::Currency;
    // Nearly each kind of part is given something that must vanish next to something that must
    // stay: Gem at 0 beside TStone at 5, no_such_item beside rope, no_such_recipe beside plank.
    // The voucher is the exception, as it is listed even when unknown.
    Messages::RewardInfo reward{.Exp = 40,
                                .Currency = OrderedMap<Currency, int64_t>{{Currency::TStone, 5}, {Currency::Gem, 0}},
                                .SkillPoints = 0,
                                .Titles = std::vector<std::string>{"", "no_such_title"},
                                .Items = std::vector{Given("rope", 2), Given("no_such_item", 1)},
                                .RandomItems = std::vector{Given("branch", 3)},
                                .Vouchers =
                                    std::vector<Messages::VoucherInfo>{{.VoucherId = "no_such_voucher", .Count = 1}},
                                .RecipeIds = std::vector<std::string>{"no_such_recipe", "plank"},
                                .BlueprintIds = std::vector<std::string>{"no_such_blueprint"}};
    std::vector<Entry> entries;
    ReceiveRewardsPopup::AddRewardedItems(entries, reward, false);
    const auto& _ = [](const char* text) { return L10N::T::_(text); };
    // The order here is not that of the fields above: random items come first, then items,
    // currency, experience, vouchers and recipes. Only branch carries the bonus mark, although the
    // call passed false.
    EXPECT_THAT(Rows(entries), ElementsAre(Row{_("아이템"), Concat(ItemName("branch"), " x3"), true},
                                           Row{_("아이템"), Concat(ItemName("rope"), " x2")},
                                           Row{L10N::T::GetName(Currency::TStone), "5"}, Row{_("경험치"), "40"},
                                           Row{_("이용권"), "1"}, Row{_("제작법"), ItemName("plank")}));
    // Index 4 is the voucher, after branch, rope, the currency and the experience.
    EXPECT_EQ(entries[4].Icon, "") << "a voucher that the table lacks still has its entry, of the empty record";

    std::vector<Entry> bonus;
    ReceiveRewardsPopup::AddRewardedItems(bonus, reward, true);
    EXPECT_TRUE(std::ranges::all_of(bonus, &Entry::IsBonus)) << "a bonus reward marks every part";
}

TEST_F(RewardKinds, AVoucherTellsWhereItIsUsedAndAbilitiesShareOneEntry) {
    const std::string voucher = L10N::T::_("이용권");
    // Each voucher with the title it must get. The first has the plain word; the others add, in
    // smaller type, the place where they can be used.
    const struct {
        const char* Id;
        std::string Title;
    } vouchers[] = {
        {"crater_stone", voucher},
        {"balloon",
         L10N::T::Format("{0} [size=16]<em>{1}</em>[/size]", voucher, L10N::T::_("개인섬/도시섬 항구에서 이용 가능"))},
        {"open_map", L10N::T::Format("{0} [size=16]<em>{1}</em>[/size]", voucher, L10N::T::_("상점에서 이용가능"))},
    };
    for (const auto& [id, title] : vouchers) {
        std::vector<Entry> entries;
        ReceiveRewardsPopup::AddVoucher(entries, id, 2, false);
        ASSERT_EQ(entries.size(), 1u) << id;
        EXPECT_EQ(entries[0].Title, title) << id;
        // The icon name is built from the id, so balloon gives icon_voucher_balloon.
        EXPECT_EQ(entries[0].Icon, Concat("icon_voucher_", id)) << id;
    }

    using Shared::Ability::Basic;
    std::vector<Entry> abilities;
    ReceiveRewardsPopup::AddAbilities(
        abilities, OrderedMap<Basic, int>{{Basic::Strength, 2}, {Basic::Charisma, 0}, {Basic::Dexterity, -1}}, false);
    ASSERT_EQ(abilities.size(), 1u);
    // Strength at 2 and Dexterity at -1 are joined into one subtitle, each with its sign. Charisma
    // at 0 is skipped and leaves no gap between them.
    EXPECT_EQ(abilities[0].SubTitle,
              Concat(L10N::T::GetName(Basic::Strength), " +2 ", L10N::T::GetName(Basic::Dexterity), " -1"));
    // These two calls append to the vector that already holds one entry, so a size still at 1
    // shows that neither added anything.
    ReceiveRewardsPopup::AddAbilities(abilities, OrderedMap<Basic, int>{{Basic::Will, 0}}, false);
    ReceiveRewardsPopup::AddAbilities(abilities, std::nullopt, false);
    EXPECT_EQ(abilities.size(), 1u) << "abilities that are all 0 give no entry";
}

// The bonus preview of a recipe: rarest groups first, one row an item with the range of its counts, and the items
// of a group of at most one in a hundred highlighted.
TEST_F(RewardKinds, ARecipesBonusesShowEachItemOnceWithTheRangeOfItsCounts) {
    // Initialize replaces the whole table, so the test record is added to a copy of all the
    // present ones to keep them.
    auto table = Yaml::BonusPrototypeYaml::All();
    // The group at 0.01 comes first although it is given second. Branch is in both groups, with
    // counts 1 and 3, so it becomes one row reading 1-3 and takes the place and highlight of the
    // rarer group. Stone, at 0.02, is above one in a hundred and stays plain.
    table["bonus_test"] = {{.Rate = 0.02f, .Prototypes = {{"branch", 1}, {"stone", 2}}},
                           {.Rate = 0.01f, .Prototypes = {{"branch", 3}, {"rope", 1}, {"no_such_item", 1}}}};
    Yaml::BonusPrototypeYaml::Initialize(Yaml::BonusPrototypeYaml::FromDocument(std::move(table)));

    Popup().ShowRecipeBonusInfo("bonus_test", 1);
    Pass(0.5);
    EXPECT_EQ(Heading(), L10N::T::_("보너스 획득 가능"));
    std::vector<Row> rows;
    // Reads the rows from the widgets on screen rather than from the entries, so the marker and
    // highlight nodes are checked too.
    for (const RewardItemWidget* row : Popup().GetNode()->Find("List")->GetAllInChildren<RewardItemWidget>()) {
        if (!row->GetNode()->IsActive()) continue;
        const auto shown = [&](const char* name) {
            // A row without such a node counts as not showing it.
            const Node* node = row->GetNode()->Find(name);
            return node && node->IsActive();
        };
        std::string sub;
        if (const Node* what = row->GetNode()->Find("What"); what && what->IsActive())
            sub = what->Get<UILabel>()->GetText();
        // The title stays empty here and in the expected rows, so only the second line and the two
        // marks are compared.
        rows.push_back({"", sub, shown("Bonus"), shown("Good")});
    }
    EXPECT_THAT(rows, ElementsAre(Row{"", L10N::T::_("{0} {1:N0}-{2:N0}개", ItemName("branch"), 1, 3), false, true},
                                  Row{"", L10N::T::_("{0} {1:N0}개", ItemName("rope"), 1), false, true},
                                  Row{"", L10N::T::_("{0} {1:N0}개", ItemName("stone"), 2), false, false}));
    Popup().Hide();
    EXPECT_EQ(Popup().QueuedCount(), 0);
    Popup().ShowRecipeBonusInfo("no_such_recipe", 1);
    // The popup was hidden with an empty queue just before, so a count of 0 means that this call
    // added nothing.
    EXPECT_EQ(Popup().QueuedCount(), 0) << "a recipe without bonuses queues nothing";
}

// A supply reward shows one thing, the first of currency, item, recipe and blueprint, and the caption only for a
// recipe or blueprint learned; a pet that could learn no more from its task shows its experience full.
TEST_F(RewardKinds, ASupplyRewardShowsItsFirstPartAndAFullPetSaysSo) {
    using Shared::Economy::Currency;
    Yaml::WarpRushReward both;
    both.Currency = Yaml::WarpRushReward::CurrencyInfo{.Amount = 7, .Type = Currency::TStone};
    both.Item = Yaml::WarpRushReward::ItemInfo{.Count = 1, .Level = 1, .PrototypeId = "rope"};
    both.Recipe = "plank";
    // Currency comes before item and recipe, so only the 7 is listed. The recipe is passed over as
    // well, which is why its caption must stay off.
    Popup().ShowWarpRushRewardItemReceived("supply", &both);
    Pass(0.5);
    EXPECT_THAT(ShownTexts(), ElementsAre(L10N::T::GetName(Currency::TStone), "7"));
    EXPECT_FALSE(Popup().GetNode()->Find("Caption")->IsActive());
    // Hidden, and given frames to finish, before the next reward is queued; otherwise that one
    // would wait behind this one and the old texts would be read.
    Popup().Hide();
    Pass(0.5);

    Yaml::WarpRushReward recipe;
    recipe.Recipe = "plank";
    Popup().ShowWarpRushRewardItemReceived("supply", &recipe);
    Pass(0.5);
    EXPECT_THAT(ShownTexts(), ElementsAre(L10N::T::_("제작법"), ItemName("plank")));
    EXPECT_TRUE(Popup().GetNode()->Find("Caption")->IsActive()) << "where the learned recipe is found";
    Popup().Hide();
    Pass(0.5);

    // An experience of 0 from a known task is shown as FULL and 12 as the number itself. A task
    // that the table lacks lists nothing, even with the same 0.
    const struct {
        const char* Task;
        int PetExp;
        std::vector<std::string> Shown;
    } tasks[] = {
        {"forage", 0, {L10N::T::_("경험치"), "FULL"}},
        {"forage", 12, {L10N::T::_("경험치"), "12"}},
        {"no_such_task", 0, {}},
    };
    for (const auto& [task, exp, shown] : tasks) {
        Popup().ShowPetTaskFinished({.TaskId = task, .PetExp = exp}, {});
        Pass(0.5);
        EXPECT_EQ(ShownTexts(), shown) << task << " " << exp;
        Popup().Hide();
        Pass(0.5);
    }
}

// Needs no screen or tables, as GetSubText works from the entry alone. The four cases are neither
// part, the amount alone, the subtitle alone and both.
TEST(RewardEntries, SubTextsFollowTitleAndAmount) {
    EXPECT_EQ((Entry{.Title = "Exp"}).GetSubText(), "");
    // The extra parentheses keep the macro from taking the comma between the braces as the start
    // of another argument.
    EXPECT_EQ((Entry{.Title = "Exp", .Amount = 40}).GetSubText(), "40");
    EXPECT_EQ((Entry{.Title = "Item", .SubTitle = "Rope"}).GetSubText(), "Rope");
    EXPECT_EQ((Entry{.Title = "Item", .SubTitle = "Rope", .Amount = 1200}).GetSubText(), "Rope x1,200");
}

} // namespace
} // namespace Tarvish::Testing
