/*
 * Shows one character slot and runs the dialogs that delete its character or take a deletion back.
 * Set switches the parts by slot type and requests the public info; ShowPublicInfo then adds the
 * islands and the rendered figure when the answer comes. Requests for info hang on _infoRequest,
 * so that a change of slot can drop them without touching the dialogs, which hang on the page.
 * Dialog answers come later than the click, so they test the selected character again before they
 * act. Disabling the page gives up the figure and its renderer, and the next info builds them
 * anew.
 */
#include "ui/screens/selection/PlayerPreviewPage.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "logic/characters/PlayerSelectionSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PlayerPreviewPage, _playerNameLabel, _playerPreview, _playerShadow, _emptyPlayerLabel,
                 _deleteHelperLabel, _grassObject, _needMoreSlotLabel, _islandLabel, _button);

namespace {

using L10N::T::_;
constexpr float CameraAngle = 35;
constexpr float PreviewYaw = 180;
constexpr float BackToTitleDelay = 0.1f;
constexpr const char* Unknown = "알 수 없음";

// The predicted server time and not the device clock, since the deletion time is compared with it.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

std::string Remaining(std::optional<double> deletesAt) {
    // A time already past counts as 0 and not as a negative span; so does a missing one.
    return TimedeltaFormatter::Format(deletesAt ? std::max(0.0, *deletesAt - Now()) : 0, 2, "min");
}

SyncString Countdown(std::optional<double> deletesAt) {
    return SyncString::UpdateDelegate{Forever(), [deletesAt](std::string& text, float& period) {
                                          text = PlayerPreviewPage::DeletionCountdown(deletesAt, Now());
                                          const double remain = deletesAt ? *deletesAt - Now() : 0;
                                          // The fraction lines the updates up with whole seconds:
                                          // 90.25 seconds left gives 0.25, and the next update
                                          // falls on 90. There the fraction is 0, which the next
                                          // line turns into a full second.
                                          period = remain > 0 ? static_cast<float>(remain - std::floor(remain)) : 0;
                                          if (remain > 0 && period <= 0) period = 1;
                                      }};
}

} // namespace

std::string PlayerPreviewPage::DeletionCountdown(std::optional<double> deletesAt, double now) {
    // Empty once the time is reached, including the very moment: with both at 100 there is no
    // text.
    if (!deletesAt || *deletesAt <= now) return {};
    return _("삭제까지 {0} 남음", TimedeltaFormatter::Format(*deletesAt - now, 2, "min"));
}

std::string PlayerPreviewPage::IslandsText(const std::string& current, const std::string& home) {
    // Names are escaped one by one, before the icon tags are added, so a name cannot bring in tags
    // while the icons still work. With "Ara" and an empty home, the first line shows Ara and the
    // second the text for unknown.
    const auto named = [](const std::string& name) { return name.empty() ? _(Unknown) : EscapeMarkup(name); };
    return L10N::T::Format("{0} {1}\n{2} {3}", named(current), "[icon=icon_popup_player_island]", named(home),
                           "[icon=icon_popup_player_house]");
}

void PlayerPreviewPage::OnStart() {
    _button->Clicked.Add(this, &PlayerPreviewPage::OnButtonClicked);
    PointerEvents::Get(_playerPreview->GetNode())->Dragged.Add(this, [this](Node*, Vector2 delta) {
        Preview_Drag(delta);
    });
}

void PlayerPreviewPage::OnDisable() {
    ReleasePreviewRenderers();
}

void PlayerPreviewPage::Clear() {
    _selectedPlayerInfo.reset();
    // Hiding the parts is not enough: an info answer still on its way would switch the island
    // label back on.
    _infoRequest.LapseCallbacks();
    for (Node* part : {_emptyPlayerLabel.Get(), _needMoreSlotLabel.Get(), _grassObject.Get(),
                       _playerNameLabel->GetNode(), _playerPreview->GetNode(), _playerShadow->GetNode(),
                       _button->GetNode(), _islandLabel->GetNode(), _deleteHelperLabel->GetNode()})
        part->SetActive(false);
}

void PlayerPreviewPage::Set(SlotType type, const Character* character) {
    // Kept as a copy, because the dialogs and requests use it long after the caller's character
    // may be gone.
    _selectedPlayerInfo = character ? std::optional(*character) : std::nullopt;
    // Needs both the type and a character. A HasPlayer slot without one shows just the grass.
    const bool hasPlayer = type == SlotType::HasPlayer && character;
    _emptyPlayerLabel->SetActive(type == SlotType::Empty);
    _needMoreSlotLabel->SetActive(type == SlotType::Locked);
    _grassObject->SetActive(type != SlotType::Locked);
    _playerNameLabel->GetNode()->SetActive(hasPlayer);
    _playerPreview->GetNode()->SetActive(hasPlayer);
    _playerShadow->GetNode()->SetActive(hasPlayer);
    _button->GetNode()->SetActive(hasPlayer);
    // Stays hidden until valid info arrives, so the islands of the character shown before are not
    // seen under the new name.
    _islandLabel->GetNode()->SetActive(false);
    _deleteHelperLabel->GetNode()->SetActive(hasPlayer && character->IsSoftDeleted());
    // Done before the early return, so that turning to an empty or locked slot also drops the
    // answer for the former character.
    _infoRequest.LapseCallbacks();
    if (!hasPlayer) return;

    _playerNameLabel->SetText(character->PlayerName);
    // The countdown captures the time by value and keeps updating itself without the character or
    // another call of Set.
    if (character->IsSoftDeleted()) _deleteHelperLabel->SetText(Countdown(character->DeletesAt));
    _button->SetText(character->IsSoftDeleted() ? _("삭제 취소") : _("[icon=icon_x]  캐릭터 삭제"));
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        character->PlayerEntityId,
        {&_infoRequest, [this](const PlayerInfoManager::Info& info) { ShowPublicInfo(*info); }});
}

void PlayerPreviewPage::ShowPublicInfo(const PlayerInfo& info) {
    // Without valid info the name and button from Set stay usable, and islands and figure are left
    // out.
    if (!info.Valid) return;
    _islandLabel->GetNode()->SetActive(true);
    _islandLabel->SetText(IslandsText(info.RegionName(), info.ReturningRegionName()));
    if (!_uiModelRender) _uiModelRender = UIModelRenderBuilder::Make();
    // Without a renderer the page still has its text; just the figure is missing.
    if (!_uiModelRender) return;
    // The model is built again only when there is none or its sex differs. Otherwise it is kept
    // and dressed anew by SetDisplay, and it keeps the turn that the player gave it by dragging.
    if (!_previewModel || _previewModel->IsMale() != info.IsMale()) {
        _previewModel = PlayerManager::MakePreview(info.IsMale(), nullptr, PreviewYaw, true);
        _uiModelRender->SetModel(_previewModel->GetNode(), CameraAngle, 1, std::nullopt, 0);
    }
    PlayerManager::SetDisplay(*_previewModel, info.Display);
    // Drawn in the figure's shape, or it would stand stretched to it; its shadow is a squashed copy of the same
    // picture.
    _uiModelRender->SetShape(_playerPreview->LocalSize());
    _uiModelRender->FillTexture(*_playerPreview);
    _uiModelRender->FillTexture(*_playerShadow);
}

void PlayerPreviewPage::Preview_Drag(Vector2 delta) {
    if (!_previewModel) return;
    Node& figure = *_previewModel->GetNode();
    // Dragging by 10 to the right turns by -10 about the up axis. The turn is multiplied in from
    // the left, so it stays about the upright axis whatever the rotation so far. The vertical part
    // of the drag is ignored.
    figure.SetRotation(AngleAxis(-delta.x, Axis::Up) * figure.Rotation());
}

// The flag blocks further clicks in OnButtonClicked, and the ring shows why. Each Wait(true) needs
// a Wait(false) on success and failure alike, or the button stays dead.
void PlayerPreviewPage::Wait(bool waiting) {
    _isWaitingRequests = waiting;
    _button->ShowLoadingRing(waiting);
}

void PlayerPreviewPage::OnButtonClicked() {
    if (!_selectedPlayerInfo || _isWaitingRequests) return;
    MessageBox& box = *UIManager::GetMessageBox();
    const auto selection = PlayerSelectionSystem::Instance();
    if (_selectedPlayerInfo->IsSoftDeleted()) {
        // Worked out once when the box opens; unlike the label on the page it does not count down.
        const std::string left = _("<alert>삭제까지 {0} 남음<alert>", Remaining(_selectedPlayerInfo->DeletesAt));
        return box.Show(_("캐릭터 삭제를 취소하시겠습니까?"), left,
                        MessageBox::OnOkCancel{
                            this, [this](bool confirmed) {
                                // Tested again because Clear or Set may have emptied the selection
                                // while the box was open.
                                if (!confirmed || !_selectedPlayerInfo) return;
                                Wait(true);
                                PlayerSelectionSystem::Instance()->RequestCancelDeletion(
                                    *_selectedPlayerInfo,
                                    {this, [this](bool done) {
                                         if (!done)
                                             UIManager::SystemMsg(
                                                 _("캐릭터 삭제 취소 요청이 실패했습니다. 잠시 후 다시 시도해주세요."),
                                                 3);
                                         Wait(false);
                                     }});
                            }});
    }
    // The first of two confirmations: a yes leads to OnRequestDeletePlayer, which asks again and
    // sends the request only after a second yes.
    const auto confirm = MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                                    if (confirmed) OnRequestDeletePlayer();
                                                }};
    // The title's own box puts the character's name before this text; here it stands alone.
    const std::string question = L10N::T::GetParticularString("alone", "캐릭터를 삭제하시겠습니까?");
    // The longer box is for an account with more characters than its slots allow. With 5
    // characters and 3 slots it shows 4 left after the deletion against 3 slots, so no new one can
    // be made yet.
    if (!selection->Counts().PlayerSlotExceeded) return box.Show(question, confirm);
    box.AddKeyValueInfo(_("삭제시 보유한 캐릭터 수"), UIManager::ColorBBCode(PresetColor::UIRed) +
                                                          std::to_string(selection->PlayersCount() - 1) + "[-]");
    box.AddKeyValueInfo(_("캐릭터 슬롯의 수"), std::to_string(selection->Counts().PlayerSlotCount));
    box.Show(question,
             "[D4CEBE]" +
                 _("[icon=icon_make_alert] 슬롯의 수가 캐릭터 수보다 많아야만 새 캐릭터를 생성할 수 있습니다.\n"
                   "[icon=icon_make_alert] 지금 이 캐릭터를 삭제해도 슬롯의 수가 캐릭터의 수보다 많아지지 않으므로, "
                   "[B82E2EFF]즉시 새 캐릭터를 생성할 수는 없습니다.[-]") +
                 "[-]",
             confirm);
}

void PlayerPreviewPage::OnRequestDeletePlayer() {
    UIManager::GetMessageBox()->Show(
        _("보유한 [B82E2E]타르비시 코인[-] 및 상점 보관함의 [B82E2E]모든 아이템들[-]을 잃게 됩니다.\n그래도 "
          "삭제하시겠습니까?"),
        MessageBox::OnOkCancel{
            this, [this](bool confirmed) {
                if (!confirmed || !_selectedPlayerInfo) return;
                Wait(true);
                // Copied now, since another slot may be selected by the time the answer comes, and
                // the check below must concern the deleted character.
                const std::string id = _selectedPlayerInfo->PlayerEntityId;
                PlayerSelectionSystem::Instance()->RequestDeletePlayer(
                    *_selectedPlayerInfo,
                    {this, [this, id](bool done) {
                         Wait(false);
                         if (!done)
                             return UIManager::SystemMsg(
                                 _("캐릭터 삭제 요청이 실패했습니다. 잠시 후 다시 시도해주세요."), 3);
                         // Deleting the character that the game is running with leaves nothing to
                         // go back to, so the game returns to the title. Any other deletion stays
                         // on this screen.
                         if (id == GameManager::PlayerId)
                             QUtility::DelayedCall(
                                 this, [] { GameManager::Instance()->MoveToTitle(); }, BackToTitleDelay);
                     }});
            }});
}

void PlayerPreviewPage::ReleasePreviewRenderers() {
    // Released while the reference still holds the renderer; once it is null there would be
    // nothing left to hand back.
    if (_uiModelRender) UIModelRenderBuilder::Release(_uiModelRender.Get());
    _uiModelRender = nullptr;
    // Also makes Preview_Drag do nothing and lets the next ShowPublicInfo build a new model, which
    // a new renderer needs to be given.
    _previewModel = nullptr;
    // Figure and shadow were filled from the same renderer, so both let go of its picture.
    _playerPreview->SetMainTexture(nullptr);
    _playerShadow->SetMainTexture(nullptr);
}

} // namespace Tarvish
