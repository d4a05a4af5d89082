/*
 * Runs the life of a popup: showing, fading, timing out, and closing by touch or command. The Show
 * forms settle a position and meet in DoShow, which fills the content, places the popup, enters it
 * in the shared visibleList and makes it visible. OnUpdate then carries out marked changes, the
 * end time and the fade. Hide switches the node off, which resets the settings of that showing,
 * and then reports the end. The order of visibleList decides which popup Close and the modal
 * commands reach first.
 */
#include "ui/framework/popups/TooltipBase.h"

#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TooltipBase, SoundType, Depth, _alwaysShowFade, _fadeinDelayTime, _fadeinTime, _arrow,
                 _defaultArrowOffset, _arrowMargin, Keyed("direction", _defaultDiraction), _useAutoPosition,
                 _hideWhenRetouch, HideWhenTouch, _isModal, HideWhenTouchModalBg, _modalBg, _dismissButton,
                 _leavesOutsidePress);

namespace {

/// Ends CloseAll when hiding one popup keeps showing another.
constexpr int MostCloses = 100;
/// Too faint to be seen, but not to be hit: a modal popup blocks from the moment it is shown.
constexpr float FaintestSolidAlpha = ToolkitMath::Threshold * 1.5f;

/// In the order of showing.
std::vector<Ref<TooltipBase>> visibleList;

// Also sweeps out entries whose popup has been destroyed.
void RemoveFromVisibleList(const TooltipBase* popup) {
    std::erase_if(visibleList, [popup](const Ref<TooltipBase>& entry) { return !entry || entry.Get() == popup; });
}

// The value itself does not matter: initializing it registers the cleanup, once, when the program
// loads.
const bool clearsAtReset = [] {
    GameManager::Reset.Add(Forever(), [] {
        TooltipBase::ModalOpened.Clear();
        TooltipBase::ModalClosed.Clear();
        visibleList.clear();
    });
    return true;
}();

} // namespace

double TooltipBase::GetTime() {
    return Time::Real();
}

TooltipBase* TooltipBase::TopMostModal() {
    for (auto entry = visibleList.rbegin(); entry != visibleList.rend(); ++entry) {
        if (*entry && (*entry)->_isModal) return *entry;
    }
    return nullptr;
}

bool TooltipBase::Close() {
    for (; !visibleList.empty(); visibleList.pop_back()) {
        TooltipBase* last = visibleList.back();
        // Stale entries fall off through the loop's pop_back. A popup that is hidden leaves the
        // list in OnHide, so that path returns without popping.
        if (!last || !last->_isVisible) continue;
        last->Hide();
        return true;
    }
    return false;
}

bool TooltipBase::CloseHints() {
    bool closed = false;
    for (int hidden = 0; hidden < MostCloses && !visibleList.empty(); ++hidden) {
        // Held as a Ref and not as a plain pointer, as hiding may destroy the popup and the
        // comparison below still needs it.
        const Ref<TooltipBase> last = visibleList.back();
        // A visible popup that is no hint ends the sweep, and hints shown before it stay.
        if (last && last->_isVisible && !last->IsHint()) break;
        if (last && last->_isVisible) {
            last->Hide();
            closed = true;
        }
        // Hiding takes it off the list; a stale entry goes here.
        if (!visibleList.empty() && visibleList.back() == last) visibleList.pop_back();
    }
    return closed;
}

void TooltipBase::CloseAll() {
    for (int closed = 0; closed < MostCloses && Close();) ++closed;
}

void TooltipBase::TryConfirmOnModal() {
    if (TooltipBase* popup = TopMostModal()) popup->OnTryConfirmOnModal();
}

void TooltipBase::TryCancelOnModal() {
    if (TooltipBase* popup = TopMostModal()) popup->OnTryCancelOnModal();
}

void TooltipBase::OnTryCancelOnModal() {
    if (HideWhenTouchModalBg) Hide();
}

std::function<void(Node*, bool)> TooltipBase::ToHover(std::function<TooltipBase*(Node*)> onHover) {
    // The shared pointer gives all copies of the function the same memory of what is shown. Being
    // a Ref, it reads as null once the tooltip is destroyed, and leaving then does nothing.
    return [onHover = std::move(onHover), shown = std::make_shared<Ref<TooltipBase>>()](Node* node, bool hovered) {
        if (hovered)
            *shown = onHover(node);
        else if (TooltipBase* tooltip = std::exchange(*shown, nullptr))
            tooltip->Hide();
    };
}

UIWidget& TooltipBase::Widget() const {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return *_widget;
}

void TooltipBase::BeforeAwake() {
    Direction = _defaultDiraction;
    AutoPosition = _useAutoPosition;
    if (_isModal) MakeModalBox();
    if (_dismissButton) _dismissButton->Clicked.Add(this, [this] { Hide(); });
    UIManager::ScreenResized.Add(this, &TooltipBase::OnScreenResize);
}

void TooltipBase::MakeModalBox() {
    _modalBox = Node::Create("ModalBox", GetNode());
    if (_modalBg.Sprite.empty())
        _modalBox->Add<UIWidget>();
    else
        _modalBg.Set(*_modalBox->Add<UISprite>());

    UIWidget& box = *_modalBox->Get<UIWidget>();
    // One below the popup's own widget, so the box lies behind it.
    box.SetDepth(Widget().GetDepth() - 1);
    // The four anchors tie the box to the screen's edges, 0 for left and bottom and 1 for right
    // and top, so it covers the whole screen.
    box.LeftAnchor.SetScreen(0, 0);
    box.BottomAnchor.SetScreen(0, 0);
    box.RightAnchor.SetScreen(1, 0);
    box.TopAnchor.SetScreen(1, 0);
    box.UpdateAnchorsOn = AnchorUpdate::OnUpdate;
    box.ResetAnchors();
    TesselTools::AddWidgetCollider(_modalBox);
}

void TooltipBase::InitializePanelDepth(int depth) {
    for (UIPanel* panel : GetNode()->GetAllInChildren<UIPanel>(Inactive::Include)) {
        // The others follow the panel above them.
        if (panel->HasOwnDepth()) panel->SetDepth(panel->GetDepth() + depth);
    }
}

void TooltipBase::OnEnable() {
    EventCamera::Pressed.Add(this, &TooltipBase::OnTouch);
}

void TooltipBase::OnStart() {
    // A popup that was shown before its start stays up.
    if (!_isVisible) GetNode()->SetActive(false);
}

// Hiding comes through here too, so what was set for one showing does not reach the next.
void TooltipBase::OnDisable() {
    EventCamera::Pressed.Remove(this, &TooltipBase::OnTouch);
    _endTime = 0;
    _isPress = false;
    ResetArgument();
    Widget().SetAlpha(1);
    SetState(VisibleState::Hide);
}

void TooltipBase::ResetArgument() {
    HideIgnoreParent = nullptr;
    Bounds = nullptr;
    Direction = _defaultDiraction;
    AutoPosition = _useAutoPosition;
    SetDragLock(false);
    _parentObject = nullptr;
    Sign = 0;
}

void TooltipBase::Show(float duration) {
    // Without automatic placing the position is zero. Otherwise the selected widget is the anchor,
    // and failing that the place of the last pointer event.
    if (!AutoPosition) return DoShow({}, duration);
    const Node* selected = EventCamera::SelectedObject();
    if (auto* widget = selected ? selected->Get<UIWidget>() : nullptr) return Show(widget, {}, duration);
    DoShow(NodeSpace::FromScreen(*GetNode()->Parent(), EventCamera::LastEventPosition()), duration);
}

void TooltipBase::Show(UIWidget* parent, Vector2 offset, float duration) {
    if (!parent) return;
    Node* selected = EventCamera::SelectedObject();
    // A second click on the opener closes the popup. _parentObject is cleared when the popup goes,
    // so a match means it is still up.
    if (_hideWhenRetouch && _parentObject && _parentObject.Get() == selected) return Hide();
    // The press on the opener has closed the popup already: the click that ends it must not open it again.
    if (const Ref<Node> retouched = std::exchange(_retouchedOpener, nullptr)) {
        // The exchange above has used up the mark, so it can hold back one show at most.
        EventCamera::Pressed.Remove(this, &TooltipBase::ForgetRetouch);
        if (retouched.Get() == selected) return;
    }
    _parentObject = selected;
    // True when the selected object and the widget are the same or one lies within the other.
    // DoShow turns it into _isPlayersOwn, which lets the closing press be taken.
    _shownAtOpener = selected && (parent->GetNode()->IsUnder(selected) || selected->IsUnder(parent->GetNode()));
    DoShow(AttachPoint(*parent, offset), duration);
}

void TooltipBase::Show(Node* target, Vector2 offset, float duration) {
    if (!target) return;
    if (auto* widget = target->Get<UIWidget>()) return Show(widget, offset, duration);
    ShowAt(target, offset, duration);
}

void TooltipBase::ShowAt(const Node* parent, Vector2 offset, float duration) {
    // Without a parent the offset itself is the position.
    DoShow(parent ? Vector2(UIUtility::ToRootPosition(*parent, {offset, 0})) : offset, duration);
}

void TooltipBase::DoShow(Vector2 position, float duration) {
    // Taken before the check below, so that a refused show does not leave the flag for the next
    // one.
    const bool atOpener = std::exchange(_shownAtOpener, false);
    if (!IsShowable()) return;
    _isPlayersOwn = atOpener;
    // Lets ReportAndHide notice that a new showing has begun.
    ++_showCount;
    TargetPos = position;
    // Content and layout come before the position, so that the placing works on what will be seen.
    Refresh();
    if (AutoPosition) UpdatePosition();
    OnShow();
    SetVisible(duration);
    OnVisible();
}

void TooltipBase::OnShow() {
    // Removed and added again, so a popup shown once more moves to the end and counts as the
    // latest.
    RemoveFromVisibleList(this);
    visibleList.emplace_back(this);
    if (_isModal) ModalOpened.Raise(*this);
    if (!MuteOpenCloseSound && !EventCamera::HoveredObject()) UISound::PlayOpenGroup(SoundType);
}

void TooltipBase::SetVisible(float duration) {
    // A popup hidden earlier in this same frame, as Tooltip<T>() does just before a Show, comes
    // back without a new fade unless _alwaysShowFade is set.
    const bool fades = _alwaysShowFade || (!_isVisible && _hideFrame != Time::FrameCount());
    // A show over a running showing ends that one first: its callbacks are raised although the
    // node stays active.
    if (_isVisible) {
        ResetArgument();
        RaiseFinished(std::exchange(_finishedOnce, {}));
    }
    if (fades) {
        _startTime = GetTime();
        Widget().SetAlpha(_isModal ? FaintestSolidAlpha : 0);
    }
    _isVisible = true;
    // Zero stands for no end, so a duration of zero or less keeps the popup up until something
    // hides it.
    _endTime = duration > 0 ? GetTime() + duration : 0;
    GetNode()->SetActive(true);
}

void TooltipBase::Hide() {
    // A hide called again from within the callbacks finds the flag cleared and does nothing, so
    // the end is reported once.
    if (!std::exchange(_isVisible, false)) return;
    GetNode()->SetActive(false);
    _hideFrame = Time::FrameCount();
    // Callbacks added from here on belong to a showing that the hide itself brings about.
    const auto once = std::exchange(_finishedOnce, {});
    OnHide();
    RaiseFinished(once);
}

void TooltipBase::Hide(float delay) {
    if (delay <= 0) return Hide();
    // Only sets the end time; OnUpdate does the hiding.
    _endTime = GetTime() + delay;
}

void TooltipBase::OnHide() {
    // Off the list before ModalClosed is raised, so a listener that asks for the topmost modal
    // gets the one below.
    RemoveFromVisibleList(this);
    if (_isModal) ModalClosed.Raise(*this);
    if (!MuteOpenCloseSound && !EventCamera::HoveredObject()) UISound::PlayCloseGroup(SoundType);
}

void TooltipBase::RaiseFinished(const std::vector<Callback<>>& once) {
    OnFinished.Raise();
    for (const Callback<>& callback : once) callback();
}

void TooltipBase::ReportAndHide(const std::function<void()>& report) {
    const int showing = _showCount;
    report();
    // If the report shows this popup again, the count goes from 3 to 4, say, and the new showing
    // is left alone.
    if (_showCount == showing) Hide();
}

void TooltipBase::MarkAsChanged(ChangedType type) {
    // The last mark before the update wins. A hidden popup needs none, since showing refreshes it.
    if (_isVisible) _markAsChanged = type;
}

void TooltipBase::Refresh() {
    FillData();
    UpdateButtonShortcut();
    UpdateLayout();
}

void TooltipBase::RefreshLayoutAndPosition() {
    UpdateLayout();
    UpdatePosition();
}

void TooltipBase::UpdateButtonShortcut() {
    const auto mark = [](ShortcutButton target, InputCommand command) {
        // Sets None when no shortcut is to be shown, which clears a command left by an earlier
        // refresh.
        if (target.Button) target.Button->SetShortcutCommand(target.ShowShortcut ? command : InputCommand::None);
    };
    mark(GetConfirmButton(), InputCommand::ConfirmModalPopup);
    mark(GetCancelButton(), InputCommand::CancelModalPopup);
}

void TooltipBase::OnUpdate() {
    if (!_isVisible) return;
    // The mark is taken before it is acted on, so one set during the refresh is kept for the next
    // update.
    switch (std::exchange(_markAsChanged, ChangedType::None)) {
    case ChangedType::Refresh: Refresh(); break;
    case ChangedType::RefreshLayout: RefreshLayout(); break;
    case ChangedType::RefreshLayoutAndPosition: RefreshLayoutAndPosition(); break;
    case ChangedType::None: break;
    }
    if (_endTime > 0 && _endTime < GetTime()) return Hide();
    UpdateFade();
    OnVisibleUpdate();
}

void TooltipBase::UpdateFade() {
    const auto faded = static_cast<float>(GetTime() - _startTime) - _fadeinDelayTime;
    // With a delay of 0.5 and a fade of 1 second, 0.75 seconds after the start give 0.25. A fade
    // time of zero goes straight to 1 and never divides.
    const float alpha = faded < 0 ? 0 : faded < _fadeinTime ? faded / _fadeinTime : 1;
    Widget().SetAlpha(_isModal ? std::max(alpha, FaintestSolidAlpha) : alpha);
    SetState(faded < 0 ? VisibleState::Wait : faded < _fadeinTime ? VisibleState::FadeIn : VisibleState::Show);
}

void TooltipBase::SetState(VisibleState state) {
    // The new state is already in place when OnChangeState runs, and setting the same state again
    // raises nothing.
    if (std::exchange(_state, state) != state) OnChangeState();
}

void TooltipBase::OnTouch(Node* touched, bool pressed) {
    if (!pressed || !_isVisible) return;
    // The press that puts away a popup the player opened is spent on that: what lies under the pointer does not act on
    // it as well. A notice or hint that the game put up by itself goes away without taking the press from the world.
    if (_isModal) {
        if (touched == _modalBox.Get() && HideWhenTouchModalBg) {
            EventCamera::TakePress();
            return Hide();
        }
        // A modal under another modal ignores presses, which belong to the upper one.
        if (!IsTopMostModal()) return;
    }
    const bool inside = TesselTools::IsChild(GetNode(), touched) || TesselTools::IsChild(HideIgnoreParent, touched);
    if (!HideWhenTouch || inside) return;
    const bool onOpener = _hideWhenRetouch && _parentObject && TesselTools::IsChild(_parentObject, touched);
    // Copied before Hide, because switching the node off runs ResetArgument, which clears
    // _parentObject.
    const Ref<Node> opener = onOpener ? _parentObject : nullptr;
    if (_isPlayersOwn && !_leavesOutsidePress) EventCamera::TakePress();
    Hide();
    if (!opener) return;
    // Until the next press, a show for the same opener is that press's click.
    _retouchedOpener = opener;
    EventCamera::Pressed.Add(this, &TooltipBase::ForgetRetouch);
}

void TooltipBase::ForgetRetouch(Node*, bool pressed) {
    // The release of the press that closed the popup comes by here too and must not clear the
    // mark, which its click has yet to meet.
    if (!pressed) return;
    _retouchedOpener = nullptr;
    EventCamera::Pressed.Remove(this, &TooltipBase::ForgetRetouch);
}

void TooltipBase::OnPress(bool pressed) {
    // A click is a release that follows a press with no drag between them, as OnDrag clears the
    // flag.
    if (std::exchange(_isPress, pressed) && !pressed) OnClickWidget();
}

void TooltipBase::OnDrag(Vector2 delta) {
    _isPress = false;
    if (DragLock()) return;
    // A delta of 30 at a density of 1.5 moves the popup by 20 units.
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3(delta / UIRoot::PixelDensity(), 0));
    OnMoveWidget();
}

} // namespace Tarvish
