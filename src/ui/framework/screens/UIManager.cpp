/*
 * Builds a scene's interface below the UI root, keeps it fitted to the display, and passes Back,
 * window close, server messages and links on to screens and popups. OnAwake creates the screens
 * and starts the first fitting; OnStart then connects the screen events and input commands. A
 * change of size goes through OnScreenResize, which restarts the FitToScreen routine, and that
 * ends a frame later in OnScreenSizeChanged. A close request comes back from UIBase through
 * OnPreCloseUI, where whatever stands in front of the current screen may take it first. The chosen
 * interface size and the safe area are kept at file level, so they do not depend on a manager
 * being present.
 */
#include "ui/framework/screens/UIManager.h"

#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"

#include "logic/input/InputKeyboard.h"
#include "logic/input/InputTouch.h"
#include "ui/framework/display/LandscapeLayout.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/menu/MenuHelper.h"

#include "actors/control/PlayerController.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/input/InputSystem.h"
#include "logic/input/KeyboardHeightChecker.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "logic/timeline/TimelineLogBuilder.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Timeline.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/cutscene/Loader.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/framework/display/UIAnchorPolicy.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/AnchorRefresh.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIPrefabMap.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(UIManager);

namespace {

constexpr const char* BlurKey = "Fullscreen";
using RotationLock = OrientationController::RotationLock;

constexpr float ServerMessageSeconds = 4;
constexpr float TimelineNoticeSeconds = 1.8f;
// MayLoadScreen looks for these words anywhere in a template's name, so outside a debug build a
// template called "TestWebBrowserPanel" is held back as well.
constexpr std::string_view DeveloperScreens[] = {"Development", "CommandButton", "BuildCheat", "MakeCheat",
                                                 "TestWebBrowser"};
constexpr Rect WholeScreen{0, 0, 1, 1};

// Zero means that no size has been chosen, and UISize then answers with the platform's default.
int uiSize = 0;
// Fractions of the display, not pixels: SafeWidth and SafeHeight multiply by them. It is the whole
// screen until the first fitting has measured it.
Rect safeArea = WholeScreen;

bool UIFilterFunc(std::string_view name) {
    return UIManager::MayLoadScreen(name);
}

// The root anchor is picked by the screen's own Anchor(). A node without a UIBase is passed over.
void UIInitFunc(Node& node) {
    if (auto* screen = node.Get<UIBase>()) screen->Init(UIRootAnchor::GetRootAnchor(screen->Anchor()));
}

} // namespace

// Falls back on a search of the scene when no instance is registered. The result can still be
// null, so callers have to check it.
UIManager* UIManager::Find() {
    return HasInstance() ? Instance().Get() : Scene::Find<UIManager>();
}

void UIManager::OnAwake() {
    if (!Used) return;
    // Set before CreateScreens, so that a layout which asks for its orientation while the screens
    // are being made gets its answer from this manager.
    PortraitLayout::IsPortrait = {this, IsPortraitWidget};
    // Has to come before CreateScreens, because UIInitFunc asks UIRootAnchor for the anchor that a
    // new screen is to fill.
    if (UIRoot* root = GetUIRoot()) root->GetNode()->GetOrAdd<UIRootAnchor>();
    CreateScreens();
    OnScreenResize();
    if (auto* controller = Scene::Find<PlayerController>())
        controller->MoveStarted.Add(this, UIBase::OnPlayerMoveStart);
    ListenToServer();
    // Where messages show; the title has its own box.
    Platform::WebNotShown.Add(this, [] {
        if (Alarm()) SystemMsg(L10N::T::_("웹 페이지를 열지 못했습니다."));
    });
    // Must stand before the call to OnLoadingCurtainHidden below. With no curtain showing, that
    // call runs OnLoadingCurtainClosed at once; if the lock came after it, nothing would release
    // the lock again.
    OrientationController::LockRotation(RotationLock::Loading);
    GetNode()->GetOrAdd<KeyboardHeightChecker>();
    OnLoadingCurtainHidden({this, &UIManager::OnLoadingCurtainClosed});
}

// Marks all the touches that the input system lists at this moment, not one in particular.
void UIManager::SetCurrentUITouchEvent(bool takenByUI) {
    if (!InputSystem::HasInstance()) return;
    for (const auto& touch : InputSystem::Instance()->Touch->Events()) touch->IsTesselTouched = takenByUI;
}

void UIManager::OnStart() {
    // Opening and closing share one handler, which reads the current screen afresh instead of
    // relying on which event came.
    UIBase::UIOpened.Add(this, &UIManager::OnCurrentScreenChanged);
    UIBase::UIClosed.Add(this, &UIManager::OnCurrentScreenChanged);
    UIBase::OnPreCloseUI.Add(this, &UIManager::OnPreCloseUI);
    // The event carries no value, so the handler asks for the state. The UI lock is separate from
    // the Loading one: releasing either is not meant to release the other.
    UIBase::OnScreenOrientationLock.Add(this, [] {
        if (UIBase::IsLockScreenOrientation())
            OrientationController::LockRotation(RotationLock::UI);
        else
            OrientationController::UnlockRotation(RotationLock::UI);
    });
    Screen::Resized().Add(this, &UIManager::OnScreenResize);

    // The layer is claimed with a test, not with a fixed state, so opening and closing full
    // screens needs no claim or release here.
    InputSystem::Instance()->Keyboard->ClaimLayer(InputLayer::FullscreenUI, {this, UIBase::HasOpenedFullscreenUI});
    InputSystem::Instance()->On(InputCommand::InputUIFocusOut, this, &UIManager::OnFocusOut);
    InputSystem::Instance()->On(InputCommand::Back, this, &UIManager::OnBack);
    Application::CloseRequested().Add(this, &UIManager::OnCloseRequested);
    ListenToModalKeys();
}

void UIManager::ListenToModalKeys() {
    InputSystem& input = *InputSystem::Instance();
    input.Keyboard->ClaimLayer(InputLayer::ModalPopupUI, {this, TooltipBase::HasModal});
    // The message box goes before popups: while it shows, neither key reaches the modal popup
    // under it. The inner handler copies the action because it outlives this function.
    const auto passToPopup = [&](InputCommand command, void (*action)()) {
        input.On(command, this, [action] {
            const MessageBox* box = GetMessageBox();
            if (!box || !box->IsShow()) action();
        });
    };
    passToPopup(InputCommand::ConfirmModalPopup, TooltipBase::TryConfirmOnModal);
    passToPopup(InputCommand::CancelModalPopup, TooltipBase::TryCancelOnModal);
}

PopupGroup* UIManager::Popup() {
    return FindScript<PopupGroup>();
}

void UIManager::ShowLoadingIcon(bool show) {
    if (PopupGroup* popups = Popup()) popups->SetLoading(show);
}

// The value would otherwise outlive the scene, and the next one would measure with the old safe
// area until its first fitting. A manager that is not in use leaves it alone.
void UIManager::OnDestroy() {
    if (Used) safeArea = WholeScreen;
}

// The root is kept between calls and looked up again once the reference is empty. A node named "UI
// Root" decides the matter: if it has no UIRoot, the result is null and the wider search is not
// tried.
UIRoot* UIManager::GetUIRoot() {
    static Ref<UIRoot> root;
    if (!root) {
        const Node* node = Scene::FindNamed("UI Root");
        root = node ? node->Get<UIRoot>() : Scene::Find<UIRoot>();
    }
    return root;
}

bool UIManager::MayLoadScreen(std::string_view templateName) {
    const auto isInName = [templateName](std::string_view word) {
        return templateName.find(word) != std::string_view::npos;
    };
    return Debug::IsDebugBuild() || std::ranges::none_of(DeveloperScreens, isInName);
}

// Made on first use, and HasScreen or ProbeScreen may be that use. The root node and the choice
// between prologue and main map are fixed then, so both must be settled before the first call.
LinkedPrefabs& UIManager::GetLinkedPrefabs() {
    if (!_linkedPrefabs) {
        const UIRoot* root = GetUIRoot();
        _linkedPrefabs.emplace(root ? root->GetNode() : nullptr,
                               GameManager::IsPrologueMode ? UIPrefabMap::GetPrologue() : UIPrefabMap::GetMain());
    }
    return *_linkedPrefabs;
}

void UIManager::CreateScreens() {
    const UIRoot* root = GetUIRoot();
    if (!root) return;
    // True only while Load runs; the initialisers and hooks below already see it as false.
    UIInitializing = true;
    GetLinkedPrefabs().Load({this, UIInitFunc}, {this, UIFilterFunc}, {this, &UIManager::CatchUp});
    UIInitializing = false;
    // Runs after Load, so that an initialiser can reach the other screens made there. The hooks
    // come last and find the screens initialised.
    IUIInitializable::InitAll(*root->GetNode());
    ScreenHooks::Run(*this);
}

// A screen made before the first fitting needs nothing here, as RefreshAllUIAnchors will reach it.
// For a later one only its own branch is refreshed, not the whole interface.
void UIManager::CatchUp(Node& screen) {
    // The first fitting to the display has passed it by.
    if (_isFitted) RefreshAnchorsBelow(screen);
}

bool UIManager::HasScreen(std::string_view name) {
    UIManager* manager = Find();
    return manager && manager->GetLinkedPrefabs().HasScreen(name);
}

const Node* UIManager::ProbeScreen(std::string_view name) {
    UIManager* manager = Find();
    return manager ? manager->GetLinkedPrefabs().Probe(name) : nullptr;
}

bool UIManager::IsFitted() {
    const UIManager* manager = Find();
    return manager && manager->_isFitted;
}

void UIManager::ListenToServer() {
    const auto showText = [](const Messages::Text& text, const auto&) {
        SystemMsg(GameManager::ServerWords(text._Text), ServerMessageSeconds);
    };
    Connections::Frontend().On<Messages::Text>(this, showText);
    Connections::Zevorazoro().On<Messages::Text>(this, showText);
    // An announcement goes two ways: into the chat as a notice from the system entity, and onto
    // the screen as a passing message.
    Connections::Frontend().On<Messages::Announce>(this, [](const Messages::Announce& announce, const auto&) {
        auto notice = std::make_shared<Logic::Social::ChatStruct>();
        notice->EntityId = SocialSystem::SystemEntityId;
        notice->Name = "[ffbf00]" + L10N::T::_("시스템") + "[-]";
        const std::string words = GameManager::ServerWords(announce.Text);
        notice->Body = Messages::RadioNotice{words};
        notice->Type = Shared::Chat::ChannelType::System;
        SocialSystem::Instance()->AddChat(std::move(notice));
        SystemMsg(words, ServerMessageSeconds);
    });
    Connections::Frontend().On<Messages::TimelineLog>(this, [this](const Messages::TimelineLog& log, const auto&) {
        // The builder lives until its players are known; the text goes out once, or not at all without a template.
        auto builder = std::make_shared<Logic::Timeline::TimelineLogBuilder>(log);
        builder->Build({this, [builder](Logic::Timeline::TimelineLogBuilder& built) {
                            const auto& text = built.Text();
                            if (!text || text->empty()) return;
                            // Only the notice depends on the alarm group; the chat gets the text
                            // either way.
                            if (AlarmGroup* alarms = Alarm())
                                alarms->ShowNotify(*text, "alarm_memo", true, TimelineNoticeSeconds);
                            SocialSystem::Instance()->AddSystemChat(*text, "", false,
                                                                    Shared::Chat::ChannelType::System);
                        }});
    });
}

MessageBox* UIManager::GetMessageBox() {
    return FindScript<MessageBox>();
}

// Without a visible curtain the callback runs inside this call, whatever the state asked for, so
// the caller must be ready for it before calling. Otherwise it waits in the list of that state.
void UIManager::OnLoadingCurtainHidden(Callback<> callback, LoadingState state) {
    auto* curtains = FindScript<LoadingCurtainGroup>();
    if (!curtains || !curtains->IsVisible()) return callback();
    curtains->CallbacksOf(state).push_back(std::move(callback));
}

bool UIManager::IsLoadingCurtain() {
    const UIManager* manager = Find();
    return manager && manager->_isLoadingCurtain;
}

// From here on Back and the window's close button ask their question again instead of acting at
// once.
void UIManager::OnLoadingCurtainClosed() {
    _isLoadingCurtain = false;
    OrientationController::UnlockRotation(RotationLock::Loading);
}

void UIManager::SystemMsg(const std::string& comment, float duration) {
    SystemMsg({}, comment, duration);
}

// Without an alarm group the message is dropped, not kept for later.
void UIManager::SystemMsg(const std::string& key, const std::string& comment, float duration) {
    if (AlarmGroup* alarms = Alarm()) alarms->PushMessage(key, comment, duration);
}

AlarmGroup* UIManager::Alarm() {
    return FindScript<AlarmGroup>();
}

JoystickGroup* UIManager::VirtualStick() {
    return FindScript<JoystickGroup>();
}

InventoryGroup* UIManager::Inventory() {
    return FindScript<InventoryGroup>();
}

int UIManager::UISize() {
    return uiSize != 0 ? uiSize : Platform::Instance().DefaultUISize();
}

void UIManager::SetUISize(int size) {
    // The exchange stores the new size and returns the old one. Going from 0 to 2 compares 0 with
    // 2 and refits; setting 2 again changes nothing and skips the refit. Without an instance the
    // size is only stored.
    if (std::exchange(uiSize, size) != size && HasInstance()) Instance()->OnScreenResize();
}

// The comparison is strict, so a square display of 1000 by 1000 counts as landscape.
bool UIManager::IsPortraitScreen() {
    return Platform::Instance().SupportPortrait() && Screen::Width() < Screen::Height();
}

// The order matters. A LandscapeLayout above the node overrules everything; next, a platform that
// supports portrait goes by the display; elsewhere the enclosing screen decides, and a node
// outside any screen is landscape.
bool UIManager::IsPortraitWidget(const Node& node) {
    if (node.GetInParents<LandscapeLayout>()) return false;
    if (Platform::Instance().SupportPortrait()) return IsPortraitScreen();
    const auto* screen = node.GetInParents<UIBase>();
    return screen && screen->IsPortrait();
}

Rect UIManager::SafeArea() {
    return safeArea;
}

// Converts display pixels to interface units: 1920 pixels at an adjustment of 0.5 give 960.
// Without a root the pixel count is returned as it is.
int UIManager::ScreenWidth() {
    const UIRoot* root = GetUIRoot();
    return RoundToInt(Screen::Width() * (root ? root->PixelSizeAdjustment() : 1));
}

int UIManager::ScreenHeight() {
    const UIRoot* root = GetUIRoot();
    return root ? root->ActiveHeight() : Screen::Height();
}

// The fraction is cut off, not rounded: a width of 1001 with a safe part of 0.5 gives 500.
int UIManager::SafeWidth() {
    return static_cast<int>(ScreenWidth() * safeArea.Width);
}

int UIManager::SafeHeight() {
    return static_cast<int>(ScreenHeight() * safeArea.Height);
}

// The handler also runs at once, inside this call, so its owner must be ready before registering.
// If no fitting has been done yet, it sees the whole screen as safe and is called again later.
void UIManager::AddOnScreenResized(const Owner* owner, const std::function<void()>& handler) {
    if (!handler) return;
    ScreenResized.Add(owner, handler);
    handler();
}

// These handlers run before the anchors are refreshed, so they suit changes that the anchors have
// to take into account; those of AddOnScreenResized find the anchors done.
void UIManager::AddOnPreScreenResize(const Owner* owner, const std::function<void()>& handler) {
    if (!handler) return;
    PreScreenResize.Add(owner, handler);
    handler();
}

void UIManager::OnScreenResize() {
    // Drops a fitting that still waits for its frame, so several resizes in quick succession end
    // in a single OnScreenSizeChanged.
    _fitting.Stop();
    if (GetUIRoot()) _fitting = StartRoutine(FitToScreen());
}

Routine UIManager::FitToScreen() {
    const Ref<UIRoot> root = GetUIRoot();
    const Ref<UIPanel> panel = root->GetNode()->Get<UIPanel>();
    // But for the first time, the interface is hidden while its size settles.
    if (panel) panel->SetAlpha(std::exchange(_isInitScreenSize, true) ? 0 : 1);

    // A square screen is neither shape to the platform, and keeps the size that it had.
    if (const auto size = Platform::Instance().GetScreenResolution(IsPortraitScreen())) {
        root->ManualWidth = size->Width;
        root->ManualHeight = size->Height;
    }
    root->UpdateScale();
    // The rest waits a frame, so that the safe area and the anchors are worked out with the new
    // scale in effect.
    co_await NextFrame();

    // Checked again, since the panel may have gone during the frame that was waited.
    if (panel) panel->SetAlpha(1);
    OnScreenSizeChanged();
}

void UIManager::OnScreenSizeChanged() {
    // Set before anything else, so that a screen made by one of the steps below is caught up by
    // CatchUp.
    _isFitted = true;
    // Screens that lock the orientation do not live through a change of size: the whole stack is
    // closed before the new layout is worked out.
    if (UIBase::IsLockScreenOrientation()) UIBase::CloseAllUI();
    // The order below is fixed: safe area, root anchors, early handlers, anchors of the widgets,
    // late handlers. Handlers that ask for SafeWidth or SafeHeight thus get the new values.
    safeArea = UIAnchorPolicy::Instance().GetSafeRect();
    UIAnchorPolicy::Instance().CalculateRootAnchors();
    PreScreenResize.Raise();
    RefreshAllUIAnchors();
    ScreenResized.Raise();
}

void UIManager::RefreshAllUIAnchors() {
    const UIRoot* root = GetUIRoot();
    if (!root) return;
    // The root anchors come first, because the screens below fill them and would otherwise take
    // over the old bounds.
    UIRootAnchor::UpdateAndResetRootAnchors();
    RefreshAnchorsBelow(*root->GetNode());
}

// Slides the camera picture aside for right-side screens and back to the middle for full ones. The
// shift is divided by the interface scale: at a TesselScale of 2 it is -180.
void UIManager::FullscreenAnchorTypeChanged(bool rightSideToFullscreen) {
    constexpr float Shift = -360;
    constexpr float Seconds = 0.3f;
    if (!CameraController::HasInstance()) return;
    const Vector2 offset(rightSideToFullscreen ? 0 : Shift / MainCamera::TesselScale(), 0);
    CameraController::Instance()->ScreenOffset(offset, Seconds, EaseType::EaseOutCubic);
}

void UIManager::OnCurrentScreenChanged() {
    const UIBase* screen = UIBase::CurrentUI();
    // Blur goes off when the last screen has closed, when the current one does not want it, and
    // during a cutscene, even if the screen asks for it.
    if (!screen || !screen->GameBlur || Cutscene::Loader::IsPlaying())
        BlurController::BlurOff(BlurKey);
    else if (Platform::Instance().UsePCUI() && screen->Anchor() == AnchorType::FullscreenMobileOnly)
        BlurController::BlurOn(BlurKey, AnchorType::FullscreenMobileOnly);
    else
        BlurController::BlurOn(BlurKey, BlurController::Mask::Game);
    // Raised whichever way the blur went, so listeners hear of changes between screens without
    // blur too.
    ClosableUIChanged.Raise();
}

namespace {
/// Hints that the close request of the Back key hid and left unhandled (on the PC): the Back went to them.
bool closedHintsOnBack = false;
} // namespace

void UIManager::OnBack() {
    // A question asked now would wait behind the curtain for as long as a stalling host keeps it up; a visitor who
    // presses Back while it is up wants to go home, and goes.
    if (IsLoadingCurtain() && GameManager::IsVisiting()) return LeaveVisit();
    // CloseUI leads to OnPreCloseUI, which can set this flag but never clears it. Without the
    // reset, hints closed by an earlier request would swallow this Back.
    closedHintsOnBack = false;
    if (UIBase::CloseUI()) return InputSystem::Instance()->StopPropagation();
    // On the PC a Back that put away only hints was theirs, and asks nothing more.
    if (closedHintsOnBack) return InputSystem::Instance()->StopPropagation();
    // Reached only when there was nothing to close: no message box, popup, menu or screen, and no
    // hints on the PC.
    AskToQuit();
}

namespace {

void GoHomeFromVisit() {
    // Tested at the moment of leaving, because the player's answer may come after the visit has
    // ended or while the scene is already closing.
    if (GameManager::IsSceneClosing || !GameManager::IsVisiting()) return;
    // Stored before MoveToTitle, which starts the way out of this scene.
    GameManager::LastEvictedMsg = L10N::T::_("방문을 그만두었습니다.");
    GameManager::Instance()->MoveToTitle();
}

} // namespace

void UIManager::LeaveVisit() {
    InputSystem::Instance()->StopPropagation();
    GoHomeFromVisit();
}

// Without a message box nothing happens and the visit goes on, whereas AskToQuit takes a missing
// box as a yes.
void UIManager::AskToLeaveVisit() {
    const auto leaveIf = [](bool confirmed) {
        if (confirmed) GoHomeFromVisit();
    };
    MessageBox* box = GetMessageBox();
    if (box) box->Show(L10N::T::_("방문을 그만두고 내 섬으로 돌아가시겠습니까?"), {box, leaveIf});
}

void UIManager::OnCloseRequested() {
    // The window's close button asks as the menu's quit does; behind the loading curtain the question would wait
    // unseen, and the game ends at once.
    if (IsLoadingCurtain()) return Platform::Instance().Quit();
    AskToQuit();
}

void UIManager::AskToQuit() {
    const auto quitIf = [](bool confirmed) {
        if (confirmed) Platform::Instance().Quit();
    };
    MessageBox* box = GetMessageBox();
    // With no box to ask in, the game quits without a question, so that the player is not left
    // unable to end it.
    box ? box->Show(L10N::T::_("종료하시겠습니까?"), {box, quitIf}) : quitIf(true);
}

// Closing hints does not count as handling the request. On the PC, Back with a hint and a popup up
// closes both, and the popup sets the flag. With a hint alone the flag stays false, and if no
// screen is open either, OnBack sees closedHintsOnBack and stops before the quit question.
void UIManager::OnPreCloseUI(bool& handled) {
    if (handled) return;
    // The first of these that applies takes the request:
    if (MessageBox* box = GetMessageBox(); box && box->IsShow()) {
        handled = true;
        return box->Hide(true);
    }
    // With a mouse a hint comes up wherever the pointer rests; it goes with whatever the Back closes, and costs the
    // player no press of its own.
    if (Platform::Instance().UsePCUI() && TooltipBase::CloseHints()) closedHintsOnBack = true;
    // A popup stands in front of the screen under it: Back closes the popup alone, and the next one the screen.
    if (TooltipBase::Close()) {
        handled = true;
        return;
    }
    if (auto* interaction = FindScript<InteractionGroup>();
        interaction && interaction->InteractionMenu()->CloseMenus()) {
        handled = true;
        return;
    }
    // The menu takes the request only if its node is active and it is showing; a hidden one must
    // let the request through to what follows.
    if (auto* prologueMenu = FindScript<PrologueLeftMenuListGroupBase>();
        prologueMenu && prologueMenu->GetNode()->IsActive() && prologueMenu->Show()) {
        prologueMenu->Show(false);
        handled = true;
        return;
    }
    // The last in line: if the menu had nothing to close, the flag stays false and the request is
    // left to the current screen.
    if (auto* menu = FindScript<MenuListGroupBase>()) handled = menu->Close();
}

void UIManager::OnFocusOut() {
    const Node* selected = EventCamera::SelectedObject();
    auto* input = selected ? selected->Get<UIInput>() : nullptr;
    if (!input) return;
    // A popup's field leaves the keyboard with the popup: Escape cancels it there as it does elsewhere.
    if (const auto* popup = selected->GetInParents<TooltipBase>(); popup && popup->IsTopMostModal()) {
        // The field is let go first, while it is sure to exist; cancelling may take the popup away
        // together with the field.
        input->SetSelected(false);
        return TooltipBase::TryCancelOnModal();
    }
    // A filled field takes two presses: with "abc" in it, the first empties it and keeps the
    // focus, and the second finds it empty and lets it go.
    if (input->GetValue().empty()) return input->SetSelected(false);
    input->SetValue({});
    input->ShouldWaitFlushedInputString = true;
}

// Gives only the opening code; the text after it needs a closing "[-]" of its own, as the system
// name in ListenToServer has.
std::string UIManager::ColorBBCode(Color color) {
    return Concat("[", TesselText::EncodeColor24(color), "]");
}

// Looking up a path can create a screen, so this is not a mere query. The result is null if
// neither search finds the node.
Node* UIManager::FindTransform(std::string_view fullPathName) {
    const UIRoot* root = GetUIRoot();
    if (!root) return nullptr;
    if (Node* found = root->GetNode()->Find(fullPathName)) return found;
    // The path may lead into a screen that is made on first open.
    UIManager* manager = Find();
    // The first part of the path names the screen: "Inventory/Items/Slot" gives "Inventory", and a
    // path without a slash is taken whole. A leading slash gives an empty name, which is refused
    // below, as is "..".
    const auto screen = fullPathName.substr(0, fullPathName.find('/'));
    if (!manager || screen.empty() || screen == ".." || !manager->GetLinkedPrefabs().FindScreen(screen)) return nullptr;
    // FindScreen may just have made the screen, so the full path is tried once more; its inner
    // part can still be missing.
    return root->GetNode()->Find(fullPathName);
}

// Removing drops all click handlers that the owner has on the node, not just the one passed in,
// which is ignored in that case. An unknown path does nothing.
void UIManager::ToggleClickEventHandler(std::string_view fullPathName, const Owner* owner,
                                        const std::function<void()>& handler, bool add) {
    Node* node = FindTransform(fullPathName);
    if (!node) return;
    if (add)
        PointerEvents::Get(node)->Clicked.Add(owner, handler);
    else
        PointerEvents::Get(node)->Clicked.RemoveAll(owner);
}

// Only the opacity changes here; the nodes below the root are not deactivated.
void UIManager::HideUIRoot(bool hide, float duration) {
    if (const UIRoot* root = GetUIRoot()) TweenAlpha::Begin(root->GetNode(), duration, hide ? 0 : 1);
}

// Returns how many tokens were used, counting the screen's own key. For "Inventory" and "Sort"
// from 0, the screen is called with start 1; if it uses one token, the result is 2. Zero means
// that no screen took the link, also when start lies past the end.
int UIManager::InvokeUri(std::span<const std::string> tokens, int start) {
    IUriInvokable* screen = start < std::ssize(tokens) ? GetLinkedPrefabs().FindUriInvoker(tokens[start]) : nullptr;
    if (!screen) return 0;
    // A link reaches a screen's methods only where its menu entry would: many of them act without opening it, and
    // links come from notices, guides and other people's words as well as from the game's own texts.
    if (const auto* ui = dynamic_cast<const UIBase*>(screen); ui && !MenuHelper::MayReach(*ui)) return 0;
    return screen->InvokeUri(tokens, start + 1) + 1;
}

std::vector<std::string> UIManager::CollectUri() {
    std::vector<std::string> links;
    for (IUriInvokable* screen : GetLinkedPrefabs().GetUriInvokers()) {
        // An empty path stands for the screen itself. With the key "Inventory", the paths "" and
        // "Sort" become "Inventory" and "Inventory/Sort", the key first, as InvokeUri expects it.
        for (const std::string& path : screen->CollectUri())
            links.push_back(Concat(screen->UriKey(), path.empty() ? "" : "/", path));
    }
    return links;
}

} // namespace Tarvish
