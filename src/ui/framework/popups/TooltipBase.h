// The base of every popup and tooltip: the steps of showing, the fade, the modal rules, and placing beside a target.
// Each popup exists once, in the PopupGroup, and is only shown and hidden.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tarvish {

class Selectable;
class SelectableButton;
class UISprite;
class UIWidget;

/// Drawing follows the template's depth class. Input follows the order of showing: the last shown is the topmost.
class TooltipBase : public Component, public virtual PointerHandler {
    COMPONENT(TooltipBase, Component)

public:
    NESTED_ENUM(DepthEnum, Default, Over1, Over2, Over3, Floor, OverUI);
    /// Beside the target, or above or below it.
    NESTED_ENUM(TooltipDirection, Horizontal, Vertical);
    NESTED_ENUM(VisibleState, Wait, FadeIn, Show, Hide);
    /// How a screen opens its tooltip.
    NESTED_ENUM(TriggerType, Click, Hover);
    NESTED_ENUM(ChangedType, None, Refresh, RefreshLayout, RefreshLayoutAndPosition);

    static inline Event<TooltipBase&> ModalOpened;
    static inline Event<TooltipBase&> ModalClosed;

    static bool HasModal() { return TopMostModal() != nullptr; }
    /// Hides the popup shown last. False if none is visible.
    static bool Close();
    /// Hides the hints shown after the last popup that is not one: what came up unasked and holds nothing behind it,
    /// such as a tooltip under the pointer. False if none was visible.
    static bool CloseHints();
    static void CloseAll();
    // The confirm and cancel keys, which go to the modal popup shown last.
    static void TryConfirmOnModal();
    static void TryCancelOnModal();
    /// A handler for PointerEvents::Hovered: `onHover` shows a tooltip and returns it, and leaving hides that again.
    static std::function<void(Node*, bool)> ToHover(std::function<TooltipBase*(Node*)> onHover);
    /// The side on which a popup opens, which is towards the middle of the screen.
    static int CalcSign(Vector2 position, TooltipDirection direction);
    /// The clock of fades and durations, which runs during pauses too.
    static double GetTime();

    /// Raised when a showing ends: by a hide, or by the next show.
    Event<> OnFinished;
    /// Called at the end of every show.
    Callback<> OnVisible;
    UISound::GroupType SoundType = UISound::GroupType::PopUp;
    bool MuteOpenCloseSound = false;
    DepthEnum Depth = DepthEnum::Default;
    /// A press outside the popup hides it.
    bool HideWhenTouch = true;
    /// A press on the modal background hides it, and so does the cancel key.
    bool HideWhenTouchModalBg = true;
    /// What the popup points at, in the space of the interface's root.
    Vector2 TargetPos{};

    // These, and the drag lock, hold for one showing.
    /// Presses at or below this node do not hide the popup.
    Ref<Node> HideIgnoreParent;
    /// The popup stays within this widget, so that it covers nothing beside it, such as a screen's buttons.
    Ref<UIWidget> Bounds;
    /// -1 opens left of or below the target, 1 right of or above it; 0 leaves it to CalcSign.
    int Sign = 0;
    TooltipDirection Direction = TooltipDirection::Horizontal;
    /// Whether showing places the popup at its target.
    bool AutoPosition = true;
    virtual bool DragLock() const { return _dragLock; }
    virtual void SetDragLock(bool locked) { _dragLock = locked; }
    void ResetArgument();

    // A duration is in real seconds; with 0 the popup stays until it is hidden.
    /// At the widget that was pressed last, or else at the pointer.
    void Show(float duration = 0);
    /// At an edge of the widget. The offset is mirrored on the left and lower sides.
    void Show(UIWidget* parent, Vector2 offset, float duration = 0);
    /// At the node's widget, or else at that point of its space. Nothing without a node.
    void Show(Node* target, Vector2 offset, float duration = 0);
    /// At a point of the root's space.
    void Show(Vector2 position, float duration = 0) { DoShow(position, duration); }
    /// At a point of the node's space, whatever it carries.
    void ShowAt(const Node* parent, Vector2 offset, float duration = 0);
    virtual void Hide();
    void Hide(float delay);
    /// Calls back when the next showing ends, and only then.
    void AddOnFinished(Callback<> callback) { _finishedOnce.push_back(std::move(callback)); }

    bool IsVisible() const { return _isVisible; }
    VisibleState State() const { return _state; }
    bool IsModal() const { return _isModal; }
    /// Neither opened by the player's press nor holding the screen behind it.
    bool IsHint() const { return !_isModal && !_isPlayersOwn; }
    bool IsTopMostModal() const { return TopMostModal() == this; }
    UIWidget& Widget() const;
    /// Covers the screen behind a modal popup.
    Node* ModalBox() const { return _modalBox; }

    /// Has a visible popup refresh itself in the next frame. The last request counts.
    void MarkAsChanged(ChangedType type = ChangedType::Refresh);
    void Refresh();
    void RefreshLayout() { UpdateLayout(); }
    void RefreshLayoutAndPosition();
    /// Lifts the popup's own panels by that much.
    void InitializePanelDepth(int depth);

    /// Puts `pivot` of the popup on `targetPivot` of the widget. Only with an offset is the arrow placed too.
    void SetPosition(const UIWidget& target, Vector2 targetPivot, Vector2 pivot,
                     std::optional<Vector2> arrowOffset = {});
    void IntoSafeArea(int padding);
    void IntoScreen(int padding);
    /// On an axis along which it sticks out on both sides, the popup is centred on the screen.
    void IntoRect(const Rect& rect);
    /// Into `Bounds`, when it is set.
    void IntoBounds();
    void UpdateArrowPosition(Vector2 targetPos);
    void HideArrow();

    // Items that cover the popup's body forward these.
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

protected:
    struct ShortcutButton {
        SelectableButton* Button = nullptr;
        bool ShowShortcut = true;
    };

    static constexpr int ScreenPadding = 10;

    // The steps of showing, in their order. From the hidden state they run while the node is still inactive.
    virtual bool IsShowable() const { return true; }
    /// Copies the stored arguments into the widgets.
    virtual void FillData() {}
    virtual ShortcutButton GetConfirmButton() const { return {}; }
    virtual ShortcutButton GetCancelButton() const { return {}; }
    virtual void UpdateLayout() {}
    virtual void UpdatePosition();

    // An override of one of these calls the base's first.
    virtual void OnShow();
    virtual void OnHide();
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Once a frame while the popup is visible.
    virtual void OnVisibleUpdate() {}
    virtual void OnChangeState() {}
    virtual void OnScreenResize() { Hide(); }
    virtual void OnMoveWidget() { HideArrow(); }
    /// A press on the body that ended without a drag.
    virtual void OnClickWidget() {}
    virtual void OnTryConfirmOnModal() {}
    virtual void OnTryCancelOnModal();

    void UpdateButtonShortcut();
    /// Tells the caller its result, then hides; but not if the caller has meanwhile shown the popup for something new.
    void ReportAndHide(const std::function<void()>& report);

private:
    static TooltipBase* TopMostModal();

    void BeforeAwake() final;
    void OnUpdate() final;

    void MakeModalBox();
    void DoShow(Vector2 position, float duration);
    void SetVisible(float duration);
    void SetState(VisibleState state);
    void UpdateFade();
    void RaiseFinished(const std::vector<Callback<>>& once);
    void OnTouch(Node* touched, bool pressed);
    void ForgetRetouch(Node* touched, bool pressed);
    /// Where a popup attaches to the widget on the side that Sign and Direction name, in the root's space.
    Vector2 AttachPoint(const UIWidget& parent, Vector2 offset);

    /// Otherwise a popup that is hidden and shown within one frame does not fade in again.
    bool _alwaysShowFade = true;
    float _fadeinDelayTime = 0.1f;
    float _fadeinTime = 0.3f;
    /// It points along its own x axis.
    Ref<UISprite> _arrow;
    /// How far from the popup's top or left edge the target lies; 0 centres the popup on it.
    float _defaultArrowOffset = 0;
    /// How far the arrow may overlap its target before it is hidden.
    float _arrowMargin = 0;
    TooltipDirection _defaultDiraction = TooltipDirection::Horizontal;
    bool _useAutoPosition = true;
    /// Showing it again for the widget that opened it hides it.
    bool _hideWhenRetouch = true;
    bool _isModal = true;
    SpriteData _modalBg;
    /// A button of the frame that hides the popup.
    Ref<Selectable> _dismissButton;

    mutable Ref<UIWidget> _widget;
    Ref<Node> _modalBox;
    /// The node whose press opened the popup.
    Ref<Node> _parentObject;
    /// The opener whose press has just closed the popup, until the next press.
    Ref<Node> _retouchedOpener;
    /// This show stands at the widget that the player pressed last, or inside it.
    bool _shownAtOpener = false;
    /// The player opened what shows, so the press that puts it away is spent on that.
    bool _isPlayersOwn = false;
    /// A press outside that puts the popup away still reaches what lies under it, though the player opened it: a
    /// panel kept open while playing on, as the emotion selector, should not cost the player a click on the world.
    bool _leavesOutsidePress = false;
    std::vector<Callback<>> _finishedOnce;
    VisibleState _state = VisibleState::Wait;
    ChangedType _markAsChanged = ChangedType::None;
    double _startTime = 0;
    /// 0 is never.
    double _endTime = 0;
    int _hideFrame = -1;
    int _showCount = 0;
    bool _isVisible = false;
    bool _isPress = false;
    bool _dragLock = false;
};

} // namespace Tarvish
