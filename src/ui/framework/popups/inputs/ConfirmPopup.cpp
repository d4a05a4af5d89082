#include "ui/framework/popups/inputs/ConfirmPopup.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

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

ConfirmPopup& ConfirmPopup::AddButton(ButtonDescription button, Callback<> action) {
    if (!button.Text.empty()) _choices.push_back({std::move(button), std::move(action)});
    return *this;
}

ConfirmPopup& ConfirmPopup::OnCancel(Callback<> action) {
    _onCancel = std::move(action);
    return *this;
}

bool ConfirmPopup::Show(const std::string& comment, float duration) {
    if (State() == VisibleState::FadeIn || State() == VisibleState::Show) {
        _onCancel();
        return false;
    }
    TextLabel->SetText(comment);
    TooltipBase::Show(duration);
    return true;
}

void ConfirmPopup::Clear() {
    _choices.clear();
    _onCancel = {};
}

void ConfirmPopup::FillData() {
    Buttons.BeginLoad();
    for (const Choice& choice : _choices) {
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
    // Cleared first, since the cancel action may ask something else with this very popup.
    const Callback<> onCancel = _onCancel;
    Clear();
    if (!_isConfirm) onCancel();
}

void ConfirmPopup::OnClickButton(const SelectableButton* button) {
    const int index = Buttons.IndexOf(button);
    if (index < 0 || index >= std::ssize(_choices)) return;
    _isConfirm = true;
    ReportAndHide(Callback(_choices[index].Action));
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
