/*
 * Runs the chat input row: the text field and the send button both end in the Submitted event, and
 * the tag button opens a list of things to share. Two flags, enabled and connected, decide how the
 * row looks and whether it can be used; setting either goes through Redraw when the value changes.
 * Init may be reached from OnAwake or from either setter, whichever comes first, and does its work
 * once. While the action list is open, _stringSelector refers to it and _currentChattingActions
 * holds the actions behind its rows.
 */
#include "ui/screens/chat/ChattingInputControl.h"
#include "ui/screens/map/WorldMapGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingInputControl, _sendButton, _chatTagButton, _inputLabel, _bg);

namespace {

constexpr Color DisabledColor{0.1f, 0.1f, 0.1f, 1};
constexpr Color ReadyColor{0, 0, 0, 1};
constexpr Color WaitingColor{0.2f, 0, 0, 1};
constexpr int ActionListWidth = 300;
constexpr float ActionListArrow = 20;

// Serves as the test for offering the invitation and again when it is sent. Without a
// PlayerController instance it answers false rather than touching the player.
bool HasClan() {
    return PlayerController::HasInstance() && PlayerController::Player().HasClan();
}

} // namespace

void ChattingInputControl::OnAwake() {
    Init();
}

void ChattingInputControl::Init() {
    // The exchange sets the flag and returns its old value, so a second call leaves before the
    // listeners could be added twice.
    if (std::exchange(_isInit, true)) return;
    // An entry with an empty Validator is always offered. The names are stored as untranslated
    // keys and pass through L10N when the list is built.
    _chattingActions = {
        {"현재 내 위치 공유", {}, [] { WorldMapGroup::ShareCurrentPos(std::nullopt, {}); }},
        {"공유할 위치 선택",
         {},
         [] {
             if (auto* map = UIManager::FindScript<WorldMapGroup>()) map->OpenForSharePos(std::nullopt, {});
         }},
        {"부족 초대", &HasClan, &ChattingInputControl::InviteToClan},
        {"악보 공유", {}, &ChattingInputControl::ShareMusicSheet},
    };
    _inputLabel->OnSubmit.Add(this, &ChattingInputControl::OnSubmit);
    _sendButton->Clicked.Add(this, &ChattingInputControl::OnSubmit);
    _chatTagButton->Clicked.Add(this, &ChattingInputControl::ToggleActions);
    // Positions, invitations and sheets travel on the chat server, which a local island does not have.
    const bool tagsTravel = GameManager::ClusterMode == ClusterMode::Online;
    _chatTagButton->GetNode()->SetActive(tagsTravel);
    // The field takes the hidden button's room, from its left edge.
    if (auto* field = _inputLabel->GetNode()->Get<UIWidget>(); !tagsTravel && field && field->LeftAnchor.HasTarget()) {
        field->LeftAnchor.Relative = 0;
        field->LeftAnchor.Absolute = 0;
        field->ResetAnchors();
    }
    // The setters redraw only on a change, so the first look has to be drawn here.
    Redraw();
}

void ChattingInputControl::OnDisable() {
    _inputLabel->RemoveFocus();
    // The list is a popup taken from PopupGroup, so it is closed explicitly along with the row.
    CloseActions();
}

void ChattingInputControl::SetConnected(bool connected) {
    Init();
    // Redraw closes the action list and may take the focus, so a repeated call with the same value
    // must not reach it.
    if (std::exchange(_isConnected, connected) != connected) Redraw();
}

void ChattingInputControl::SetEnabled(bool enabled) {
    Init();
    if (std::exchange(_isEnabled, enabled) != enabled) Redraw();
}

void ChattingInputControl::FocusInputText(bool focus) {
    _inputLabel->SetSelected(focus);
}

void ChattingInputControl::OnSubmit() {
    const std::string text = _inputLabel->GetValue();
    // The text is copied first and the field cleared only after the listeners have run. Empty text
    // is raised as well, and listeners have to deal with it.
    Submitted.Raise(text);
    _inputLabel->SetValue("");
}

// Being disabled outranks being disconnected: a disabled row is grey whatever the connection, an
// enabled one without a connection is dark red and labelled "재접속", and one with both is black and
// usable.
void ChattingInputControl::Redraw() {
    const bool usable = _isEnabled && _isConnected;
    const Color ground = !_isEnabled ? DisabledColor : _isConnected ? ReadyColor : WaitingColor;
    // Only the colour is replaced; the alpha already on the background is kept.
    _bg->SetColor(ground.WithAlpha(_bg->GetColor().a));
    _sendButton->SetText(_isEnabled && !_isConnected ? L10N::T::_("재접속") : L10N::T::_("전송"));
    _sendButton->SetDisabled(!usable);
    _chatTagButton->SetDisabled(!usable);
    _chatTagButton->SetSelected(false);
    if (auto* collider = _inputLabel->GetNode()->Get<UICollider>()) collider->SetEnabled(usable);
    if (!usable) _inputLabel->RemoveFocus();
    CloseActions();
}

std::vector<std::string> ChattingInputControl::OfferedActions() const {
    std::vector<std::string> names;
    for (const ChattingAction& action : _chattingActions) {
        if (!action.Validator || action.Validator()) names.push_back(action.Name);
    }
    return names;
}

void ChattingInputControl::ToggleActions() {
    // A second press on the button closes the list instead of opening another.
    if (_stringSelector) return CloseActions();
    _currentChattingActions.clear();
    for (const ChattingAction& action : _chattingActions) {
        // The row index refers to this filtered copy, not to _chattingActions. Without a clan the
        // invitation drops out and row 2 is the music sheet, whereas index 2 of the full list
        // would be the invitation.
        if (!action.Validator || action.Validator()) _currentChattingActions.push_back(action);
    }
    auto* selector = PopupGroup::Take<StringSelector>();
    if (!selector) return;
    std::vector<std::string> names;
    for (const ChattingAction& action : _currentChattingActions) names.push_back(L10N::T::_(action.Name));
    selector->Set(names,
                  {this,
                   [this](int index) {
                       if (index >= 0 && index < std::ssize(_currentChattingActions))
                           _currentChattingActions[index].Do();
                   }},
                  false);
    selector->MinWidth = ActionListWidth;
    selector->SetDragLock(true);
    selector->AutoPosition = false;
    selector->HideIgnoreParent = _chatTagButton->GetNode();
    selector->AddOnFinished({this, [this] { CloseActions(); }});
    selector->Show(_chatTagButton->Widget(), {0, 20});
    // Not placed by itself: it stands over the button, its arrow pointing down at it.
    if (UIWidget* button = _chatTagButton->Widget())
        selector->SetPosition(*button, {0.5f, 1}, {0.5f, 0}, Vector2(0, ActionListArrow));
    _stringSelector = selector;
    _chatTagButton->SetSelected(true);
}

void ChattingInputControl::CloseActions() {
    if (auto* selector = _stringSelector.Get()) {
        // Cleared before Hide, so that if hiding runs the finished callback, the nested
        // CloseActions finds nothing left to close.
        _stringSelector = nullptr;
        if (selector->IsVisible()) selector->Hide();
    }
    _chatTagButton->SetSelected(false);
}

void ChattingInputControl::InviteToClan() {
    // Tested again, as the clan may be gone by the time the row is chosen.
    if (!HasClan()) return;
    const auto& clan = PlayerController::Player().Clan;
    Messages::RadioLink link{
        .Text = L10N::T::_("{0} 부족에 초대합니다.", clan.ClanName),
        .Link = L10N::T::Format("icon=icon_guild, color=82A7F2, link=ui://Clan/Join/{0}", clan.ClanId)};
    SocialSystem::Instance()->SystemSay(link);
}

// Works in steps that each continue in a callback: fetch the sheets, let the player choose, get a
// shared id, then post the message. Leaving the selector without a choice posts nothing.
void ChattingInputControl::ShareMusicSheet() {
    MusicManager::GetMusics([](const MusicManager::MusicList& musics) {
        if (musics.empty()) return UIManager::SystemMsg(L10N::T::_("선택할 수 있는 악보가 없습니다."), 3);
        auto* selector = PopupGroup::Take<GenericSelector>();
        if (!selector) return;
        selector->ResetArguments();
        selector->SetTitle(L10N::T::_("공유할 악보를 선택해주세요."));
        // Escaped so that markup characters in a name show as plain text. Rows are added in list
        // order, which lets the chosen index be used on musics directly.
        for (const auto& [id, music] : musics) selector->AddItem(EscapeMarkup(music.Name));
        selector->SetSelected(GenericSelector::OnSelected{
            Forever(), [musics](int index) {
                if (index < 0 || index >= static_cast<int>(musics.size())) return;
                const auto& [id, music] = musics[static_cast<std::size_t>(index)];
                MusicEditorGroup::GetOrMakeSharedMusicSheetId(
                    id, music, [name = music.Name](const std::string& shared) {
                        // An empty id means there is nothing to link to, so no message is sent.
                        if (!shared.empty())
                            SocialSystem::Instance()->SystemSay(MusicEditorGroup::MakeMusicExport(shared, name));
                    });
            }});
        selector->Show();
    });
}

} // namespace Tarvish
