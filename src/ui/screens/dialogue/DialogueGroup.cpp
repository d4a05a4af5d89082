#include "ui/screens/dialogue/DialogueGroup.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/dialogue/ChoiceButton.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/player/PlayerHudGroup.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/masking/BlurMaskingGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DialogueGroup, _textBackground, _shade, _nameLabel, _touchHand);

namespace {
constexpr std::string_view BlurKey = "GuideBlur";
constexpr std::string_view TalkKey = "Talk";
constexpr int PortraitBand = 300;
/// The row's anchor stands it beside the portrait; the answers share the width from there to the screen's right edge,
/// with as much room at either end as between them.
constexpr int LandscapeBand = 1080;
} // namespace

void DialogueGroup::OnStart() {
    DialogueGroupBase::OnStart();
    // A press on the talk is spent on it, the one that ends the last line too: the band is gone by its release.
    PointerEvents::Get(_textBackground->GetNode())->Pressed.Add(this, [this](Node*, bool pressed) {
        EventCamera::TakePress();
        OnPressDialogue(pressed);
    });
    EventCamera::Pressed.Add(this, &DialogueGroup::OnPressedWorld);
    UIBase::UIOpened.Add(this, &DialogueGroup::RefreshShade);
    UIBase::UIClosed.Add(this, &DialogueGroup::RefreshShade);
}

void DialogueGroup::OnPressedWorld(Node* over, bool pressed) {
    // Only a press that no widget takes reaches the world behind the band.
    if (over || !IsOpened() || !IsVisible()) return;
    EventCamera::TakePress();
    OnPressDialogue(pressed);
}

void DialogueGroup::RefreshShade() {
    _shade->GetNode()->SetActive(UIManager::IsPortraitScreen() || UIBase::HasOpenedFullscreenUI());
}

bool DialogueGroup::TryOpen() {
    if (!DialogueGroupBase::TryOpen()) return false;
    ClearHudControls(true);
    RefreshShade();
    return true;
}

bool DialogueGroup::TryClose() {
    if (!DialogueGroupBase::TryClose()) return false;
    ClearHudControls(false);
    return true;
}

void DialogueGroup::ClearHudControls(bool clear) {
    const std::string key(TalkKey);
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>()) menu->SetVisible(!clear, key);
    if (auto* buttons = UIManager::FindScript<BottomLeftMenuGroupBase>()) buttons->SetVisible(!clear, key);
    // The strip along the bottom edge would show faintly through the band's fade.
    if (auto* hud = UIManager::FindScript<PlayerHudGroup>()) hud->SetBottomLineVisible(!clear, key);
    // The battle toggle stands at the band's right end lying, and half under its top edge upright.
    if (auto* combat = UIManager::FindScript<CombatGroup>()) combat->ActionButtons().HideToggle(clear, key);
    ClearActionBar(clear);
}

void DialogueGroup::ClearActionBar(bool clear) {
    if (auto* actions = UIManager::FindScript<ContextActionGroupBase>())
        actions->SetVisible(!clear || UIManager::IsPortraitScreen(), std::string(TalkKey));
}

void DialogueGroup::OnScreenResized() {
    DialogueGroupBase::OnScreenResized();
    if (!IsOpened()) return;
    ClearActionBar(true);
    RefreshShade();
}

void DialogueGroup::SetDialogue(const Context& context) {
    const bool showName = !context.Name.IsBlank() && context.Portrait.empty();
    _nameLabel->GetNode()->SetActive(showName);
    if (showName) {
        _nameLabel->SetText(context.Name.Text);
        _nameLabel->SetColor(context.Name.Color);
    }
    DialogueLabel->SetText(context.Message.Text);
    _touchHand->GetNode()->SetActive(false);
    DialogueGroupBase::SetDialogue(context);
}

void DialogueGroup::TypeWriterDialouge_Finished() {
    _touchHand->GetNode()->SetActive(true);
}

void DialogueGroup::TypeWriteSystem_Finished() {
    _touchHand->GetNode()->SetActive(true);
}

void DialogueGroup::SetChoiceCount(int count) {
    DialogueGroupBase::SetChoiceCount(count);
    if (count < 1) return;
    const auto buttons = Choices();
    const int width = buttons.front()->GetNode()->Get<UIWidget>()->Width();
    const int height = buttons.front()->GetNode()->Get<UIWidget>()->Height();
    for (int index = 0; index < count; ++index) {
        Node& node = *buttons[index]->GetNode();
        if (UIManager::IsPortraitScreen()) {
            const int gap = (PortraitBand - count * height) / (count + 1);
            node.SetLocalPosition({0, PortraitBand / 2 - height / 2 - gap - index * (gap + height), 0});
        } else {
            const int gap = (LandscapeBand - count * width) / (count + 1);
            node.SetLocalPosition({gap + width / 2 - LandscapeBand / 2 + index * (gap + width), 0, 0});
        }
    }
}

void DialogueGroup::BlurOn() {
    if (std::exchange(_blurOn, true)) return;
    if (auto* masking = UIManager::FindScript<BlurMaskingGroup>()) {
        masking->ClearObject();
        masking->AddObject(GetNode());
        masking->OnPressBlur = {this, [this](bool pressed) {
                                    EventCamera::TakePress();
                                    OnPressDialogue(pressed);
                                    return true;
                                }};
        masking->Open();
    }
    VisibleController::Hide(VisibleType::Base, true, std::string(BlurKey));
}

void DialogueGroup::BlurOff() {
    if (!std::exchange(_blurOn, false)) return;
    if (auto* masking = UIManager::FindScript<BlurMaskingGroup>()) masking->Close();
    VisibleController::Hide(VisibleType::Base, false, std::string(BlurKey));
}

void DialogueGroup::OnRaised(bool raised) {
    // The band's fade is darkest at the screen's edge, whichever edge it stands by.
    if (auto* fade = _textBackground ? _textBackground->GetNode()->Get<UIBasicSprite>() : nullptr)
        fade->SetFlip(raised ? Sprites::Flip::Vertically : Sprites::Flip::Nothing);
}

} // namespace Tarvish
