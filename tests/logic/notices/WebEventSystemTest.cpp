#include "logic/notices/WebEventSystem.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/session/Options.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// An account that has signed in, with its token.
class SignedIn : public Platform_Desktop {
public:
    std::string Vexid() const override { return "v-77"; }
    std::string Token() const override { return "secret-token"; }
};

class WebEvents : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Platform::Install(std::make_unique<SignedIn>());
    }
    void TearDown() override {
        Platform::Install(nullptr);
        GameSession::TearDown();
    }
};

TEST_F(WebEvents, TheFirstEventShowsWhileTheServiceAllowsIt) {
    LogIn();
    WebEventSystem& events = *WebEventSystem::Instance();
    int updates = 0;
    events.Updated.Add(this, [&] { ++updates; });
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::WebEventEnabeldKey), .Value = true});
    events.UpdateEvents(WebEventSystem::Events{{"harvest", "https://events.test/harvest"}, {"later", "https://x"}});
    EXPECT_TRUE(events.HasEvent());
    EXPECT_THAT(events.EventAddress(), HasSubstr("https://events.test/harvest?vexid=v-77"));
    events.UpdateEvents(std::nullopt);
    EXPECT_FALSE(events.HasEvent());
    // Only a web page opens in the web view.
    events.UpdateEvents(WebEventSystem::Events{{"odd", "ui://Shop"}});
    EXPECT_FALSE(events.HasEvent());
    EXPECT_EQ(updates, 3);
}

TEST_F(WebEvents, TheLoginTokenGoesOnlyToTheGatewaysOwnHost) {
    LogIn();
    WebEventSystem& events = *WebEventSystem::Instance();
    GameManager::GatewayUrl = "https://gateway.test:8443";
    events.UpdateEvents(WebEventSystem::Events{{"harvest", "https://GATEWAY.test:8443/events/harvest"}});
    EXPECT_THAT(events.EventAddress(), HasSubstr("token=secret-token"));
    for (const char* elsewhere : {"https://events.elsewhere.test/harvest", "https://gateway.test:8443@evil.test/",
                                  "https://gateway.test.evil.test/"}) {
        events.UpdateEvents(WebEventSystem::Events{{"harvest", elsewhere}});
        EXPECT_THAT(events.EventAddress(), Not(HasSubstr("secret-token"))) << elsewhere;
    }
}

} // namespace
} // namespace Tarvish::Testing
