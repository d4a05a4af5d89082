// The seam behind which web pages are shown. The game embeds no browser: its own plug-in hands addresses to the
// system's.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class Texture;

/// Points are pixels from a page's top-left corner.
class WebBrowserPlugin {
public:
    using BrowserId = int;

    virtual ~WebBrowserPlugin() = default;

    virtual std::optional<BrowserId> StartBrowser(glm::ivec2 size, const std::string& url) = 0;
    virtual void StopBrowser(BrowserId) {}
    virtual void SetCurrentUrl(BrowserId browser, const std::string& url) = 0;
    virtual std::string GetCurrentUrl(BrowserId browser) = 0;
    /// What the page is drawn into; null if the plug-in has failed.
    virtual std::shared_ptr<Texture> GetTextureView(BrowserId browser) = 0;

    virtual void SendMouseMove(BrowserId, glm::ivec2 /*point*/) {}
    virtual void SendMouseClick(BrowserId, int /*button*/, glm::ivec2 /*point*/, bool /*pressed*/) {}
    virtual void SendMouseWheel(BrowserId, glm::ivec2 /*point*/, float /*delta*/) {}
    virtual void SendKeyboardEvent(BrowserId, KeyCode, bool /*down*/) {}
};

/// Opens each address in the system's browser, and leaves the view clear.
std::unique_ptr<WebBrowserPlugin> MakeSystemBrowserPlugin();

} // namespace Tarvish
