/*
 * Shows the latest chat line that passes its filters, with a channel name or the sender's portrait
 * before it. Add stores the line and its room, and Draw lays it out, at once for a channel or
 * after the sender's info arrives for a room. In portrait the line stays and takes taps; in
 * landscape each drawn line starts a timer that OnUpdate ends with a fade. The widths and margins
 * read in OnAwake are the base for later layout, so they must be taken before anything moves the
 * widgets.
 */
#include "ui/screens/chat/LineChatWidget.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LineChatWidget, _portraitBg, _typeWidget, _typeLabel, _portraitTexture, _textWidget, _chattingLine,
                 _visibleDuration, _chatBg);

using Shared::Chat::ChannelType;

namespace {

/// What the context actions take at the right of the line, in landscape.
constexpr int ContextActionRoom = 100;
/// That the player's own line is on its way, in the grey of the chat window's notes.
constexpr Color NoteColor = Color::FromRgb(0x8A8A8A);

} // namespace

void LineChatWidget::OnAwake() {
    _channelMinWidth = _typeWidget->Width();
    _channelPadding = _channelMinWidth - _typeLabel->Width();
    // The gap between the channel box and the text: with the box at 10, 60 wide, and the text at
    // 78, it is 8. Draw uses it to put the text behind a wider box.
    _textMargin = _textWidget->LeftAnchor.Absolute - (_typeWidget->LeftAnchor.Absolute + _channelMinWidth);
    _textRightMargin = _textWidget->RightAnchor.Absolute;
    _animWidget = GetNode()->Get<AnimationWidget>();
    _portraitTexture->GetNode()->SetActive(false);
    _chattingLine->SetText(std::string());
    _typeLabel->SetText(L10N::T::GetName(ChannelType::Region));
    UIManager::AddOnScreenResized(this, [this] { OnScreenResized(); });
}

void LineChatWidget::OnStart() {
    if (PointerEvents* events = PointerEvents::Get(GetNode())) {
        events->Clicked.Add(this, [this] {
            auto* window = UIManager::FindScript<ChattingGroupBase>();
            if (!window) return;
            // The room is read at the time of the tap, so the window opens on the room of the line
            // last accepted, or without one for a channel line.
            if (_conversation)
                window->Open(_conversation);
            else
                window->Open();
        });
    }
    if (auto* actions = UIManager::FindScript<ContextActionGroupBase>()) {
        actions->IsShow.Changed.Add(this, [this](const bool& shown) {
            _isShowContextAction = shown;
            RefreshRightOffset();
        });
    }
    if (auto* todo = UIManager::FindScript<ToDoListGroupBase>()) {
        todo->AddWidthOnChanged({this, [this](float widthRatio) {
                                     // A ratio below 1 means the to-do column takes part of the
                                     // width. Steps that stay on the same side of 1, such as 0.9
                                     // to 0.8, need no new offset.
                                     if (_isShowToDo == (widthRatio < 1)) return;
                                     _isShowToDo = widthRatio < 1;
                                     RefreshRightOffset();
                                 }});
    }
}

// In landscape a line counts as showing until its fade begins, in portrait as long as there is
// one.
bool LineChatWidget::IsShowing() const {
    return _chatData && (_isPortrait || _hideAt > 0);
}

// The widget stays enabled, line or none: a disabled component would never start in portrait, where no line fades,
// and its tap would open nothing.
void LineChatWidget::OnUpdate() {
    // FadeOut sets _hideAt back to 0, so this fires once per shown line.
    if (_hideAt > 0 && Time::Now() > _hideAt) FadeOut(false);
}

void LineChatWidget::Show(float duration, bool instant) {
    if (_animWidget)
        _animWidget->SetAlpha(1, !instant);
    else if (auto* widget = GetNode()->Get<UIWidget>())
        widget->SetAlpha(1);
    // 0 stands for no deadline, so a duration of 0 leaves the line up until something else hides
    // it.
    _hideAt = duration > 0 ? Time::Now() + duration : 0;
}

void LineChatWidget::FadeOut(bool instant) {
    _hideAt = 0;
    if (_animWidget)
        _animWidget->SetAlpha(0, !instant);
    else if (auto* widget = GetNode()->Get<UIWidget>())
        widget->SetAlpha(0);
}

void LineChatWidget::Add(const Chat& chat, const Room& room) {
    if (!On || !chat || chat->Type == ChannelType::System || chat->IsEventMessage()) return;
    const auto& settings = SocialSystem::Instance()->ChannelInfo;
    // A room has its own hidden setting; a line without a room goes by its channel's.
    if (room ? settings.IsHidden(*room) : settings.IsHidden(chat->Type)) return;
    // Stored before the request, because the answer is compared with _chatData to see whether its
    // line is still the current one.
    _chatData = chat;
    _conversation = room;
    if (!room) return Draw(chat, nullptr);
    PlayerInfoManager::Instance()->RequestPlayerInfo(chat->EntityId,
                                                     {this, [this, chat](const PlayerInfoManager::Info& info) {
                                                          // A newer line may have replaced this one while the
                                                          // info was on its way; drawing it then would bring
                                                          // back the old text.
                                                          if (_chatData == chat) Draw(chat, info.get());
                                                      }});
}

void LineChatWidget::RefreshDelivery() {
    // _drawnUnsent limits this to one redraw per failed line. Going through Add checks the switch
    // and the hidden settings again.
    if (_chatData && !_drawnUnsent && _chatData->SendState == Logic::Social::ChatStruct::Delivery::Unsent)
        Add(_chatData, _conversation);
}

void LineChatWidget::Draw(const Chat& chat, const PlayerInfo* info) {
    // A room's line whose sender info is missing or invalid falls back to the channel name.
    const bool portrait = info && _conversation && info->Valid;
    _portraitTexture->GetNode()->SetActive(portrait);
    _typeLabel->GetNode()->SetActive(!portrait);
    if (portrait) {
        PortraitBuilder::Set(info->GetPortraitArgument(), *_portraitTexture);
        _typeWidget->SetWidth(_channelMinWidth);
    } else {
        _typeLabel->SetText(L10N::T::GetName(chat->Type));
        // The box grows with a long name but never shrinks below the template's width: with a
        // minimum of 60 and padding 16, a label of 70 gives 86, and one of 30 gives 60.
        _typeWidget->SetWidth(std::max(_channelMinWidth, _typeLabel->Width() + _channelPadding));
    }
    _textWidget->LeftAnchor.Absolute = _typeWidget->LeftAnchor.Absolute + _typeWidget->Width() + _textMargin;
    // A player's words come escaped and on one line, whatever they typed.
    std::string text = ChatLineText::SentText(*chat);
    std::ranges::replace(text, '\n', ' ');
    // Added after the line breaks are replaced, so the note itself is left as it comes.
    text += ChatLineText::DeliveryNote(*chat, NoteColor, 0);
    _drawnUnsent = chat->SendState == Logic::Social::ChatStruct::Delivery::Unsent;
    const std::string name = ChatLineText::Name(*chat);
    const bool dictated = chat->Body.As<Messages::RadioDictation>() != nullptr;
    // The space goes in with the name, so a line without a name doesn't start with a gap. The
    // dictation icon stands between name and words.
    _chattingLine->SetText((name.empty() ? std::string() : name + " ") + (dictated ? "[icon=icon_stt_s_stroke] " : "") +
                           text);
    _typeWidget->ResetAnchors();
    _textWidget->ResetAnchors();
    // No timer in portrait, where OnScreenResized has already put the line up for good.
    if (!_isPortrait) Show(_visibleDuration, false);
}

void LineChatWidget::OnScreenResized() {
    _isPortrait = UIManager::IsPortraitScreen();
    _textWidget->RightAnchor.Absolute = _isPortrait ? 0 : _textRightMargin;
    if (_portraitBg) _portraitBg->SetActive(_isPortrait);
    if (_chatBg) _chatBg->SetActive(!_isPortrait);
    // Without its collider the line takes no taps in landscape.
    if (auto* collider = GetNode()->Get<UICollider>()) collider->SetEnabled(_isPortrait);
    _textWidget->ResetAnchors();
    // Turning the screen either shows the line with no deadline or hides it at once, which also
    // drops a deadline left from landscape.
    if (_isPortrait)
        Show(0, true);
    else
        FadeOut(true);
    RefreshRightOffset();
}

void LineChatWidget::RefreshRightOffset() {
    // The context actions stand at the line's end only lying; the to-do column's strip at the right edge does both
    // ways.
    const auto* todo = _isShowToDo ? UIManager::FindScript<ToDoListGroupBase>() : nullptr;
    // Negative values pull the right end inwards. With the actions shown and a column of 40,
    // landscape gives -140 and portrait -40.
    const int offset =
        (_isShowContextAction && !_isPortrait ? -ContextActionRoom : 0) - (todo ? todo->ColumnWidth() : 0);
    // An unchanged offset skips the anchor reset, as several events can lead to the same value.
    if (_chattingLine->RightAnchor.Absolute == offset) return;
    _chattingLine->RightAnchor.Absolute = offset;
    _chattingLine->ResetAnchors();
}

} // namespace Tarvish
