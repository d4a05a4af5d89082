/*
 * Hands each address to the platform to show and remembers the latest one under its browser id, so
 * that it can be read back.
 */
#include "ui/framework/controls/web/WebBrowserPlugin.h"

#include "app/platform/Platform.h"
#include "engine/render/Texture.h"

#include <map>

namespace Tarvish {

namespace {

class SystemBrowserPlugin final : public WebBrowserPlugin {
public:
    std::optional<BrowserId> StartBrowser(glm::ivec2, const std::string& url) override {
        SetCurrentUrl(++_lastId, url);
        return _lastId;
    }

    void StopBrowser(BrowserId browser) override { _urls.erase(browser); }

    void SetCurrentUrl(BrowserId browser, const std::string& url) override {
        _urls[browser] = url;
        Platform::Instance().ShowWeb({}, url);
    }

    // An unknown id yields an empty string, and operator[] leaves an entry for it.
    std::string GetCurrentUrl(BrowserId browser) override { return _urls[browser]; }
    // A null texture would make WebBrowserControl drop the plug-in, so a plain one is given.
    std::shared_ptr<Texture> GetTextureView(BrowserId) override { return Texture::Plain("clear"); }

private:
    std::map<BrowserId, std::string> _urls;
    BrowserId _lastId = 0;
};

} // namespace

std::unique_ptr<WebBrowserPlugin> MakeSystemBrowserPlugin() {
    return std::make_unique<SystemBrowserPlugin>();
}

} // namespace Tarvish
