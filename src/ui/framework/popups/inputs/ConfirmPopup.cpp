#include "ui/framework/popups/inputs/ConfirmPopup.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ConfirmPopup, TextLabel, ButtonBase);
DEFINE_COMPONENT(ConfirmPopup_PC, _topBottomMargin, _midMargin, _leftRightMargin, _buttonMargin, _positionRatio);

namespace {

constexpr Vector2 Rightwards{1, 0};
/// Between the popup and a gauge, or the screen's edge.
constexpr float GaugeClearance = 8;

/// What is drawn of a node and what it holds, in that space.
Box2 DrawnBox(const Node& node, const Node* space) {
    Box2 drawn{};
    bool first = true;
    for (const UIRect* rect : node.GetAllInChildren<UIRect>()) {
        const Box2 box = rect->BoxIn(space);
        drawn = first ? box : drawn.Joined(box);
        first = false;
    }
    return drawn;
}

} // namespace

void ConfirmPopup::OnAwake() {
    if (ModalBox()) PointerEvents::Get(ModalBox())->Dragged.Add(this, &UIManager::IgnoreUIDrag);
    Buttons.BaseObject = ButtonBase.Get();
    Buttons.UseBase = true;
    Buttons.Init({this, [this](SelectableButton* button) {
                      button->Clicked.Add(this, [this, button] { OnClickButton(button); });
                  }});
}

ConfirmPopup* ConfirmPopup::Next() {
    PopupGroup* holder = UIManager::Popup();
    return holder ? holder->FindTooltip<ConfirmPopup>() : nullptr;
}

ConfirmPopup& ConfirmPopup::AddButton(ButtonDescription button, Callback<> action) {
    if (!button.Text.empty()) _next.Choices.push_back({std::move(button), std::move(action)});
    return *this;
}

ConfirmPopup& ConfirmPopup::OnCancel(Callback<> action) {
    _next.OnCancel = std::move(action);
    return *this;
}

bool ConfirmPopup::Show(const std::string& comment, float duration) {
    // Until its first frame a showing has no state yet, but it is on screen all the same: replacing it would lose its
    // cancel.
    if (IsVisible() || State() == VisibleState::FadeIn || State() == VisibleState::Show) {
        const Callback<> refused = std::exchange(_next, {}).OnCancel;
        refused();
        return false;
    }
    _shown = std::exchange(_next, {});
    TextLabel->SetText(comment);
    TooltipBase::Show(duration);
    return true;
}

void ConfirmPopup::ShowInTurn(const std::string& comment, float duration) {
    Waiting prompt{std::exchange(_next, {}), comment, duration};
    const bool behind = prompt.IsQuestion() ? std::ranges::any_of(_waiting, &Waiting::IsQuestion) : !_waiting.empty();
    if (AsksOnScreen() || behind) return Wait(std::move(prompt));
    // A notice, or a question whose answer is being acted on, gives way.
    MuteOpenCloseSound = true;
    Hide();
    MuteOpenCloseSound = false;
    ShowPrompt(std::move(prompt));
}

void ConfirmPopup::Wait(Waiting prompt) {
    const auto isNotice = [](const Waiting& waiting) { return !waiting.IsQuestion(); };
    // Questions wait in their order, each to be answered; of notices only the latest still says something.
    if (isNotice(prompt)) {
        std::erase_if(_waiting, isNotice);
        _waiting.push_back(std::move(prompt));
    } else {
        _waiting.insert(std::ranges::find_if(_waiting, isNotice), std::move(prompt));
    }
}

bool ConfirmPopup::AsksOnScreen() const {
    return IsVisible() && _shown.OnCancel && !_isConfirm;
}

bool ConfirmPopup::HoldsQuestion() const {
    return AsksOnScreen() || std::ranges::any_of(_waiting, &Waiting::IsQuestion);
}

void ConfirmPopup::ShowPrompt(Waiting prompt) {
    _next = std::move(prompt.Asked);
    Show(prompt.Comment, prompt.Duration);
}

Routine ConfirmPopup::ShowWaitingSoon() {
    co_await NextFrame();
    if (_waiting.empty() || IsVisible()) co_return;
    Waiting first = std::move(_waiting.front());
    _waiting.pop_front();
    ShowPrompt(std::move(first));
}

void ConfirmPopup::Clear() {
    _next = {};
}

void ConfirmPopup::FillData() {
    Buttons.BeginLoad();
    for (const Choice& choice : _shown.Choices) {
        SelectableButton* button = Buttons.GetNext();
        button->SetStyle(choice.Button.Style);
        button->SetText(choice.Button.Text);
    }
    Buttons.EndLoad();
}

void ConfirmPopup::OnShow() {
    TooltipBase::OnShow();
    _isConfirm = false;
}

void ConfirmPopup::OnHide() {
    TooltipBase::OnHide();
    // Taken first, since the cancel action may ask something else with this very popup.
    const Callback<> onCancel = std::exchange(_shown, {}).OnCancel;
    if (!_isConfirm) onCancel();
    // Held by the popup's own lifetime, since its node is inactive until then.
    if (!_waiting.empty() && !_showingWaiting.IsRunning()) _showingWaiting = Routines::Start(this, ShowWaitingSoon());
}

void ConfirmPopup::OnClickButton(const SelectableButton* button) {
    const int index = Buttons.IndexOf(button);
    if (index < 0 || index >= std::ssize(_shown.Choices)) return;
    _isConfirm = true;
    ReportAndHide(Callback(_shown.Choices[static_cast<std::size_t>(index)].Action));
}

void ConfirmPopup::KeepClearOfTheGauges() {
    // The question is often about the action whose gauge hangs over the player, as too little energy to go on with a
    // craft: it must not hide the gauge's progress and name.
    const auto* gauges = UIManager::FindScript<ProgressGaugeGroup>();
    const UIRoot* root = UIManager::GetUIRoot();
    const UIRect* screen = root ? root->GetNode()->Get<UIRect>() : nullptr;
    if (!gauges || !screen) return;
    const Node* space = GetNode()->Parent();
    const float top = screen->BoxIn(space).Max.y - GaugeClearance;
    for (const Node* gauge : gauges->Shown()) {
        // The frame overhangs the popup's edges.
        const Box2 own = DrawnBox(*GetNode(), space);
        const Box2 box = DrawnBox(*gauge, space);
        const Vector2 margin(GaugeClearance);
        if (box.Size() == Vector2() || !Box2{own.Min - margin, own.Max + margin}.Overlaps(box)) continue;
        const float over = box.Max.y + GaugeClearance - own.Min.y;
        const float under = box.Min.y - GaugeClearance - own.Max.y;
        const float shift = own.Max.y + over <= top ? over : under;
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3(0, shift, 0));
    }
}

Vector2 ConfirmPopup::PointOfBaseArea(Vector2 fractions) const {
    const UIWidget* area = UIRootAnchor::GetRootAnchor(AnchorType::Base);
    return area ? area->BoxIn(GetNode()->Parent()).At(fractions) : Vector2();
}

void ConfirmPopup::UpdateLayout() {
    constexpr Vector2 TextCorner{30, -32};
    constexpr float GapUnderText = 26;
    constexpr float ButtonGap = 5;
    constexpr Vector2 LeftMiddle{0, 0.5f};
    constexpr float UprightClearance = 110;

    UIUtility::SetPosition(*TextLabel, TextCorner, {0, 1});
    const float buttonsTop = TextCorner.y - TextLabel->GetHeight() - GapUnderText;
    const float buttonHeight = ButtonBase->Widget()->GetHeight();
    UIUtility::WidgetsReposition(Buttons, Rightwards, Vector2(TextCorner.x, buttonsTop - buttonHeight / 2), ButtonGap);
    Widget().SetHeight(static_cast<int>(buttonHeight - buttonsTop));
    UIUtility::UpdateAnchors(GetNode());
    // Upright the prompt is wider than half the screen: at the side's middle it would lie over the player's character,
    // which the camera keeps there, and over whatever the prompt is about. It stands above the character instead.
    if (UIManager::IsPortraitScreen())
        UIUtility::SetPosition(Widget(), PointOfBaseArea(LeftMiddle) + Vector2(0, UprightClearance), {0, 0});
    else
        UIUtility::SetPosition(Widget(), PointOfBaseArea(LeftMiddle), LeftMiddle);
    KeepClearOfTheGauges();
}

void ConfirmPopup_PC::UpdateLayout() {
    constexpr Vector2 TopMiddle{0.5f, 1};

    UIUtility::SetPosition(*TextLabel, Vector2(0, -_topBottomMargin), TopMiddle);
    const int textDepth = _topBottomMargin + TextLabel->Height() + _midMargin;
    const int buttonHeight = ButtonBase->Widget()->Height();
    const float rowWidth = UIUtility::WidgetsReposition(Buttons, Rightwards, Vector2(0, -textDepth - buttonHeight / 2),
                                                        static_cast<float>(_buttonMargin), 0.5f);
    const int contentWidth = std::max(static_cast<int>(rowWidth), TextLabel->Width());
    Widget().SetDimensions(contentWidth + 2 * _leftRightMargin, textDepth + buttonHeight + _topBottomMargin);
    UIUtility::UpdateAnchors(GetNode());
    UIUtility::SetPosition(Widget(), PointOfBaseArea(_positionRatio), TopMiddle);
    KeepClearOfTheGauges();
}

} // namespace Tarvish
