/*
 * Set stores the entry, writes the key's caption and the icon, restarts the flight and then
 * refreshes the colours, which OnRefresh takes from the stored data. A click and the begin-fight
 * key both end in OnClick, so that they choose the entry alike.
 */
#include "ui/screens/interaction/InteractionBattleMenuWidget.h"

#include "core/text/L10N.h"
#include "engine/reflect/Enum.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenPosition.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionBattleMenuWidget, _iconTexture, _shortcut, _tweenerPlayer, _tweenPositon, _iconColors);

void InteractionBattleMenuWidget::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::InteractionMenuDefault);
    InputSystem::Instance()->On(InputCommand::BeginFight, this, &InteractionBattleMenuWidget::OnBeginFight);
}

void InteractionBattleMenuWidget::OnBeginFight(const InputCommandMessage& message) {
    // The subscription outlasts the entry's being hidden, so a hidden one has to ignore the key.
    // Only the press counts, not the release.
    if (message.CurrentTrigger != InputTrigger::Down || !GetNode()->IsActive()) return;
    OnClick();
}

void InteractionBattleMenuWidget::Set(const InteractionMenuData& data) {
    Init();
    Data = data;
    _shortcut->SetText(L10N::T::Format("<shortcut_box>{0}</shortcut_box>", EnumName(InputCommand::BeginFight)));
    _iconTexture->GetNode()->SetActive(true);
    _iconTexture->SetIcon(data.Icon());
    UIUtility::UpdateAnchors(GetNode());
    if (_tweenerPlayer) {
        _tweenerPlayer->ResetToBeginning();
        _tweenerPlayer->Play(0.0f, 0, 0.0f);
    }
    Refresh();
}

void InteractionBattleMenuWidget::SetRadius(float radius) {
    // Moves only the flight's end point; Set starts the flight.
    if (_tweenPositon) _tweenPositon->To = {radius, 0, 0};
}

void InteractionBattleMenuWidget::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    const Color color = Data.Color();
    const auto index = static_cast<std::size_t>(state);
    // A coloured action keeps its colour in every state. White stands for no colour of its own and
    // gives way to the state's; a state beyond the list leaves the icon as it was.
    if (color != Colors::White)
        _iconTexture->SetColor(color);
    else if (index < _iconColors.size())
        _iconTexture->SetColor(_iconColors[index]);
}

} // namespace Tarvish
