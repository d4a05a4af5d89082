/*
 * Opens a text input over the HUD, shows the current channel with its newest lines, and passes the
 * typed text to SocialSystem. Opening goes through ShowTextInput, which refreshes the channel by
 * SwitchChannel(0), while TryOpen and TryClose hide and restore the other screens. The current
 * channel lives in SocialSystem, not here, so the handlers ask for it each time. The preview is a
 * fixed set of line widgets, refilled on a channel switch and rotated when one new line arrives.
 */
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/combat/CombatGroup.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "logic/input/KeyboardHeightChecker.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chat/ChatInputLineTextWidget.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatInputGroup, _backgroundSprite, _viewerWidget, _textInput, _textListContainer, _textLineBase,
                 _channelLabel, _touchBox, _textListCount);

using Shared::Chat::ChannelType;

namespace {

// The least distance of the input from the screen's bottom, used when neither the keyboard nor the
// safe area asks for more.
constexpr int LowestInput = 20;

} // namespace

std::string ChatInputGroup::ConvertToPlainText(ChannelType type) {
    switch (type) {
    case ChannelType::Region: return L10N::T::_("지역");
    case ChannelType::Clan: return L10N::T::_("부족");
    case ChannelType::System: return L10N::T::_("시스템");
    case ChannelType::ClanWar: return L10N::T::_("부족 전쟁");
    case ChannelType::Party: return L10N::T::_("파티");
    case ChannelType::PersonalRegions: return L10N::T::_("개인섬 연합");
    // Types without a name here give an empty text.
    default: return {};
    }
}

void ChatInputGroup::OnStart() {
    UIBase::OnStart();
    _textLineBase->GetNode()->SetActive(false);
    // All the preview lines are made here, and their number then limits how many messages
    // SwitchChannel collects.
    for (int i = 0; i < _textListCount; ++i) {
        Node* line = _textLineBase->GetNode()->Clone(_textLineBase->GetNode()->Parent());
        _textList.push_back(line->Get<ChatInputLineTextWidget>());
    }
    _textListContainer->GetNode()->SetActive(_textListCount >= 1);
    // Whatever is not found at this moment is left out of the list, so TryOpen and TryClose don't
    // touch it.
    if (auto* combat = UIManager::FindMade<CombatGroup>()) _hiddenWhenOpened.emplace_back(combat);
    if (auto* corner = UIManager::FindScript<BottomLeftMenuGroupBase>()) _hiddenWhenOpened.emplace_back(corner);
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>()) _hiddenWhenOpened.emplace_back(menu);
    if (auto* hint = UIManager::FindScript<InteractionHelperGroupBase>()) _hiddenWhenOpened.emplace_back(hint);
    if (auto* actions = UIManager::FindScript<ContextActionGroupBase>()) _hiddenWhenOpened.emplace_back(actions);

    _textInput->SetDefaultText("");
    _textInput->OnSubmit.Add(this, &ChatInputGroup::OnSubmit);
    // Losing focus ends the input, so whatever takes the focus away also closes the group.
    _textInput->OnFocus.Add(this, [this](bool focused) {
        if (!focused && IsOpened()) Close();
    });
    InputSystem& input = *InputSystem::Instance();
    // Both commands open the input; the first leaves it without focus, the second selects it at
    // once.
    input.On(InputCommand::PopChat, this, [this] { ShowTextInput(false); });
    input.On(InputCommand::PopChatImmediately, this, [this] { ShowTextInput(true); });
    input.On(InputCommand::NextChannel, this, [this] { SwitchChannel(1); });
    input.On(InputCommand::PreviousChannel, this, [this] { SwitchChannel(-1); });
    // Subscribed for good, unlike MessagesUpdated, which is followed from TryOpen to TryClose;
    // OnChatAdded therefore checks for itself that the input is open.
    SocialSystem::Instance()->ChatAdded.Add(this, &ChatInputGroup::OnChatAdded);

    PointerEvents& touch = *PointerEvents::Get(_touchBox);
    touch.Clicked.Add(this, [this] { Close(); });
    touch.Dragged.Add(this, [this] {
        UIManager::SetCurrentUITouchEvent(false);
        Close();
    });
    GetVisibleController().Changed.Add(this, [this](bool visible) {
        if (!visible && IsOpened()) Close();
    });
    SetChildrenActive(false);
}

bool ChatInputGroup::Open() {
    ShowTextInput(true);
    // ShowTextInput gives up when the group is not visible, so the result is read from the state
    // and not assumed.
    return IsOpened();
}

void ChatInputGroup::ShowTextInput(bool isFocus) {
    if (!IsVisible()) return;
    // The base's Open must be named: this class's own Open calls ShowTextInput, and the two would
    // call each other without end.
    if (!IsOpened()) UIBase::Open();
    // A step of zero: used here to fill the label and the preview for the current channel.
    SwitchChannel(0);
    _textInput->SetValue("");
    if (isFocus) {
        _textInput->ShouldWaitFlushedInputString = true;
        _textInput->SetSelected(true);
    }
}

bool ChatInputGroup::TryOpen() {
    KeyboardHeightChecker::KeyboardHeightUpdated.Add(this, &ChatInputGroup::OnUpdateKeyboardHeight);
    Logic::Social::Conversation::MessagesUpdated.Add(this, &ChatInputGroup::OnMessageUpdated);
    for (const auto& screen : _hiddenWhenOpened) {
        if (screen) screen->SetVisible(false, HiddenKey);
    }
    if (!UIBase::TryOpen()) return false;
    // The event tells of later changes; the height as it is now has to be applied by hand.
    OnUpdateKeyboardHeight(KeyboardHeightChecker::Height);
    return true;
}

bool ChatInputGroup::TryClose() {
    _textInput->RemoveFocus();
    KeyboardHeightChecker::KeyboardHeightUpdated.Remove(this, &ChatInputGroup::OnUpdateKeyboardHeight);
    Logic::Social::Conversation::MessagesUpdated.Remove(this, &ChatInputGroup::OnMessageUpdated);
    for (const auto& screen : _hiddenWhenOpened) {
        // The key must be the one that TryOpen hid them with.
        if (screen) screen->SetVisible(true, HiddenKey);
    }
    return UIBase::TryClose();
}

void ChatInputGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // The positions are measured from half the screen's height, so a new size makes them stale
    // even if the keyboard hasn't moved.
    OnUpdateKeyboardHeight(KeyboardHeightChecker::Height);
}

void ChatInputGroup::OnUpdateKeyboardHeight(int height) {
    const int inset = static_cast<int>(UIManager::ScreenHeight() * UIManager::SafeArea().Y);
    // The largest of the three wins. On a screen 1000 high with a safe area Y of 0.0625 the inset
    // is 62: with no keyboard the viewer stands at -500 + 62 = -438, and with a keyboard of 400 at
    // -100.
    const int bottom = std::max({height, LowestInput, inset});
    const float screenBottom = -UIManager::ScreenHeight() / 2.0f;
    _viewerWidget->GetNode()->SetLocalPosition({0, screenBottom + bottom, 0});
    // Reaches from the screen's bottom up past the input but leaves out the preview's height: a
    // bottom of 400, a viewer of 160 and a list of 90 give 470.
    _backgroundSprite->SetHeight(bottom + _viewerWidget->Height() - _textListContainer->Height());
    _backgroundSprite->GetNode()->SetLocalPosition({0, screenBottom, 0});
}

void ChatInputGroup::SwitchChannel(int amount) {
    SocialSystem& social = *SocialSystem::Instance();
    social.SwitchChannel(amount);
    const auto& channel = social.CurrentChannel();
    std::vector<Chat> newest;
    if (channel.Type == ChannelType::Conversation) {
        const auto room = social.GetConversation(channel.Id);
        if (!room) {
            _channelLabel->SetText(std::string());
            return ShowPreview({});
        }
        const auto& messages = room->Messages();
        // Walks back from the latest message and stops once every preview line has one, so the
        // result is newest first, as ShowPreview expects.
        for (auto line = messages.rbegin(); line != messages.rend() && newest.size() < _textList.size(); ++line)
            newest.push_back(*line);
        _channelLabel->SetText(std::string());
        // The title may come after another switch. If this request is 4 and the next switch makes
        // it 5, the late answer finds 4 against 5 and is dropped.
        const int request = ++_titleRequest;
        room->GetTitle({this, [this, request](const std::string& title) {
                            if (request == _titleRequest) SetChannelName(title, true);
                        }});
        return ShowPreview(newest);
    }
    // Counts here too, so that a room's late title can't replace this channel's name.
    ++_titleRequest;
    SetChannelName(ConvertToPlainText(channel.Type), false);
    const auto& lines = social.ChattingList();
    for (auto line = lines.rbegin(); line != lines.rend() && newest.size() < _textList.size(); ++line) {
        // The list mixes channels, so the walk goes on past other types until enough lines match.
        if ((*line)->Type == channel.Type) newest.push_back(*line);
    }
    ShowPreview(newest);
}

void ChatInputGroup::SetChannelName(const std::string& name, bool isRoom) {
    if (isRoom) return _channelLabel->SetText(L10N::T::Format("[{1}]{0}[-]", name, ToHex(PresetColor::UIFriendlyPink)));
    // A room returns above without a count. For a channel, a count of zero leaves out the icon and
    // the number.
    const unsigned count =
        SocialSystem::Instance()->GetSubscriptionCount(SocialSystem::Instance()->CurrentChannel().Type);
    const std::string color = ToHex(PresetColor::UISunglowYellow);
    _channelLabel->SetText(count == 0 ? L10N::T::Format("[{1}]{0}[-]", name, color)
                                      : L10N::T::Format("[{1}]{0}[-] [icon=friends_list] {2}", name, color, count));
}

void ChatInputGroup::ShowPreview(const std::vector<Chat>& newestFirst) {
    // Goes through every widget, so lines left over from a channel with more messages are hidden.
    for (std::size_t i = 0; i < _textList.size(); ++i) {
        const bool shown = i < newestFirst.size();
        _textList[i]->GetNode()->SetActive(shown);
        if (shown) _textList[i]->Set(*newestFirst[i]);
    }
    StackPreview();
}

void ChatInputGroup::StackPreview() {
    // The newest line sits at 0 and each older one above it: heights of 24, 48 and 24 give 0, 24
    // and 72. A line's height depends on its text, so this runs after the texts are set.
    float y = 0;
    for (ChatInputLineTextWidget* line : _textList) {
        if (!line->GetNode()->IsActiveSelf()) continue;
        line->GetNode()->SetLocalPosition({0, y, 0});
        y += line->Label().Height();
    }
}

void ChatInputGroup::OnChatAdded(const Chat& chat) {
    if (!IsOpened() || chat->Type != SocialSystem::Instance()->CurrentChannel().Type) return;
    AddChat(chat);
}

void ChatInputGroup::OnMessageUpdated(Logic::Social::Conversation& room) {
    // Any room may report here, so the id must match the current one. The check for no messages
    // protects the back() below.
    const auto& channel = SocialSystem::Instance()->CurrentChannel();
    if (!IsOpened() || channel.Type != ChannelType::Conversation || channel.Id != room.Id() || room.Messages().empty())
        return;
    AddChat(room.Messages().back());
}

void ChatInputGroup::AddChat(const Chat& chat) {
    if (chat->HasTranslatedText() || _textList.empty()) return;
    // Moves the last widget to the front: A, B, C becomes C, A, B, and C takes the new text.
    // Hidden widgets stand at the end, so they are used up before the oldest shown line is given
    // up.
    std::rotate(_textList.rbegin(), _textList.rbegin() + 1, _textList.rend());
    _textList.front()->GetNode()->SetActive(true);
    _textList.front()->Set(*chat);
    StackPreview();
}

void ChatInputGroup::OnSubmit() {
    // Read before the focus goes, because losing it closes the input through the OnFocus handler.
    const std::string text = _textInput->GetValue();
    _textInput->RemoveFocus();
    SocialSystem::Instance()->QuickSay(text, false);
}

} // namespace Tarvish
