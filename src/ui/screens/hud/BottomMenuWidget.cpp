#include "ui/screens/hud/BottomMenuWidget.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/QuickChatSelector.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomMenuWidget, _communicationButton, _emotionNewSprite, _quickChatButton, _chatNewCount,
                 _chatNotification, _keyboardButton);

namespace {

/// Above the button's top edge.
constexpr Vector2 SelectorOffset{0, 12};

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

} // namespace

EmotionSelector* BottomMenuWidget::Selector() const {
    PopupGroup* holder = UIManager::Popup();
    return holder ? holder->FindTooltip<EmotionSelector>() : nullptr;
}

bool BottomMenuWidget::IsEmotionSelectorVisible() const {
    const EmotionSelector* selector = Selector();
    return selector && selector->IsVisible();
}

void BottomMenuWidget::OnStart() {
    auto& collection = Collection();
    collection.EmoticonNotification.Changed.Add(this, &BottomMenuWidget::RefreshNewMark);
    collection.MotionNotification.Changed.Add(this, &BottomMenuWidget::RefreshNewMark);
    collection.Changed.Add(this, [this] {
        if (!_playedLastEmoticon) SetEmoticonButton(nullptr, false);
    });
    RefreshNewMark();
    _communicationButton->Initailize({this, &BottomMenuWidget::OnClickCommunicationButton},
                                     {this, &BottomMenuWidget::OnLongpressComuunicationButton});
    SetEmoticonButton(nullptr, false);
    if (EmotionSelector* selector = Selector()) {
        // The selector plays the emoticon itself; the button only shows it.
        selector->EmoticonClicked.Add(
            this, [this](Logic::Social::Emoticon* emoticon) { SetEmoticonButton(emoticon, false); });
        // TODO(drawing chat): the pen switches the drawing mode and the button's pen icon with its 10-second fill.
        selector->PenClicked.Add(this, [selector] { selector->Hide(); });
        // On the PC the button stays on while the selector is shown.
        selector->TooltipOpened.Add(this, [this] {
            _communicationButton->ToggleOn(true);
            HoldChat(true);
        });
        selector->TooltipClosed.Add(this, [this] {
            _communicationButton->ToggleOn(false);
            HoldChat(false);
        });
    }
    if (_quickChatButton) {
        _quickChatButton->Clicked.Add(this, &BottomMenuWidget::OnClickChatButton);
        _quickChatButton->LongPressed.Add(this, &BottomMenuWidget::OnLongPressChatButton);
    }
    if (auto* quickChat = UIManager::Popup() ? UIManager::Popup()->FindTooltip<QuickChatSelector>() : nullptr)
        quickChat->QuickChatClicked.Add(this, &BottomMenuWidget::OnClickQuickChat);
    if (_chatNewCount) _chatNewCount->SetNotification(&SocialSystem::Instance()->ConversationsNewCount);
    if (_keyboardButton) {
        // The keyboard's own line; a PC types into the chat window.
        _keyboardButton->GetNode()->SetActive(Platform::Instance().IsMobile());
        _keyboardButton->Clicked.Add(this, [] { UIManager::Open<ChatInputGroup>(); });
    }
    if (auto* chat = UIManager::FindScript<ChattingGroup_PC>()) {
        chat->EnterPressed.Add(this, [this] { ExistEmotionTooltip = false; });
        if (_chatNotification) {
            _chatNotification->SetActive(false);
            chat->TabNotificationStateChaged.Add(this, [this](bool unread) { _chatNotification->SetActive(unread); });
        }
    }
}

void BottomMenuWidget::OnClickChatButton() {
    if (auto* chat = UIManager::FindScript<ChattingGroup_PC>()) return chat->OnPressEnter();
    if (auto* chat = UIManager::FindScript<ChattingGroup>()) chat->Open();
}

void BottomMenuWidget::OnLongPressChatButton() {
    auto* quickChat = UIManager::Popup() ? UIManager::Popup()->Tooltip<QuickChatSelector>() : nullptr;
    if (!quickChat || !_quickChatButton) return;
    quickChat->ParentTarget = _quickChatButton->Widget();
    quickChat->HideIgnoreParent = _quickChatButton->GetNode();
    quickChat->Show();
}

void BottomMenuWidget::OnClickQuickChat(std::string_view phrase) {
    const std::string position = MapContext::HasInstance()
                                     ? MapPositionParser::ToString(MapContext::Instance()->HumanePosition())
                                     : std::string();
    SocialSystem::Instance()->QuickSay(L10N::T::_(phrase, position), false);
}

void BottomMenuWidget::OnDestroy() {
    if (IsEmotionSelectorVisible()) Selector()->Hide();
}

void BottomMenuWidget::OnClickCommunicationButton() {
    EmotionSelector* selector = Selector();
    if (!selector) return;
    if (std::exchange(ExistEmotionTooltip, false) || selector->IsVisible()) return selector->Hide();
    selector->Direction = TooltipBase::TooltipDirection::Vertical;
    selector->Sign = 1;
    selector->HideIgnoreParent = _communicationButton->GetNode();
    selector->Show(_communicationButton->GetNode(), SelectorOffset);
}

void BottomMenuWidget::OnLongpressComuunicationButton() {
    if (!_playedLastEmoticon) return SetEmoticonButton(nullptr, true);
    SetEmoticonButton(_playedLastEmoticon, true);
}

void BottomMenuWidget::SetEmoticonButton(Logic::Social::Emoticon* emoticon, bool play) {
    if (!emoticon) emoticon = Collection().FirstAvailableEmoticon();
    if (!emoticon) return;
    _playedLastEmoticon = emoticon;
    if (play) SocialSystem::Instance()->PlayEmoticon(emoticon);
    _communicationButton->Set(emoticon->UIIcon);
}

void BottomMenuWidget::RefreshNewMark() {
    _emotionNewSprite->SetActive(Collection().HasNewNotifiaction());
}

/// On PC the chat window gives way to the selector, and comes back as it was.
void BottomMenuWidget::HoldChat(bool hold) {
    auto* chat = UIManager::FindScript<ChattingGroup_PC>();
    if (!chat) return;
    using Visibility = ChattingGroup_PC::ChatVisibility;
    if (hold) {
        ExistEmotionTooltip = true;
        _lastChatVisibility = chat->Visibility;
        chat->Hide();
        chat->HoldShowState = true;
        return;
    }
    chat->HoldShowState = false;
    if (_lastChatVisibility == Visibility::Shrink)
        chat->Shrink();
    else if (_lastChatVisibility == Visibility::Full)
        chat->Show(false);
}

} // namespace Tarvish
