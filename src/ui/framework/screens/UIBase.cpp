/*
 * Takes a screen through opening and closing, and keeps the current screen and the stack beneath
 * it, which all screens share. Open asks TryOpen, marks the screen as opened and makes an openable
 * one current; the one it replaces goes hidden onto the stack. Close asks TryClose and, for the
 * current screen, brings back the top of the stack. Both changes of the current screen end in
 * FollowCurrentScreen, which hides or shows the interface behind and muffles the world's sound to
 * match.
 */
#include "ui/framework/screens/UIBase.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/scene/LayerHelper.h"
#include "ui/framework/display/UIAnchorPolicy.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(UIBase, _uiType, _anchorType, _openCloseSound, _background, SoftOpen, GameBlur,
                 _closeWhenPlayerMoveStart, _lockScreenOrientation, _avatarMotion, _currencyList);

namespace {

constexpr const char* StackKey = "UIStack";
constexpr float FadeSeconds = 0.3f;
constexpr float NightDimming = 0.5f;
/// So that a screen which keeps refusing cannot hang the game.
constexpr int MaxCloseCalls = 101;

// Current is never counted in Stack: after A and then B are opened, Current is B and Stack holds
// A.
struct OpenScreens {
    Ref<UIBase> Current;
    /// The last one is the top.
    std::vector<Ref<UIBase>> Stack;
    std::vector<Ref<UIBase>> CloseWhenPlayerMoves;
    std::vector<Ref<UIBase>> LockingOrientation;
};

OpenScreens& Screens() {
    // The Reset handler is added once, on first use. It calls Screens() itself, so it must not run
    // until this static is built.
    static OpenScreens screens = [] {
        GameManager::Reset.Add(Forever(), [] {
            Screens() = {};
            // No screen is left to muffle the world's sound.
            SoundManager::SetState({SoundStates::SoundOcclusionForUI, SoundStates::Off});
            UIBase::UIOpened.Clear();
            UIBase::UIClosed.Clear();
            UIBase::OnPreCloseUI.Clear();
            UIBase::OnScreenOrientationLock.Clear();
        });
        return OpenScreens();
    }();
    // A screen destroyed while open leaves an empty reference. Dropping those on each access keeps
    // the top of the stack a live screen, and keeps a destroyed one from holding the orientation
    // lock.
    std::erase(screens.Stack, static_cast<UIBase*>(nullptr));
    std::erase(screens.LockingOrientation, static_cast<UIBase*>(nullptr));
    return screens;
}

// No screen at all counts as fullscreen, so opening an ordinary first screen is no change of mode,
// while one anchored as FullscreenMobileOnly is.
bool IsFullscreenMode() {
    const UIBase* current = UIBase::CurrentUI();
    return !current || current->Anchor() != AnchorType::FullscreenMobileOnly;
}

// The mode picks both the controllers and the key, so a hide has to be lifted with the mode it was
// made with. Hiding is immediate; coming back takes FadeSeconds.
void HideBehindScreens(bool fullscreen, bool hide) {
    VisibleController::Hide(fullscreen ? UIBase::HideOnFullscreen : UIBase::HideOnRightSide, hide,
                            UIBase::GetVisibleKey(fullscreen), hide ? 0 : FadeSeconds);
}

// `wasFullscreen` must be read before the current screen changes. When the mode differs, what the
// old mode hid is released first, as the call for the new mode does not reach it.
void FollowCurrentScreen(bool wasFullscreen) {
    const bool fullscreen = IsFullscreenMode();
    if (fullscreen != wasFullscreen) {
        UIBase::FullscreenAnchorTypeChanged.Raise(fullscreen);
        HideBehindScreens(wasFullscreen, false);
    }
    const UIBase* current = UIBase::CurrentUI();
    HideBehindScreens(fullscreen, current != nullptr);
    const bool muffled = current && current->IsSoundOcclusion();
    SoundManager::SetState({SoundStates::SoundOcclusionForUI, muffled ? SoundStates::On : SoundStates::Off});
}

} // namespace

UIBase::UIBase() = default;
UIBase::~UIBase() = default;

UIBase* UIBase::CurrentUI() {
    return Screens().Current;
}

UIBase* UIBase::PreviousUI() {
    return Screens().Stack.empty() ? nullptr : Screens().Stack.back().Get();
}

// Counts the stack alone: 0 with a single screen open, 1 with A beneath B.
int UIBase::OpenedUICount() {
    return static_cast<int>(Screens().Stack.size());
}

bool UIBase::HasOpenedFullscreenUI() {
    return HasOpenedUI() && IsFullscreenMode();
}

bool UIBase::IsLockScreenOrientation() {
    return !Screens().LockingOrientation.empty();
}

// True means that the request was taken, not that a screen closed: it is returned even if Close
// refuses. CloseAllUI therefore needs its limit on calls.
bool UIBase::CloseUI() {
    bool handled = false;
    OnPreCloseUI.Raise(handled);
    if (handled) return true;
    UIBase* current = CurrentUI();
    if (current) current->Close();
    return current != nullptr;
}

void UIBase::CloseAllUI() {
    for (int calls = 0; calls < MaxCloseCalls && CloseUI();) ++calls;
}

// The list is taken out whole, since a screen opened while these close may add itself to it. Close
// does not remove entries, so some may be repeated or already closed; ForceClose does nothing for
// those.
void UIBase::OnPlayerMoveStart() {
    for (const auto& screen : std::exchange(Screens().CloseWhenPlayerMoves, {})) {
        if (screen) screen->ForceClose();
    }
}

bool UIBase::HideOnFullscreen(const VisibleController& controller) {
    return HasFlag(controller.Flag(), VisibleType::Base) &&
           !HasFlag(controller.Flag(), VisibleType::VisibleOnFullScreen);
}

bool UIBase::HideOnRightSide(const VisibleController& controller) {
    return HasFlag(controller.Flag(), VisibleType::HideOnRightSide);
}

void UIBase::ShowAsCurrent(UIBase& screen) {
    const bool wasFullscreen = IsFullscreenMode();
    if (UIBase* current = CurrentUI()) {
        current->SetVisible(false, StackKey);
        Screens().Stack.emplace_back(current);
    }
    Screens().Current = &screen;
    UIOpened.Raise();
    FollowCurrentScreen(wasFullscreen);
}

// With A beneath B, closing B makes A current, takes it off the stack and lifts the hide that
// ShowAsCurrent put on it under the same key.
void UIBase::DropCurrent() {
    const bool wasFullscreen = IsFullscreenMode();
    UIBase* previous = PreviousUI();
    Screens().Current = previous;
    if (previous) {
        Screens().Stack.pop_back();
        previous->SetVisible(true, StackKey);
    }
    UIClosed.Raise();
    FollowCurrentScreen(wasFullscreen);
}

void UIBase::Init(UIWidget* rootAnchor) {
    // Called for its effect: it adds the controller if the node has none.
    GetVisibleController();
    if (rootAnchor) GetNode()->SetLocalScale(rootAnchor->GetNode()->LocalScale());
    if (auto* panel = dynamic_cast<UIPanel*>(GetRect())) {
        // With an anchor, a clipping that the panel already has is kept, and only None is
        // replaced.
        if (!rootAnchor)
            panel->SetClipping(Clipping::None);
        else if (panel->GetClipping() == Clipping::None)
            panel->SetClipping(Clipping::ConstrainButDontClip);
    }
    UIAnchorPolicy::Instance().SetAnchor(*this, rootAnchor);
    // The flag keeps its value; the call brings the rectangle in line with it, so an openable
    // screen that is closed starts disabled.
    SetOpened(_isOpened);
    if (IsOpenable() && !_isOpened) SetChildrenActive(false);
    UIManager::ScreenResized.Add(this, &UIBase::OnScreenResized);
    // One made after the interface was first fitted would otherwise wait for the next change of size.
    if (UIManager::IsFitted()) OnScreenResized();
}

bool UIBase::Open() {
    // An open screen in the stack comes to the front: with A beneath B, opening A leaves B beneath
    // A. The result is still false, as nothing was newly opened.
    if (_isOpened) {
        if (std::erase(Screens().Stack, this) > 0) {
            SetVisible(true, StackKey);
            ShowAsCurrent(*this);
        }
        return false;
    }
    if (!TryOpen()) return false;
    SetOpened(true);
    DimBackground();
    OnOpenSucceed.Raise();
    // A handler may have closed it again, and a closed screen must never become the current one.
    if (!_isOpened) return false;

    // Worked out before ShowAsCurrent changes what is open. An openable screen that follows
    // another appears at once, without a fade.
    const bool soft = SoftOpen && !(IsOpenable() && HasOpenedUI());
    if (IsOpenable()) ShowAsCurrent(*this);
    if (_closeWhenPlayerMoveStart) Screens().CloseWhenPlayerMoves.emplace_back(this);
    UISound::PlayOpenGroup(_openCloseSound);
    // Set anew at each opening, so that a silenced close does not carry over to the next one.
    PlayCloseSound = true;
    if (PlayerController::HasInstance() && PlayerController::MotionUpdater().IsState("Stand"))
        PlayerController::MotionUpdater().Motion(_avatarMotion);
    FadeIn(soft);
    // Handlers of UIOpened may have closed the screen by now, and a closed screen must not take
    // the lock.
    LockOrientation(_isOpened);
    return true;
}

bool UIBase::Close() {
    if (!_isOpened || !TryClose()) return false;
    SetOpened(false);
    // Only the current screen hands over to the one beneath. One closed inside the stack just
    // leaves it, and loses its hide so that it can be seen when next opened.
    if (CurrentUI() == this)
        DropCurrent();
    else if (std::erase(Screens().Stack, this) > 0)
        SetVisible(true, StackKey);

    if (PlayCloseSound) UISound::PlayCloseGroup(_openCloseSound);
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().RefreshMotion(_avatarMotion);
    LockOrientation(false);
    OnCloseSucceed.Raise();
    return true;
}

// TryClose may refuse, so Close is repeated until it succeeds. Once the limit is reached, the
// screen stays open.
void UIBase::ForceClose() {
    for (int calls = 0; calls < MaxCloseCalls && _isOpened; ++calls) Close();
}

bool UIBase::TryOpen() {
    // The refusal comes before the children are switched on, because Open then returns without
    // undoing anything.
    if (IsOpenable() && !MenuHelper::IsEnabledMenu(*this)) return false;
    SetChildrenActive(true);
    return true;
}

bool UIBase::TryClose() {
    SetChildrenActive(false);
    return true;
}

void UIBase::SetOpened(bool opened) {
    _isOpened = opened;
    // A screen that is not openable keeps its rectangle enabled even while closed.
    if (UIRect* rect = GetRect()) rect->SetEnabled(opened || !IsOpenable());
}

void UIBase::DimBackground() {
    if (!_background) return;
    if (Platform::Instance().UsePCUI() && _background->GetNode()->Layer != LayerHelper::UIOverLayer())
        return _background->SetAlpha(1);
    // The alpha is remembered before the first dimming, so that nights do not add up: 0.8 becomes
    // 0.4 at each night opening, not 0.4 and then 0.2.
    if (!_backgroundAlpha) _backgroundAlpha = _background->GetAlpha();
    _background->SetAlpha(*_backgroundAlpha * (TimeGauge::IsSunUp() ? 1 : NightDimming));
}

void UIBase::FadeIn(bool soft) {
    if (soft) {
        OpenTweener().ResetToBeginning();
        OpenTweener().PlayForward();
        return;
    }
    // A fade still running from an earlier opening would overwrite the full alpha set next.
    if (_openTweener) _openTweener->SetEnabled(false);
    if (UIRect* rect = GetRect()) rect->SetAlpha(1);
}

// Starts out disabled, so that creating the tween does not begin a fade. One already on the node
// is taken over and its values replaced.
TweenAlpha& UIBase::OpenTweener() {
    if (!_openTweener) {
        _openTweener = GetNode()->GetOrAdd<TweenAlpha>();
        _openTweener->From = 0;
        _openTweener->To = 1;
        _openTweener->Duration = FadeSeconds;
        _openTweener->SetEnabled(false);
    }
    return *_openTweener;
}

// Several screens can hold the lock, so the event is raised only when the first takes it or the
// last lets go. Erasing first keeps one entry for each screen.
void UIBase::LockOrientation(bool lock) {
    if (!_lockScreenOrientation) return;
    const bool wasLocked = IsLockScreenOrientation();
    std::erase(Screens().LockingOrientation, this);
    if (lock) Screens().LockingOrientation.emplace_back(this);
    if (IsLockScreenOrientation() != wasLocked) OnScreenOrientationLock.Raise();
}

// FullscreenMobileOnly therefore stays itself only on the PC interface, and CloneFullscreen only
// elsewhere; the other way round, each becomes Fullscreen.
AnchorType UIBase::Anchor() const {
    const AnchorType same =
        Platform::Instance().UsePCUI() ? AnchorType::CloneFullscreen : AnchorType::FullscreenMobileOnly;
    return _anchorType == same ? AnchorType::Fullscreen : _anchorType;
}

bool UIBase::IsPortrait() const {
    if (Platform::Instance().SupportPortrait()) return UIManager::IsPortraitScreen();
    return Anchor() == AnchorType::FullscreenMobileOnly;
}

UIRect* UIBase::GetRect() const {
    return GetNode()->Get<UIRect>();
}

void UIBase::SetScreenBackground(bool isScreen) {
    if (!_background) return;
    // Relative 0 is the left or bottom edge and 1 the right or top, with no offset, so the
    // background covers exactly the display or this node.
    const auto tie = [&](AnchorPoint& anchor, float relative) {
        anchor.Pin.reset();
        if (isScreen)
            anchor.SetScreen(relative, 0);
        else
            anchor.Set(GetNode(), relative, 0);
    };
    tie(_background->LeftAnchor, 0);
    tie(_background->BottomAnchor, 0);
    tie(_background->RightAnchor, 1);
    tie(_background->TopAnchor, 1);
    _background->ResetAndUpdateAnchors();
}

void UIBase::OnScreenResized() {
    UIAnchorPolicy::Instance().SetBackgroundAnchor(*this);
}

// Adds the controller when it is missing, so even IsVisible may change the node.
VisibleController& UIBase::GetVisibleController() const {
    return *GetNode()->GetOrAdd<VisibleController>();
}

bool UIBase::IsVisible() const {
    return GetVisibleController().IsVisible();
}

void UIBase::SetVisible(bool visible, const std::string& key, float duration) {
    GetVisibleController().SetVisible(visible, key, duration);
}

void UIBase::SetChildrenActive(bool activated) {
    for (Node* child : GetNode()->Children()) child->SetActive(activated);
}

void UIBase::SetCurrencyList(std::vector<CurrencyData> currencies) {
    // The old list is kept for the event, which is raised even when both lists are equal.
    const auto previous = std::exchange(_currencyList, std::move(currencies));
    CurrencyChanged.Raise(previous, _currencyList);
}

void UIBase::AddUriMethods(UriMethods& methods) {
    methods.Add("", this, &UIBase::DefaultUri);
}

UriMethods& UIBase::GetUriMethods() {
    // Filled on the first request; InvokeUri and CollectUri then share the same table.
    if (!_uriMethods) {
        _uriMethods = std::make_unique<UriMethods>();
        AddUriMethods(*_uriMethods);
    }
    return *_uriMethods;
}

int UIBase::InvokeUri(std::span<const std::string> tokens, int start) {
    return GetUriMethods().InvokeUri(tokens, start);
}

std::vector<std::string> UIBase::CollectUri() {
    return GetUriMethods().CollectUri();
}

} // namespace Tarvish
