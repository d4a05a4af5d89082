/*
 * Adapts the shared dialogue to keyboard and mouse: Space and clicks on the bottom box both end in
 * OnPressDialogue, and the speaker's name is written into the message itself. OnUpdate copies
 * whether DialogueContext is active into the static IsShow, which the claim on the keyboard's
 * GuideUI layer reads. SetDialogue fills the label before handing on to the base.
 */
#include "ui/screens/dialogue/DialogueGroup_PC.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/screens/dialogue/ChoiceButton.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DialogueGroup_PC, _backPlate, _bottomBackground, _spaceBar);

namespace {
constexpr int ChoiceGap = 14;
/// A quiz's question stands in the panel above its answers, where it reads on the panel's dark rather than on the
/// world, which at the shore is light sand.
constexpr float SystemLabelWithChoices = 50;
} // namespace

void DialogueGroup_PC::OnAwake() {
    DialogueGroupBase::OnAwake();
    IsShow = false;
    _backPlate->SetActive(false);
}

// IsShow is static and outlives the screen, so it is cleared here; left true, it would keep
// claiming the GuideUI layer.
void DialogueGroup_PC::OnDisable() {
    DialogueGroupBase::OnDisable();
    IsShow = false;
}

void DialogueGroup_PC::OnStart() {
    DialogueGroupBase::OnStart();
    _spaceBar->SetText(
        Concat("<shortcut_box>", EnumName(InputCommand::GuideUISpaceKeyUp), "</shortcut_box>  ", L10N::T::_("다음")));
    InputSystem& input = *InputSystem::Instance();
    input.Keyboard->ClaimLayer(InputLayer::GuideUI, {this, [] { return IsShow; }});
    input.On(InputCommand::GuideUISpaceKeyDown, this, [this] {
        if (IsKeyHintShown()) OnPressDialogue(true);
    });
    PointerEvents::Get(_bottomBackground.Get())->Pressed.Add(this, [this](Node*, bool pressed) {
        EventCamera::TakePress();
        if (!pressed || IsKeyHintShown()) OnPressDialogue(pressed);
    });
    // The press is sent again before the release, so the pair is complete even if the hint was
    // hidden when the key went down and that press was dropped.
    input.On(InputCommand::GuideUISpaceKeyUp, this, [this] {
        if (!IsKeyHintShown()) return;
        OnPressDialogue(true);
        OnPressDialogue(false);
    });
}

bool DialogueGroup_PC::IsKeyHintShown() const {
    return _spaceBar->GetNode()->IsActive();
}

void DialogueGroup_PC::OnUpdate() {
    DialogueGroupBase::OnUpdate();
    IsShow = DialogueContext->IsActive();
}

void DialogueGroup_PC::OnScreenResized() {
    DialogueGroupBase::OnScreenResized();
    MainWidget->ResetAnchors();
}

void DialogueGroup_PC::OnRefresh() {
    if (const Context* line = Current()) _bottomBackground->SetActive(line->Type != ContextType::System);
}

// An empty name falls back to K, while a single space or a system line leaves the message bare:
// "Hi" without a name reads "K : Hi", with the name " " just "Hi".
void DialogueGroup_PC::SetDialogue(const Context& context) {
    std::string speaker;
    if (context.Type != ContextType::System) speaker = context.Name.Text.empty() ? L10N::T::_("K") : context.Name.Text;
    const bool anonymous = speaker.empty() || speaker == " ";
    DialogueLabel->SetText(anonymous ? context.Message.Text : L10N::T::_("{0} : {1}", speaker, context.Message.Text));
    DialogueGroupBase::SetDialogue(context);
}

// The base runs first because the loop below indexes count buttons of Choices, which must exist by
// then.
void DialogueGroup_PC::SetChoiceCount(int count) {
    DialogueGroupBase::SetChoiceCount(count);
    const auto buttons = Choices();
    // Over the answers, which stand right of the portrait's middle.
    const Node* answers = !buttons.empty() ? buttons.front()->GetNode()->Parent() : nullptr;
    const float answersAt = answers ? answers->LocalPosition().x : 0;
    Vector3 labelAt = SystemLabel->GetNode()->LocalPosition();
    labelAt.x = count > 0 ? answersAt : 0;
    labelAt.y = count > 0 ? SystemLabelWithChoices : 0;
    SystemLabel->GetNode()->SetLocalPosition(labelAt);
    if (count < 1) return;
    const int width = buttons.front()->GetNode()->Get<UIWidget>()->Width();
    // Spreads the row evenly about the parent's origin: three buttons 200 wide step by 214, so
    // they stand at -214, 0 and 214.
    const int first = -((count - 1) * (width + ChoiceGap) / 2);
    for (int index = 0; index < count; ++index)
        buttons[index]->GetNode()->SetLocalPosition({first + index * (width + ChoiceGap), 0, 0});
}

void DialogueGroup_PC::BlurOn() {
    _backPlate->SetActive(true);
}

void DialogueGroup_PC::BlurOff() {
    _backPlate->SetActive(false);
}

} // namespace Tarvish
