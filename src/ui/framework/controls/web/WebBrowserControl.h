// Shows a web page on the texture widget of its node, and passes the mouse and the keyboard on to it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/controls/web/WebBrowserPlugin.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <vector>

namespace Tarvish {

class UITexture;

/// Without a plug-in, as on the mobile interface, it does nothing.
class WebBrowserControl : public Component, public virtual PointerHandler {
    COMPONENT(WebBrowserControl, Component)

public:
    /// On the PC interface, takes the plug-in into use until the game quits, unless there is one already.
    static void Initialize(std::unique_ptr<WebBrowserPlugin> plugin = MakeSystemBrowserPlugin());
    static void CleanUp();
    /// Whether some page has the keyboard.
    static bool HasFocus();

    /// Raised when the user has gone to another address.
    Event<const std::string&> UrlChanged;

    bool Opened() const;
    /// The page has as many pixels as the widget has units.
    void OpenUrl(const std::string& url);
    /// Gives the widget its own picture back; with cleanUpTexture the page's texture goes too, else the next page
    /// is drawn on it again.
    void StopBrowsing(bool cleanUpTexture);

    void OnPress(bool pressed) override;
    void OnScroll(float delta) override;
    bool KeepsDrags() const override { return true; }
    bool KeepsWheel() const override { return true; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { StopBrowsing(true); }

    UITexture& View() const;
    glm::ivec2 GetMousePosition() const;
    void OnAnyPress(Node* target, bool pressed);
    void SendKeys();

    bool _allowKeyInput = false;
    std::optional<WebBrowserPlugin::BrowserId> _browserId;
    /// What the pages are drawn on, kept over a stop without clean-up.
    std::shared_ptr<Texture> _webBrowserTexture;
    /// The widget's own picture, as it was before the first page.
    std::shared_ptr<Texture> _originalTexture;
    bool _originalTextureSet = false;
    std::string _currentUrl;
    std::vector<KeyCode> _heldKeys;
};

} // namespace Tarvish
