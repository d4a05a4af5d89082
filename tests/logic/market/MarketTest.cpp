/*
 * Checks the market's client side: what a search sends, how pages of products are gathered, and
 * how buying, withdrawing, favourites and registering follow the server's answers. The fixture
 * logs in, switches the market on and gives the product list its search option, after which a test
 * calls the list or the market system and answers the requests by hand. The order of requests and
 * replies matters, because a newer request can make the answer to an older one stale. A product
 * also carries a waiting mark while a request about it is open, and that mark must end with the
 * answer.
 */
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "logic/market/Commodities.h"
#include "logic/market/MarketSystem.h"
#include "logic/market/SearchOption.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/session/Options.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Market::Commodities;
using Logic::Market::SearchOption;
using Shared::Economy::Currency;

// The one item has the same id in each product, so products are told apart by their own id.
Messages::Product Product(std::string id) {
    return {.Id = std::move(id),
            .Items = {Messages::Item{.Id = "item"}},
            .State = Shared::Market::ProductState::Registered};
}

TEST(MarketSearchOption, SendsOnlyTheRangesThatHaveAnEndAndTheTagsBeforeTheMaterials) {
    SearchOption option;
    EXPECT_EQ(option.Price.Currency, Currency::TStone);
    EXPECT_FALSE(option.ToMessage().Price);
    EXPECT_FALSE(option.ToMessage().Level);

    // One end is enough for a range to be sent. The end that was not set stays without a value and
    // is not sent as 0.
    option.Price.Max = 500;
    option.Level.Min = 15;
    // Materials are added before tags on purpose: the message must still list "door" first, so the
    // order comes from the kind of filter and not from the calls.
    option.Materials.Add(std::make_shared<OrTagFilter>(std::vector<std::string>{"wood", "stone"}, 1));
    option.Tags.Add(std::make_shared<SingularTagFilter>("door", 1));
    // A different object with the same content is refused, so filters are compared by value.
    EXPECT_FALSE(option.Tags.Add(std::make_shared<SingularTagFilter>("door", 1))) << "an equal filter again";
    const auto message = option.ToMessage();
    ASSERT_TRUE(message.Price);
    EXPECT_FALSE(message.Price->Min);
    EXPECT_EQ(message.Price->Max, 500);
    ASSERT_TRUE(message.Level);
    EXPECT_EQ(message.Level->Min, 15);
    EXPECT_THAT(message.NestedTags,
                testing::ElementsAre(testing::ElementsAre("door"), testing::ElementsAre("wood", "stone")));
    EXPECT_FALSE(message.Category);
    EXPECT_TRUE(message.SubCategories.empty());
    EXPECT_FALSE(message.ItemName) << "no name searched: none sent, not an empty one";
    EXPECT_FALSE(message.PrototypeId);

    option.SearchKeyword = "Door";
    option.Prototype = "door_02_plank";
    EXPECT_EQ(option.ToMessage().ItemName, "Door");
    EXPECT_EQ(option.ToMessage().PrototypeId, "door_02_plank");
    // The keyword "Door" stays set, so the checks that follow depend on it and on whether a
    // category is chosen.
    option.Prototype.clear();
    EXPECT_TRUE(option.Filter("Plank door")) << "no category: every name passes";
    // With a category the keyword does filter, and case does not matter: "PLANK DOOR" passes and
    // "Window" does not.
    option.MainCategory.emplace("building/furniture");
    EXPECT_TRUE(option.Filter("PLANK DOOR"));
    EXPECT_FALSE(option.Filter("Window"));
    option.ClearExceptCategory();
    EXPECT_TRUE(option.MainCategory);
    EXPECT_TRUE(option.Tags.Empty() && option.SearchKeyword.empty() && !option.Price.Max);
}

class Market : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        // With this option off the market sends no requests, and the tests would wait for them in
        // vain.
        OptionSystem::Instance()->SetValue(Messages::BoolOption{.Key = "market.ui_enabled", .Value = true});
        // This is the size of a page, and so the step by which Skip grows from one page to the
        // next.
        OptionSystem::Instance()->SetValue(Messages::IntegerOption{.Key = "market.search.limit", .Value = 20});
        Goods.SearchOption = &Option;
    }

    // Goods keeps a pointer to this option. Members are destroyed in reverse order, so the option
    // has to be declared first to outlive it.
    SearchOption Option;
    Commodities Goods;
};

TEST_F(Market, PagesGoOnFromWhereTheLastOneEndedHoweverItEnded) {
    // True starts the search over from 0, and false asks for the next page.
    Goods.Get(true);
    const auto first = Server->Expect<Messages::SearchProducts>();
    EXPECT_EQ(first.Skip, 0);
    // The first page is still loading, so this call sends nothing. The four requests expected in
    // this test belong to the other calls.
    Goods.Get(false);
    Server->Reply(first, Messages::Products{{Product("a"), Product("b")}});
    EXPECT_EQ(Goods.Goods.size(), 2u);
    EXPECT_FALSE(Goods.Request.IsLoading);

    Goods.Get(false);
    const auto failed = Server->Expect<Messages::SearchProducts>();
    // Two products came, yet the next page starts at 20: the offset moves by the page limit and
    // not by the number received.
    EXPECT_EQ(failed.Skip, 20);
    Server->Reply(failed, Messages::Error{.Text = "busy"});
    EXPECT_FALSE(Goods.Request.IsLoading) << "a page without a list still ends";

    Goods.Get(false);
    const auto superseded = Server->Expect<Messages::SearchProducts>();
    EXPECT_EQ(superseded.Skip, 20) << "the page that brought nothing is asked for again";
    // This newer request makes the page still on its way stale. Its answer must end the loading
    // state but not add "c" to the list.
    MarketSystem::Instance()->GetExpiredProduct();
    const auto expired = Server->Expect<Messages::GetExpiredProducts>();
    Server->Reply(superseded, Messages::Products{{Product("c")}});
    EXPECT_EQ(Goods.Goods.size(), 2u) << "an answer that a newer request superseded adds nothing";
    EXPECT_FALSE(Goods.Request.IsLoading);
    Server->Reply(expired, Messages::Products{{Product("old")}});
    EXPECT_TRUE(MarketSystem::Instance()->HasExpired.Value()) << "the expired products' answer tells that some wait";

    Goods.Get(false);
    // The page brings only "a", which the list already holds. With nothing new the end is reached,
    // and the next Get sends no request.
    Server->Reply(Server->Expect<Messages::SearchProducts>(), Messages::Products{{Product("a")}});
    EXPECT_TRUE(Goods.Request.NoMore) << "a page of known products is the last";
    Goods.Get(false);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SearchProducts")));
}

TEST_F(Market, ABuyIsToldOnlyTheServersAnswerAndOnlyOnce) {
    // Turns the session into a local one after the login, which is why the product bought below
    // stays in the list.
    GameManager::ClusterMode = ClusterMode::Editable;
    Goods.Get(true);
    Server->Reply(Server->Expect<Messages::SearchProducts>(), Messages::Products{{Product("a")}});
    std::vector<std::string> heard;
    MarketSystem::Instance()->SuccessItemBuy.Add(this, [&] { heard.push_back("bought"); });
    const auto product = Goods.Goods.front();
    const auto told = [&](bool success) { heard.push_back(success ? "true" : "false"); };

    Goods.Buy(product, {this, told});
    // The product is already waiting for an answer, so this call is dropped and its callback is
    // not called either: only one "false" is heard.
    Goods.Buy(product, {this, told});
    const auto refused = Server->Expect<Messages::BuyProduct>();
    EXPECT_EQ(refused.ProductId, "a");
    Server->Reply(refused, Messages::Error{.Text = "full"});
    EXPECT_THAT(heard, testing::ElementsAre("false")) << "a second buy while the first waits sends nothing";

    Goods.Buy(product, {this, told});
    Server->Reply(Server->Expect<Messages::BuyProduct>(), Messages::OK{});
    // The general event comes before the callback of the buyer, and the refused buy raised no
    // event.
    EXPECT_THAT(heard, testing::ElementsAre("false", "bought", "true"));
    EXPECT_EQ(Goods.Goods.size(), 1u) << "a local market keeps what was taken";
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("BuyProduct")));
}

// A page that brings a known product again refreshes it where it stands; a buy that the wallet cannot pay is not
// sent; and once the last product of a list is withdrawn, the expired products are asked for again.
TEST_F(Market, AKnownProductIsRefreshedInPlaceAndOnlyWhatTheWalletPaysIsBought) {
    Goods.Get(true);
    Server->Reply(Server->Expect<Messages::SearchProducts>(), Messages::Products{{Product("a")}});
    // The pointers to the product and to its item are kept so that the checks can tell an update
    // in place from a replacement.
    const auto product = Goods.Goods.front();
    const ItemData* item = product->Items.front().get();

    Messages::Product again = Product("a");
    // The new price also serves the buy further down, which is not sent because the wallet cannot
    // pay it.
    again.Price = 900;
    Goods.Get(false);
    Server->Reply(Server->Expect<Messages::SearchProducts>(), Messages::Products{{again}});
    ASSERT_EQ(Goods.Goods.size(), 1u);
    EXPECT_EQ(Goods.Goods.front(), product);
    EXPECT_EQ(product->Price, 900);
    EXPECT_EQ(product->Items.front().get(), item) << "as many items as before are updated in place";
    again.Items.push_back(Messages::Item{.Id = "more"});
    // Two items against the one held so far: they can no longer be matched one to one, so the
    // whole list of items is rebuilt.
    product->Set(again);
    ASSERT_EQ(product->Items.size(), 2u);
    EXPECT_NE(product->Items.front().get(), item) << "another count of items is made afresh";

    Goods.Buy(product, {this, [](bool) { ADD_FAILURE() << "a buy that was not sent has no answer"; }});
    EXPECT_FALSE(product->IsWaiting());
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("BuyProduct")));

    int updates = 0;
    Goods.GoodsListUpdated.Add(this, [&] { ++updates; });
    // This was the only product, so the answer empties the list, announces that once and leads to
    // the request for the expired products.
    Goods.Withdraw(product);
    Server->Reply(Server->Expect<Messages::WithdrawProduct>(), Messages::OK{});
    EXPECT_TRUE(Goods.Goods.empty());
    EXPECT_EQ(updates, 1);
    Server->Expect<Messages::GetExpiredProducts>();
}

// The server may switch the market off while its screen is open: a product asked about then waits for no answer.
TEST_F(Market, ASwitchedOffMarketAnswersAtOnceAndLeavesNoProductWaiting) {
    Goods.Get(true);
    Server->Reply(Server->Expect<Messages::SearchProducts>(), Messages::Products{{Product("a"), Product("b")}});
    // Held apart from the list, because the products are used again after the market has been
    // switched off and on.
    const auto bought = Goods.Goods.front(), registered = Goods.Goods.back();
    std::vector<std::string> heard;
    OptionSystem::Instance()->SetValue(Messages::BoolOption{.Key = "market.ui_enabled", .Value = false});
    // The callback hears false within the call itself, as no server answer is delivered before the
    // check. The two calls after it have no callback, so the waiting mark is what shows how they
    // ended.
    Goods.Buy(bought, {this, [&](bool success) { heard.push_back(success ? "bought" : "not bought"); }});
    Goods.Unregister(registered);
    Goods.Withdraw(bought);
    EXPECT_THAT(heard, testing::ElementsAre("not bought"));
    EXPECT_FALSE(bought->IsWaiting());
    EXPECT_FALSE(registered->IsWaiting());
    EXPECT_THAT(Server->Unexpected(),
                testing::Not(testing::AnyOf(testing::Contains("BuyProduct"), testing::Contains("UnregisterProduct"),
                                            testing::Contains("WithdrawProduct"))));

    OptionSystem::Instance()->SetValue(Messages::BoolOption{.Key = "market.ui_enabled", .Value = true});
    // The same product is bought again, which would send nothing if the earlier attempt had left
    // it waiting.
    Goods.Buy(bought, {this, [&](bool success) { heard.push_back(success ? "bought" : "not bought"); }});
    Server->Reply(Server->Expect<Messages::BuyProduct>(), Messages::OK{});
    EXPECT_THAT(heard, testing::ElementsAre("not bought", "bought"));
}

// A favourite is toggled only once the favourites are known, and the server's answer is the whole list again.
TEST_F(Market, AFavouriteToggleWaitsForTheFavouritesAndTakesTheServersListAsTheirs) {
    auto& market = *MarketSystem::Instance();
    std::vector<std::string> heard;
    const Callback<void(bool, bool, const std::string&)> told{
        this, [&](bool success, bool favourite, const std::string& id) {
            heard.push_back(Concat(success ? "ok " : "failed ", favourite ? "favourite " : "not ", id));
        }};
    ASSERT_FALSE(market.IsFavoriteSystemOnline());
    // The toggle is dropped and not stored for later: its callback stays silent here, and no entry
    // for it turns up in the final list.
    market.ToggleFavorite("b", told);
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("AddToFavoriteProducts")));

    market.GetFavoriteProduct();
    Server->Reply(Server->Expect<Messages::GetFavoriteProducts>(), Messages::Products{{Product("a")}});
    ASSERT_TRUE(market.IsFavoriteSystemOnline());

    market.ToggleFavorite("b", told);
    const auto added = Server->Expect<Messages::AddToFavoriteProducts>();
    EXPECT_EQ(added.ProductId, "b");
    // "c" was never toggled on this side. That it becomes a favourite shows that the answer
    // replaces the whole set and does not merely confirm "b".
    Server->Reply(added, Messages::Products{{Product("a"), Product("b"), Product("c")}});
    EXPECT_TRUE(market.IsFavorite("a") && market.IsFavorite("b") && market.IsFavorite("c"));

    // "a" is a favourite already, so the toggle asks for its removal and not for another addition.
    market.ToggleFavorite("a", told);
    Server->Reply(Server->Expect<Messages::RemoveFromFavoriteProducts>(), Messages::Error{.Text = "busy"});
    EXPECT_TRUE(market.IsFavorite("a")) << "a refused removal keeps the favourites as they were";
    // The second flag tells the state after the answer and not the one wished for: the refused
    // removal reports "a" as still a favourite.
    EXPECT_THAT(heard, testing::ElementsAre("ok favourite b", "failed favourite a"));
}

TEST_F(Market, ARegistrationSendsTheItemsThatAreThereAtOnePriceEach) {
    const ItemData first(Messages::Item{.Id = "first"}), second(Messages::Item{.Id = "second"});
    // The empty place in the middle is skipped and the order of the others is kept. One request
    // carries both ids, with 250 as the price of each and 3 as the duration.
    MarketSystem::Instance()->RegisterCommodity({&first, nullptr, &second}, 250, 3);
    const auto sent = Server->Expect<Messages::RegisterMultipleProducts>();
    EXPECT_THAT(sent.ItemIds, testing::ElementsAre("first", "second"));
    EXPECT_EQ(sent.EachPrice, 250);
    EXPECT_EQ(sent.Duration, 3);
}

} // namespace
} // namespace Tarvish::Testing
