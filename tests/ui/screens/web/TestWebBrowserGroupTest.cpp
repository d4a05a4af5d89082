/*
 * Runs the web browser screen against a scripted plugin, and once for its layout alone. In the
 * first test the plugin answers with another address than the one it was given, which has to
 * travel back through WebBrowserControl into the address field, while a log shows what the screen
 * asked of it. The second test opens the screen upright and measures its parts against the
 * full-screen anchor.
 */
#include "ui/screens/web/TestWebBrowserGroup.h"
#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/web/WebBrowserControl.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

/// A page that follows a link of its own as soon as it has been opened.
struct FollowingBrowser : WebBrowserPlugin {
    // The control takes ownership of the plugin, so the calls are logged into a vector of the
    // test's own, which has to outlive the plugin.
    explicit FollowingBrowser(std::vector<std::string>& log) : Log(log) {}

    std::optional<BrowserId> StartBrowser(glm::ivec2, const std::string& url) override {
        Log.push_back("start " + url);
        // Opening "a" leaves the page at "a/followed", so the field can show that address only if
        // it is read back from the plugin.
        Url = url + "/followed";
        return 1;
    }
    void StopBrowser(BrowserId) override { Log.emplace_back("stop"); }
    void SetCurrentUrl(BrowserId, const std::string& url) override { Url = url; }
    std::string GetCurrentUrl(BrowserId) override { return Url; }
    std::shared_ptr<Texture> GetTextureView(BrowserId) override { return Texture::Plain("gray"); }

    std::vector<std::string>& Log;
    std::string Url;
};

TEST(TestWebBrowserGroup, OpensTheFieldsAddressFollowsThePageAndStopsItOnlyWhenItCloses) {
    std::vector<std::string> log;
    WebBrowserControl::CleanUp();
    WebBrowserControl::Initialize(std::make_unique<FollowingBrowser>(log));
    auto& group = *MakeInterface(R"(<Node extends="ui/screens/web/TestWebBrowserGroup"/>)")->Get<TestWebBrowserGroup>();
    group.Open();
    RunFrames(2);
    auto& field = *group.GetNode()->FindDescendant("Url")->Get<UIInput>();
    field.SetValue("https://example.test/a");
    group.OpenUrl();
    RunFrames(2);
    EXPECT_EQ(field.GetValue(), "https://example.test/a/followed") << "the field follows the page";

    group.Close();
    // The match is exact: following the page's link must not start a second browser, and closing
    // stops the first one once.
    EXPECT_THAT(log, testing::ElementsAre("start https://example.test/a", "stop"));
    // Closed already, the screen refuses the close, and leaves the view as it is.
    log.clear();
    EXPECT_FALSE(group.Close());
    EXPECT_TRUE(log.empty());
    WebBrowserControl::CleanUp();
}

// Upright the window, its address field and its button stand whole on the screen.
TEST(TestWebBrowserGroup, UprightTheWindowAndItsButtonStandOnTheScreen) {
    // Platform and resolution are set before the screens start, so that they are upright from the
    // outset.
    Platform::Install(std::make_unique<Platform_Android>());
    Screen::SetResolution(720, 1280);
    StartScreens({"web/TestWebBrowserGroup"});
    auto& group = *UIManager::FindScript<TestWebBrowserGroup>();
    group.Open();
    RunFrames(2);
    const UIWidget& whole = *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    // Both bounds are taken relative to the same node, so their left and right edges compare
    // directly.
    const Bounds screen = whole.CalculateBounds(whole.GetNode());
    for (const char* part : {"Window", "Window/Bar/Url", "Window/Bar/Open", "Window/View"}) {
        const Bounds shown = group.GetNode()->Find(part)->Get<UIWidget>()->CalculateBounds(whole.GetNode());
        EXPECT_TRUE(shown.Min.x >= screen.Min.x && shown.Max.x <= screen.Max.x)
            << part << " from " << shown.Min.x << " to " << shown.Max.x << " on the screen from " << screen.Min.x
            << " to " << screen.Max.x;
    }
    group.Close();
}

} // namespace
} // namespace Tarvish::Testing
