// The manager of a scene's screens: creates and finds them, keeps them fitted to the display, turns Back into closing
// the topmost thing, shows system messages, and is where ui:// links start.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/screens/LinkedPrefabs.h"
#include "ui/screens/curtains/LoadingState.h"

#include <optional>
#include <string>

namespace Tarvish {

class AlarmGroup;
class InventoryGroup;
class JoystickGroup;
class LoadingCurtainGroup;
class MessageBox;
class PopupGroup;
class UIRoot;

class UIManager : public Singleton<UIManager>, public IUriInvokable {
    COMPONENT(UIManager, Singleton)

public:
    static constexpr float DefaultMessageSeconds = 3;

    /// Raised during a change of size, before and after everything is anchored anew.
    static inline Event<> PreScreenResize;
    static inline Event<> ScreenResized;
    /// Raised after every change of the current screen.
    static inline Event<> ClosableUIChanged;
    /// True while the screens are being created.
    static inline bool UIInitializing = false;

    /// The screen of that class; null if the scene has none.
    template <class T>
    static T* FindScript() {
        UIManager* manager = Find();
        return manager ? manager->GetLinkedPrefabs().FindScript<T>() : nullptr;
    }

    /// The screen of that class if it has been made; nothing is made.
    template <class T>
    static T* FindMade() {
        UIManager* manager = Find();
        return manager ? manager->GetLinkedPrefabs().FindMade<T>() : nullptr;
    }

    template <class T>
    static T* Open() {
        T* screen = FindScript<T>();
        if (screen) screen->Open();
        return screen;
    }

    /// The holder of the popups; null in a scene without one.
    /// Outside debug builds, the developer tools' screens are never made.
    static bool MayLoadScreen(std::string_view templateName);

    static PopupGroup* Popup();
    static void ShowLoadingIcon(bool show);
    /// Null in a scene without one.
    static MessageBox* GetMessageBox();
    /// Null in a scene without the screen.
    static AlarmGroup* Alarm();
    /// Asks whether to quit the game and quits on yes; at once in a scene without a message box.
    static void AskToQuit();
    /// Asks a visitor whether to leave the island, and on yes goes home, where the player is told that the visit ended.
    static void AskToLeaveVisit();
    /// The on-screen stick of the touch interface; none on the PC one.
    static JoystickGroup* VirtualStick();
    /// The bag screen; null in a scene without it. Its key toggles it as a menu shortcut does.
    static InventoryGroup* Inventory();

    /// Null if the scene has no such curtain. Include the curtain's header and that of LoadingCurtainGroup.
    template <class T, class Holder = LoadingCurtainGroup>
    static T* ShowLoadingCurtain() {
        Holder* holder = FindScript<Holder>();
        return holder ? holder->template Show<T>() : nullptr;
    }
    /// Calls back once, when the curtain that is up reaches that state; at once when none is up.
    static void OnLoadingCurtainHidden(Callback<> callback, LoadingState state = LoadingState::Closed);

    /// Whether the curtain of the scene's start is still up.
    static bool IsLoadingCurtain();

    /// A message replaces a shown one with the same key.
    static void SystemMsg(const std::string& comment, float duration = DefaultMessageSeconds);
    static void SystemMsg(const std::string& key, const std::string& comment, float duration = DefaultMessageSeconds);

    /// The long side of the interface, in its own units.
    static int UISize();
    static void SetUISize(int size);
    static bool IsPortraitScreen();
    /// Whether the node's screen is laid out upright, which on the PC interface the right-side column is.
    static bool IsPortraitWidget(const Node& node);
    /// As fractions of the screen.
    static Rect SafeArea();
    // In the interface's units.
    static int ScreenWidth();
    static int ScreenHeight();
    static int SafeWidth();
    static int SafeHeight();

    /// These subscribe, and call the handler once at once.
    static void AddOnScreenResized(const Owner* owner, const std::function<void()>& handler);
    static void AddOnPreScreenResize(const Owner* owner, const std::function<void()>& handler);

    /// Marks the fingers that are down, and the mouse, as the interface's or as the world's.
    static void SetCurrentUITouchEvent(bool takenByUI);
    /// A drag handler for a widget that lets drags through to the world.
    static void IgnoreUIDrag() { SetCurrentUITouchEvent(false); }
    /// Moves the player into the middle of what a right-side screen leaves of the view, or back.
    static void FullscreenAnchorTypeChanged(bool rightSideToFullscreen);

    /// The colour's tag, without its alpha.
    static std::string ColorBBCode(Color color);

    /// The root of the scene's interface, with or without a manager.
    static UIRoot* GetUIRoot();
    LinkedPrefabs& GetLinkedPrefabs();
    /// A path below the root. A screen that it leads into is made, if it is yet to be.
    static Node* FindTransform(std::string_view fullPathName);
    /// Whether the scene has a screen of that name, made or yet to be made; nothing is made.
    static bool HasScreen(std::string_view name);
    /// The screen of that name, or a sleeping stand-in with a fresh component of each class on its root when it is yet
    /// to be made; nothing is made.
    static const Node* ProbeScreen(std::string_view name);
    /// Whether the interface has been fitted to the display once.
    static bool IsFitted();
    /// Adds a click handler to the node at that path, or removes those of the owner.
    static void ToggleClickEventHandler(std::string_view fullPathName, const Owner* owner,
                                        const std::function<void()>& handler, bool add);
    static void HideUIRoot(bool hide, float duration = 1);
    static void RefreshAllUIAnchors();
    /// Blurs the game behind the current screen when it asks for that, and never under a cut-scene.
    void OnCurrentScreenChanged();

    int InvokeUri(std::span<const std::string> tokens, int start) override;
    std::vector<std::string> CollectUri() override;

private:
    /// Also one that has yet to wake.
    static UIManager* Find();

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    void CreateScreens();
    /// Brings a screen made after the others up to where they are.
    void CatchUp(Node& screen);
    void ListenToServer();
    void OnLoadingCurtainClosed();

    void OnScreenResize();
    Routine FitToScreen();
    void OnScreenSizeChanged();

    void OnBack();
    void OnCloseRequested();
    /// Ends a visit that is still coming in, and goes home with the reason.
    static void LeaveVisit();
    void OnPreCloseUI(bool& handled);
    void OnFocusOut();
    void ListenToModalKeys();

    std::optional<LinkedPrefabs> _linkedPrefabs;
    RoutineHandle _fitting;
    bool _isInitScreenSize = false;
    bool _isFitted = false;
    bool _isLoadingCurtain = true;
};

} // namespace Tarvish
