// A developer screen for trying the in-game web view: an address to type, and the page that it opens.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class Selectable;
class UIInput;
class WebBrowserControl;

class TestWebBrowserGroup : public UIBase {
    COMPONENT(TestWebBrowserGroup, UIBase)

public:
    /// Opens the address of the field.
    void OpenUrl();
    /// A close that goes through also stops the page.
    bool Close() override;

private:
    void OnStart() override;

    Link<UIInput> _inputUrl;
    Link<WebBrowserControl> _webBrowserControl;
    Link<Selectable> _openButton;
    Link<Selectable> _closeButton;
};

} // namespace Tarvish
