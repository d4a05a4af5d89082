/*
 * Opens a typed address in the web view and writes the address the view reports back into the
 * field.
 */
#include "ui/screens/web/TestWebBrowserGroup.h"

#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/web/WebBrowserControl.h"
#include "ui/toolkit/text/UIInput.h"

namespace Tarvish {

DEFINE_COMPONENT(TestWebBrowserGroup, _inputUrl, _webBrowserControl, _openButton, _closeButton);

void TestWebBrowserGroup::OnStart() {
    UIBase::OnStart();
    _openButton->Clicked.Add(this, &TestWebBrowserGroup::OpenUrl);
    // Goes through this class's Close, so the button also stops the page.
    _closeButton->Clicked.Add(this, [this] { Close(); });
    // The field follows the links that the page follows.
    _webBrowserControl->UrlChanged.Add(this, [this](const std::string& url) { _inputUrl->SetValue(url, false); });
}

void TestWebBrowserGroup::OpenUrl() {
    _webBrowserControl->OpenUrl(_inputUrl->GetValue());
}

bool TestWebBrowserGroup::Close() {
    // When the base refuses to close, the screen stays and the page keeps running.
    if (!UIBase::Close()) return false;
    _webBrowserControl->StopBrowsing(true);
    return true;
}

} // namespace Tarvish
