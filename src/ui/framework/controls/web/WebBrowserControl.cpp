/*
 * Runs a page in a plug-in that the controls share and shows its texture in place of the widget's
 * picture. OpenUrl starts a browser or sends an open one to the new address, OnUpdate passes on
 * the mouse and the keys and polls the address, and StopBrowsing undoes what OpenUrl set up. One
 * control at a time has the keyboard: a press on its node gives it, if _allowKeyInput is set, and
 * a press elsewhere takes it away.
 */
#include "ui/framework/controls/web/WebBrowserControl.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/input/Input.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(WebBrowserControl, _allowKeyInput);

namespace {

std::unique_ptr<WebBrowserPlugin> plugin;
Owner pluginLifetime;
Ref<WebBrowserControl> focused;

} // namespace

void WebBrowserControl::Initialize(std::unique_ptr<WebBrowserPlugin> newPlugin) {
    if (plugin || !Platform::Instance().UsePCUI()) return;
    plugin = std::move(newPlugin);
    GameManager::Quitted.Add(&pluginLifetime, CleanUp);
}

void WebBrowserControl::CleanUp() {
    plugin.reset();
    pluginLifetime.LapseCallbacks();
}

bool WebBrowserControl::HasFocus() {
    return focused != nullptr;
}

// CleanUp drops the plug-in without touching the controls' ids, so both are checked.
bool WebBrowserControl::Opened() const {
    return _browserId && plugin;
}

UITexture& WebBrowserControl::View() const {
    return *Ref(GetNode()->Get<UITexture>());
}

void WebBrowserControl::OpenUrl(const std::string& url) {
    if (!plugin) return;
    _currentUrl = url;
    if (_browserId) return plugin->SetCurrentUrl(*_browserId, url);
    _browserId = plugin->StartBrowser(View().LocalSize(), url);
    if (!_browserId) return;

    const std::shared_ptr<Texture> page = plugin->GetTextureView(*_browserId);
    if (!page) {
        // The browser is stopped while the plug-in still exists; CleanUp then drops it for every
        // control.
        StopBrowsing(true);
        return CleanUp();
    }
    if (!_webBrowserTexture) _webBrowserTexture = page;
    // Taken once only; the flag tells a null picture from one not taken yet.
    if (!std::exchange(_originalTextureSet, true)) _originalTexture = View().GetMainTexture();
    View().SetMainTexture(_webBrowserTexture);
    EventCamera::Pressed.Add(this, &WebBrowserControl::OnAnyPress);
}

void WebBrowserControl::StopBrowsing(bool cleanUpTexture) {
    if (!_browserId) return;
    if (plugin) plugin->StopBrowser(*_browserId);
    if (cleanUpTexture) _webBrowserTexture.reset();
    // View() would dereference a missing widget. This also runs from OnDestroy, so null is checked
    // for here.
    auto* view = GetNode()->Get<UITexture>();
    if (_originalTextureSet && view) view->SetMainTexture(_originalTexture);
    EventCamera::Pressed.RemoveAll(this);
    if (focused == this) focused = nullptr;
    _browserId.reset();
    _currentUrl.clear();
    _heldKeys.clear();
}

// Flips y: with a box from (-400, -300) to (400, 300), the local point (-390, 290) becomes (10,
// 10).
glm::ivec2 WebBrowserControl::GetMousePosition() const {
    const Vector2 local = NodeSpace::FromScreen(*GetNode(), Input::MousePosition());
    const Box2 box = View().LocalBox();
    return glm::round(Vector2(local.x - box.Min.x, box.Max.y - local.y));
}

void WebBrowserControl::OnStart() {
    InputSystem::Instance()->Keyboard->ClaimLayer(InputLayer::WebBrowsing, {this, HasFocus});
}

void WebBrowserControl::OnUpdate() {
    if (!Opened()) return;
    const glm::ivec2 point = GetMousePosition();
    if (Box2{{}, View().LocalSize()}.Contains(point)) plugin->SendMouseMove(*_browserId, point);
    SendKeys();

    if (!UrlChanged.HasSubscribers()) return;
    const std::string url = plugin->GetCurrentUrl(*_browserId);
    // OpenUrl has already stored its own address, so the event is raised for a different one. A
    // handler may stop the page, since url is a local copy.
    if (std::exchange(_currentUrl, url) != url) UrlChanged.Raise(url);
}

void WebBrowserControl::SendKeys() {
    // Releases go before the focus check, so that a key held when focus was lost does not stay
    // down in the page.
    std::erase_if(_heldKeys, [this](KeyCode key) {
        if (Input::IsHeld(key)) return false;
        plugin->SendKeyboardEvent(*_browserId, key, false);
        return true;
    });
    if (focused != this) return;
    for (const KeyCode key : Input::KeysDown()) {
        if (key >= KeyCode::Mouse0) continue;
        _heldKeys.push_back(key);
        plugin->SendKeyboardEvent(*_browserId, key, true);
    }
}

void WebBrowserControl::OnAnyPress(Node* target, bool pressed) {
    if (!pressed) return;
    if (target == GetNode() && _allowKeyInput)
        focused = this;
    else if (focused == this)
        focused = nullptr;
}

void WebBrowserControl::OnPress(bool pressed) {
    if (Opened()) plugin->SendMouseClick(*_browserId, 0, GetMousePosition(), pressed);
}

void WebBrowserControl::OnScroll(float delta) {
    if (Opened()) plugin->SendMouseWheel(*_browserId, GetMousePosition(), delta);
}

} // namespace Tarvish
