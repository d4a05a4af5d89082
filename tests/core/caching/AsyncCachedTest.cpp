/*
 * Checks caches that fetch a value on demand and share it among callers. The fetchers here answer
 * nothing by themselves: they store the reply functions, so each test decides when, in which order
 * and with what value a fetch ends. Callers write what they are told into a list, which shows both
 * who was answered and how often.
 */
#include "core/caching/AsyncCachedData.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

class AsyncCached : public testing::Test, public Owner {
protected:
    using Dictionary = AsyncCachedDictionary<std::string, int>;

    std::vector<int> Heard;
    const Callback<void(const int&)> Hear{this, [this](int value) { Heard.push_back(value); }};
    std::vector<Dictionary::Reply> Fetches;
    Dictionary Values{[this](const std::string&, int, Dictionary::Reply reply) { Fetches.push_back(reply); }, 60};
};

TEST_F(AsyncCached, CallersShareOneFetchUntilItsValueExpires) {
    std::vector<AsyncCachedData<int>::Answer> fetches;
    auto data = std::make_unique<AsyncCachedData<int>>([&](int, auto reply) { fetches.push_back(reply); }, 1);
    data->Request(Hear);
    data->Request(Hear, true);
    fetches.at(0)(7);
    data->Request(Hear);
    EXPECT_EQ(fetches.size(), 1u);

    Testing::RunFor(1.1);
    data->Request(Hear);
    // The value has expired, so the last request waits for a second fetch. Its reply arrives after
    // the cache is gone and must reach nobody: the three sevens come from the two callers who
    // shared the first fetch and the one served from the cache.
    data.reset();
    fetches.at(1)(8);
    EXPECT_THAT(Heard, ElementsAre(7, 7, 7));
}

TEST_F(AsyncCached, ARefreshDuringAFetchStillAnswersThoseWhoWait) {
    Values.Request("a", Hear);
    Values.Request("a", Hear, true);
    Values.Refresh({"a", ""});
    // Three calls lead to two fetches, and the empty key to none. Whichever reply comes first
    // answers both waiting callers; the later one calls nobody but still replaces the cached value
    // with 2.
    ASSERT_EQ(Fetches.size(), 2u);
    Fetches[1]("a", 1);
    Fetches[0]("a", 2);
    EXPECT_THAT(Heard, ElementsAre(1, 1));
    EXPECT_EQ(Values.GetCachedValue("a"), 2);
}

TEST_F(AsyncCached, AListIsAnsweredOnceInTheOrderOfItsKeys) {
    Values.EmptyValue = -1;
    Values.OnPreRequest = [](const std::string& key) { return key == "known" ? std::optional(5) : std::nullopt; };
    Values.OnPostRequest = [](const std::string&, int& value) { value *= 10; };
    Values.SetValue("kept", 3);
    std::vector<std::vector<int>> answers;
    // Only "new" needs a fetch, and just one although it is listed twice. The empty key gives -1
    // untouched by the post step, while 4, 3 and 5 are multiplied by ten on their way out.
    Values.Request({"new", "", "kept", "new", "known"},
                   {this, [&](const std::vector<int>& all) { answers.push_back(all); }});
    ASSERT_EQ(Fetches.size(), 1u);
    Fetches[0]("new", 4);
    EXPECT_THAT(answers, ElementsAre(ElementsAre(40, -1, 30, 40, 50)));
    // The post step changes only what callers receive, so the cache still holds 4. A value
    // supplied by the pre step is not cached at all.
    EXPECT_EQ(Values.GetCachedValue("new"), 4);
    EXPECT_EQ(Values.TryGetCachedValue("known"), nullptr);
}

TEST_F(AsyncCached, AFailedFetchAnswersItsCallersButIsAskedAgain) {
    // A reply of 0 is passed on to those who wait but not kept, so the next request fetches again.
    // The 5 is kept and serves the third request.
    Values.IsAnswer = [](int value) { return value != 0; };
    Values.Request("a", Hear);
    Fetches.at(0)("a", 0);
    Values.Request("a", Hear);
    ASSERT_EQ(Fetches.size(), 2u);
    Fetches.at(1)("a", 5);
    Values.Request("a", Hear);
    EXPECT_EQ(Fetches.size(), 2u);
    EXPECT_THAT(Heard, ElementsAre(0, 5, 5));
}

} // namespace
} // namespace Tarvish
