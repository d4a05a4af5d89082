/*
 * Checks how the client learns of a customer support answer and shows it as a to-do card. Loading
 * the main scene online asks the gateway, the reply goes through OnAnswer, and its time is
 * compared with the stored time of the last look. A later time sets the unread flag and brings up
 * the card; opening the view or an answer without news clears it. Some tests go through the web
 * server and others call OnAnswer directly.
 */
#include "logic/reports/CustomerServiceSystem.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/reports/CustomerServiceToDoCollection.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::CustomerServiceToDoCollection;
using Logic::PlayGuide::ToDoListSystem;

class CustomerService : public GameSession {
protected:
    CustomerServiceSystem& System() { return *CustomerServiceSystem::Instance(); }
    bool HasCard() const {
        return ToDoListSystem::Instance()->FindCollection(CustomerServiceToDoCollection::ToDoKey) != nullptr;
    }
    // Counts what reached the gateway at this path, so a test can also show that nothing was
    // asked.
    int Asked() const {
        return static_cast<int>(std::ranges::count(Gateway.Requests(), "/cs/answer", &WebServer::Request::Path));
    }
};

TEST_F(CustomerService, OnlineAnAnswerAfterTheLastLookShowsOneCardUntilTheViewIsOpened) {
    Preferences::SetString(CustomerServiceSystem::LastCsReadTime, "1700000000.5", Preferences::Level::Player);
    Gateway.Answer("/cs/answer", R"({"updated_at": 1700000060})");
    LogIn();
    // The mode has to be online before the scene event is raised, since that event sets off the
    // question and the local server gets none.
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::Instance()->MainSceneLoaded.Raise();
    ASSERT_TRUE(RunUntil([&] { return System().HasUnreadAnswer(); }, 0.02));
    EXPECT_EQ(Asked(), 1);
    // An answer a minute after the last look is news, which a float would have lost.
    ASSERT_TRUE(RunUntil([&] { return HasCard(); }, 0.05));
    int updates = 0;
    System().HasUnreadAnswerUpdated.Add(this, [&] { ++updates; });
    // The flag is already set, so no update is told.
    System().OnAnswer(R"({"updated_at": 1700000090})");
    EXPECT_EQ(updates, 0) << "A newer answer while the card shows changes nothing";
    // The desktop has no support view, yet following the card is how the player says it has been seen.
    const auto card = ToDoListSystem::Instance()->FindCollection(CustomerServiceToDoCollection::ToDoKey);
    ASSERT_TRUE(card->HasHelp());
    card->NotifyHelpClicked();
    EXPECT_FALSE(System().HasUnreadAnswer());
    EXPECT_EQ(updates, 1);
    // Opening the view moves the read time at least up to the newest answer, including the one
    // that came while the card was showing, so that answer is not news again.
    EXPECT_GE(CustomerServiceSystem::ReadTime(), 1700000090);
}

TEST_F(CustomerService, AnAnswerAtTheReadTimeOrUnreadableIsNoNews) {
    LogIn();
    EXPECT_EQ(Asked(), 0) << "The local server has no customer support";
    Preferences::SetString(CustomerServiceSystem::LastCsReadTime, "5000", Preferences::Level::Player);
    const struct {
        const char* Body;
        // This is what OnAnswer returns. An object whose time is missing or null can be read and
        // merely has no news, while a time of the wrong type, a body that is not an object and one
        // that is not JSON cannot.
        bool Readable;
    } answers[] = {{R"({"updated_at": 5000})", true},
                   {R"({"other": 1})", true},
                   {R"({"updated_at": null})", true},
                   {"[1, 2]", false},
                   {"not json", false},
                   {R"({"updated_at": "yesterday"})", false},
                   {"", false}};
    for (const auto& [body, readable] : answers) {
        // The flag is set before each body, so finding it cleared afterwards is that body's doing.
        System().SetHasUnreadAnswer(true);
        EXPECT_EQ(System().OnAnswer(body), readable) << body;
        EXPECT_FALSE(System().HasUnreadAnswer()) << body;
    }
    // One second past the read time of 5000 is news, whereas exactly 5000 above was not.
    System().OnAnswer(R"({"updated_at": 5001})");
    EXPECT_TRUE(System().HasUnreadAnswer());
    System().OnAnswer("{}");
    EXPECT_FALSE(System().HasUnreadAnswer()) << "An answer without a time forgets the last one";
}

TEST_F(CustomerService, AnAnswerThatCannotBeReadTakesTheCardAwayAndSaysSo) {
    Preferences::SetString(CustomerServiceSystem::LastCsReadTime, "5000", Preferences::Level::Player);
    Gateway.Answer("/cs/answer", R"({"updated_at": 6000})");
    LogIn();
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::Instance()->MainSceneLoaded.Raise();
    ASSERT_TRUE(RunUntil([&] { return HasCard(); }, 0.05));
    std::vector<std::string> unread;
    Http::CouldNotReadAnswer.Add(
        this, [&](const std::string& method, const std::string& url) { unread.push_back(Concat(method, " ", url)); });
    Gateway.Answer("/cs/answer", R"({"updated_at": "soon"})");
    // Raising the scene event again makes the client ask once more, and this time it gets the body
    // whose time is a word.
    GameManager::Instance()->MainSceneLoaded.Raise();
    ASSERT_TRUE(RunUntil([&] { return !HasCard(); }, 0.05));
    EXPECT_FALSE(System().HasUnreadAnswer());
    EXPECT_THAT(unread, testing::ElementsAre(Concat("GET ", GameManager::GatewayUrl, "/cs/answer")));
    // The handler writes to a local list and the event outlives this test, so it must be removed
    // before the list goes out of scope.
    Http::CouldNotReadAnswer.RemoveAll(this);
}

} // namespace
} // namespace Tarvish::Testing
