// The base of every screen. Screens last as long as their scene, and are opened and closed.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/screens/AnchorType.h"
#include "ui/framework/screens/CurrencyData.h"
#include "ui/framework/skin/UISound.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenAlpha;
class UIRect;
class UIWidget;
class UriMethods;
class VisibleController;

/// Openable screens form a stack, of which only the current one shows; they start with their children inactive.
/// Default screens, such as the parts of the HUD, open and close on their own and start as their template has them.
class UIBase : public Component, public IUriInvokable {
    COMPONENT(UIBase, Component)

public:
    NESTED_ENUM(UIType, Default = 0, Openable = 3);
    using AnchorType = Tarvish::AnchorType;

    /// A screen has become the current one; the current one has gone.
    static inline Event<> UIOpened;
    static inline Event<> UIClosed;
    /// Asked first by every close request. A handler that closes something itself sets the flag.
    static inline Event<bool&> OnPreCloseUI;
    /// IsLockScreenOrientation has changed.
    static inline Event<> OnScreenOrientationLock;
    /// True when full screens follow right-side screens, false the other way round.
    static inline Event<bool> FullscreenAnchorTypeChanged;

    static UIBase* CurrentUI();
    /// The top of the screens under the current one, and how many those are.
    static UIBase* PreviousUI();
    static int OpenedUICount();
    static bool HasOpenedUI() { return CurrentUI() != nullptr; }
    static bool HasOpenedFullscreenUI();
    static bool IsLockScreenOrientation();

    /// One close request, as by the Back key. False if there was nothing to close.
    static bool CloseUI();
    static void CloseAllUI();
    static void OnPlayerMoveStart();

    // What a current screen of either kind hides, and under which key.
    static bool HideOnFullscreen(const VisibleController& controller);
    static bool HideOnRightSide(const VisibleController& controller);
    static std::string GetVisibleKey(bool fullscreen) { return fullscreen ? "Openable" : "OpenableRightSide"; }

    UIBase();
    ~UIBase() override;

    Event<> OnOpenSucceed;
    Event<> OnCloseSucceed;
    /// The old list and the new one.
    Event<const std::vector<CurrencyData>&, const std::vector<CurrencyData>&> CurrencyChanged;
    /// Set while the screen shows an inner page that a back button can leave.
    Observable<bool> HasBack;
    /// Clear it before a close that should be silent; opening sets it again.
    bool PlayCloseSound = true;
    /// The screen fades in.
    bool SoftOpen = false;
    /// The game view is blurred while the screen is current.
    bool GameBlur = false;

    /// Called once by the screen manager. The screen fills the root anchor, if there is one.
    void Init(UIWidget* rootAnchor);

    /// False if it was refused or open already; a stacked screen comes back to the top.
    virtual bool Open();
    virtual bool Close();
    /// Closes a screen that first leaves its inner pages.
    void ForceClose();
    bool IsOpened() const { return _isOpened; }
    bool IsOpenable() const { return _uiType == UIType::Openable; }

    /// What the configured anchor type means on this interface.
    AnchorType Anchor() const;
    bool IsPortrait() const;
    /// Whether the world sounds muffled while this screen is current.
    virtual bool IsSoundOcclusion() const { return Anchor() != AnchorType::FullscreenMobileOnly; }

    UIRect* GetRect() const;
    UIWidget* BackgroundWidget() const { return _background; }
    /// Stretches the background over the display, or else over the screen's own node.
    void SetScreenBackground(bool isScreen);
    TweenAlpha& OpenTweener();

    VisibleController& GetVisibleController() const;
    bool IsVisible() const;
    void SetVisible(bool visible, const std::string& key, float duration = 0);
    void SetChildrenActive(bool activated);

    const std::vector<CurrencyData>& CurrencyList() const { return _currencyList; }
    void SetCurrencyList(std::vector<CurrencyData> currencies);

    int InvokeUri(std::span<const std::string> tokens, int start) override;
    std::vector<std::string> CollectUri() override;

protected:
    /// The veto and the first step of opening and closing: the base switches the children on and off.
    virtual bool TryOpen();
    virtual bool TryClose();
    virtual void OnScreenResized();

    /// Adds the screen's link methods. Add your own before calling the base's.
    virtual void AddUriMethods(UriMethods& methods);
    /// What a link with nothing but the screen's UriKey does.
    virtual void DefaultUri() { Open(); }

    void SetOpened(bool opened);

private:
    static void ShowAsCurrent(UIBase& screen);
    static void DropCurrent();

    void DimBackground();
    void FadeIn(bool soft);
    void LockOrientation(bool lock);
    UriMethods& GetUriMethods();

    UIType _uiType = UIType::Default;
    AnchorType _anchorType = AnchorType::Default;
    UISound::GroupType _openCloseSound = UISound::GroupType::NoSound;
    Ref<UIWidget> _background;
    bool _closeWhenPlayerMoveStart = false;
    bool _lockScreenOrientation = false;
    /// What the player's figure does while the screen is open.
    std::string _avatarMotion;
    std::vector<CurrencyData> _currencyList;

    bool _isOpened = false;
    std::optional<float> _backgroundAlpha;
    Ref<TweenAlpha> _openTweener;
    std::unique_ptr<UriMethods> _uriMethods;
};

} // namespace Tarvish
