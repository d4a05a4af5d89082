/*
 * Builds the text of a chat line and fits it between the name and the buttons. SetChat starts a
 * line and AppendChat adds to it; both end in Refresh, which writes the name, the rows and the
 * buttons, and then measures the height. The phone and PC lines change the layout by overriding
 * the hooks that Refresh calls, and rely on that order. Lines about people entering or leaving get
 * their text later, once the player infos have come in. A line needs at least one record before
 * Refresh or First is used.
 */
#include "ui/screens/chat/ChattingLineBase.h"
#include "app/GameManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"

#include "actors/player/PlayerInfo.h"
#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "core/time/Times.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChattingLineBase, VerticalPadding, _text, _name, _background, _actionButton, _actionButtonIcon,
                 _translationButton, _srcLang, _canTranslateIcon, _sttIcon, _appendTextSize, _appendTextColor,
                 _rightPadding);
DEFINE_COMPONENT(ChattingLine, _textLeftMargin, _textRightMargin);
DEFINE_COMPONENT(ChattingLine_PC, _tagLabel, _paddingBetweenTagName, _chatRightPadding);

using Logic::Social::ChatStruct;
using MsgType = ChatStruct::ChatMsgType;
using Shared::Chat::ChannelType;

namespace {

constexpr Color PinColor = Color::FromRgb(0xEFB44F);

// Gives an empty string for a channel without a tag, such as System or Conversation.
std::string ChannelTag(ChannelType type) {
    switch (type) {
    case ChannelType::Region: return L10N::T::_("지역");
    case ChannelType::Clan: return L10N::T::_("부족");
    case ChannelType::ClanWar: return L10N::T::_("부족 전쟁");
    case ChannelType::Party: return L10N::T::_("파티");
    case ChannelType::PersonalRegions: return L10N::T::_("개인섬 연합");
    default: return {};
    }
}

/// "icon" and "color" of a link record, when it carries them.
std::pair<std::string, Color> LinkLook(std::string_view link) {
    const auto params = ParamsDictionary::MakeParams(link);
    if (!params) return {{}, Colors::White};
    const std::string hex = params->Get("color");
    // Only 6 or 8 digits are converted: "FF8800" gives its colour, while "FFF" or a missing value
    // gives white.
    const Color color = hex.size() == 6 || hex.size() == 8 ? Strings::ToColor(hex, Colors::White) : Colors::White;
    return {params->Get("icon"), color};
}

} // namespace

void ChattingLineBase::OnStart() {
    // A tap on the name of another player opens that player's profile.
    PointerEvents::Get(_name->GetNode())->Clicked.Add(this, [this](Node*) {
        // The handlers are added at start, and a tap may come before the line has a record.
        if (_chats.empty()) return;
        const Chat& first = First();
        if (first->Type == ChannelType::System || first->EntityId == SocialSystem::SystemEntityId ||
            first->EntityId.empty() || first->EntityId == GameManager::PlayerId)
            return;
        NameLabelClicked.Raise(first->EntityId);
    });
    if (_translationButton) _translationButton->Clicked.Add(this, &ChattingLineBase::ToggleTranslation);
    // The action button is optional, and nothing after this point runs without it.
    if (!_actionButton) return;
    _actionButton->Clicked.Add(this, [this] {
        if (_chats.empty()) return;
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        LinkClicked.Raise(First());
    });
}

// Replaces all records. The old event text is cleared so that a reused line does not show the
// previous names while new ones load. The base takes no notice of showChannelTag.
void ChattingLineBase::SetChat(const Chat& chat, bool showChannelTag) {
    _chats = {chat};
    _eventText.clear();
    if (chat->IsEventMessage()) RequestEventNames();
    Refresh();
}

void ChattingLineBase::AppendChat(const Chat& chat) {
    _chats.push_back(chat);
    Refresh();
}

void ChattingLineBase::SetBgColor(Color color) {
    if (_background) _background->SetColor(color);
}

void ChattingLineBase::SetTextColor(Color color) {
    // Kept besides being set on the label, because Row passes it on when it builds the markup of
    // each record.
    _defaultTextColor = color;
    _text->SetColor(color);
}

void ChattingLineBase::EnableColliders(bool enabled) {
    if (_actionButton) _actionButton->SetDisabled(!enabled);
}

// A notice gets an icon in place of a name, and a system record without a name gets the localized
// word for the system. A system record that does carry a name is written like any other speaker.
std::string ChattingLineBase::NameText() const {
    const ChatStruct& chat = *First();
    if (chat.IsNoticeMessage()) return "[icon=icon_speaker]";
    if (chat.Type == ChannelType::System && (!chat.Name || chat.Name->empty())) {
        return "[" + ToHex(chat.GetNameColor()) + "]" + L10N::T::_("시스템") + "[-]";
    }
    return ChatLineText::Name(chat);
}

std::string ChattingLineBase::Row(ChatStruct& chat) const {
    std::string row = ChatLineText::SentText(chat, _defaultTextColor);
    // A notice is the servers' word for now, not a line of the past.
    if (chat.IsNoticeMessage()) return row;
    // A line of the player's own that the chat server has not said back has not been said yet.
    if (chat.SendState != ChatStruct::Delivery::Said)
        return row + ChatLineText::DeliveryNote(chat, _appendTextColor, _appendTextSize);
    return row + L10N::T::Format(" [c][{0}][size={1}]{2}[/size][-][/c]", ToHex(_appendTextColor), _appendTextSize,
                                 Times::Timeago(chat.Time));
}

// The order matters. SetName comes before SetText because the PC line indents its first row by the
// width of the name. The buttons come before the height because they narrow the text, which can
// wrap it onto more rows.
void ChattingLineBase::Refresh() {
    if (First()->IsEventMessage()) {
        SetName({});
        // Calls the base directly, so that no override adds an indent to an event text. The text
        // is empty until the names arrive, and ShowEventText then writes it.
        ChattingLineBase::SetText(_eventText);
    } else {
        SetName(NameText());
        std::string rows;
        for (std::size_t i = 0; i < _chats.size(); ++i) rows += (i > 0 ? "\n" : "") + Row(*_chats[i]);
        SetText(rows);
    }
    RefreshButtons();
    UpdateHeight();
}

void ChattingLineBase::SetName(const std::string& name) {
    _name->SetText(name);
    // The node's active state also tells the PC line's SetText whether there is a name to indent
    // past.
    _name->GetNode()->SetActive(!name.empty());
}

void ChattingLineBase::SetText(const std::string& rows) {
    _text->SetText(rows);
}

// Records that cannot be translated count as done, so they never hold the switch back. If one of
// two translatable records is translated, a call turns translation on for both; once both are
// translated, the next call turns it off for both.
void ChattingLineBase::ToggleTranslation() {
    const bool allTranslated = std::ranges::all_of(_chats, [](const Chat& chat) {
        chat->FindText();
        return !chat->Translatable() || chat->Translated();
    });
    for (const Chat& chat : _chats) chat->TranslationOn = !allTranslated;
    Refresh();
}

// At most one of three things shows, in this order: the translation button, the link button, the
// dictation icon. The link button thus gives way on a line that can be translated, unless the line
// has no translation button at all.
void ChattingLineBase::RefreshButtons() {
    const ChatStruct& chat = *First();
    const bool translatable = std::ranges::any_of(_chats, [](const Chat& each) { return each->Translatable(); });
    const bool showTranslation = translatable && _translationButton;
    const bool isLink = !showTranslation && chat.MsgType() == MsgType::Link;
    if (_sttIcon) _sttIcon->SetActive(!showTranslation && !isLink && chat.MsgType() == MsgType::Dictation);
    // Width of the button that is shown, or 0 for none. The dictation icon takes no room from the
    // text.
    int margin = 0;
    if (_translationButton) {
        _translationButton->GetNode()->SetActive(showTranslation);
        const bool allTranslated =
            std::ranges::all_of(_chats, [](const Chat& each) { return !each->Translatable() || each->Translated(); });
        if (_canTranslateIcon) _canTranslateIcon->SetActive(showTranslation && !allTranslated);
        if (_srcLang) {
            _srcLang->GetNode()->SetActive(showTranslation && allTranslated);
            // The first translatable record that knows its source language decides the label, and
            // "EN" stands in when none does. Cut to two letters, "pt-br" becomes "PT".
            std::string language = "EN";
            for (const Chat& each : _chats) {
                if (const std::string source = each->SourceLang(); each->Translatable() && !source.empty()) {
                    language = Strings::ToUpper(source);
                    break;
                }
            }
            _srcLang->SetText(Utf8::Substring(language, 0, 2));
        }
        if (const UIWidget* widget = _translationButton->Widget(); widget && showTranslation) margin = widget->Width();
    }
    if (_actionButton) {
        _actionButton->GetNode()->SetActive(isLink);
        if (isLink) {
            // A RadioLink brings its own icon and colour; other link records get the map pin.
            auto [icon, color] = chat.Body.As<Messages::RadioLink>()
                                     ? LinkLook(chat.Body.As<Messages::RadioLink>()->Link)
                                     : std::pair{std::string("icon_map_pinpoint"), PinColor};
            if (_actionButtonIcon) {
                _actionButtonIcon->SetSpriteName(icon);
                _actionButtonIcon->SetColor(color);
            }
            if (const UIWidget* widget = _actionButton->Widget()) margin = widget->Width();
        }
    }
    OnUpdateButtons(margin);
}

void ChattingLineBase::OnUpdateButtons(int rightMargin) {
    if (const UIWidget* line = GetNode()->Get<UIWidget>())
        _text->SetWidth(line->Width() - rightMargin - _rightPadding -
                        static_cast<int>(_text->GetNode()->LocalPosition().x));
}

// Call it only while the first record is an event message: a body that is not RadioEntered is read
// as RadioLeft.
void ChattingLineBase::RequestEventNames() {
    const auto* entered = First()->Body.As<Messages::RadioEntered>();
    const auto* left = First()->Body.As<Messages::RadioLeft>();
    const std::vector<std::string> ids = entered ? entered->EntityIds : left->EntityIds;
    // Numbers this request, so that replies to an earlier event on the same line are counted but
    // no longer shown.
    const int request = ++_requests;
    // Sized up front so that each reply fills the slot of its own id, which keeps the names in the
    // message's order whatever order the replies come in. Both objects are shared because the
    // callbacks can outlive this call.
    auto infos = std::make_shared<std::vector<std::shared_ptr<const PlayerInfo>>>(ids.size());
    auto waiting = std::make_shared<std::size_t>(ids.size());
    // Without ids no reply would ever bring the counter to 0, so the text is written now.
    if (ids.empty()) return ShowEventText({});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            ids[i], {this, [this, request, infos, waiting, i](const PlayerInfoManager::Info& info) {
                         (*infos)[i] = info;
                         // The counter goes down on every reply, and only the last one writes the
                         // text.
                         if (--*waiting == 0 && request == _requests) ShowEventText(*infos);
                     }});
    }
}

void ChattingLineBase::ShowEventText(const std::vector<std::shared_ptr<const PlayerInfo>>& infos) {
    std::string names;
    for (const auto& info : infos) {
        if (!names.empty()) names += ", ";
        // A player whose info is missing or not valid is still listed, under the word for unknown.
        // Real names are escaped so that brackets in them are not read as markup.
        names += info && info->Valid ? EscapeMarkup(info->Name) : L10N::T::_("알수없음");
    }
    names = "[a9a278]" + names + "[-]";
    const bool entered = First()->Body.As<Messages::RadioEntered>() != nullptr;
    std::string message =
        entered ? L10N::T::_("{0} 님이 입장했습니다.", names) : L10N::T::_("{0} 님이 퇴장했습니다.", names);
    // A server may name a text of its own, "#key", to announce it with.
    if (const auto& name = First()->Name; name && name->starts_with("#")) {
        // For the name "#welcome" the key is "welcome". An empty result, or one equal to the key
        // itself, counts as no text, and the standard message stays.
        if (std::string own = L10N::T::_(name->substr(1), names); !own.empty() && own != name->substr(1))
            message = std::move(own);
    }
    _eventText = L10N::T::Format("[7e7e64][icon=icon_person] {0}[-]", message);
    // The line may have been given an ordinary record while the infos were on their way; its label
    // must then be left alone. For an event the height is measured again, since Refresh ran before
    // this text was known.
    if (!_chats.empty() && First()->IsEventMessage()) {
        _text->SetText(_eventText);
        UpdateHeight();
    }
}

// The widget's height is compared separately from _height, as it can differ from the last one
// announced. _height is stored before the event is raised, so a listener that refreshes this line
// does not set off the same event again.
void ChattingLineBase::UpdateHeight() {
    const int height = Height();
    if (auto* widget = GetNode()->Get<UIWidget>(); widget && widget->Height() != height) widget->SetHeight(height);
    if (_background) _background->ResetAnchors();
    if (height == _height) return;
    _height = height;
    HeightChanged.Raise();
}

int ChattingLineBase::Height() const {
    return _text->Height() + VerticalPadding;
}

// With the name at 10, 60 wide, and a margin of 8, the text column starts at 78; without a name it
// starts at 10. The buttons are not updated yet at this point, so the width uses their last known
// margin.
void ChattingLine::SetName(const std::string& name) {
    ChattingLineBase::SetName(name);
    const int nameLeft = _name->LeftAnchor.Absolute;
    _text->LeftAnchor.Absolute = name.empty() ? nameLeft : nameLeft + _name->Width() + _textLeftMargin;
    _text->ResetAnchors();
    FitTextWidth(_rightMargin);
}

void ChattingLine::OnUpdateButtons(int rightMargin) {
    FitTextWidth(rightMargin);
}

void ChattingLine::FitTextWidth(int rightMargin) {
    _rightMargin = rightMargin;
    const UIWidget* line = GetNode()->Get<UIWidget>();
    if (!line) return;
    _text->SetWidth(line->Width() - _text->LeftAnchor.Absolute - (_textRightMargin + rightMargin));
}

// Lines lay out before they wake, so the width is measured on first use.
float ChattingLine_PC::SpaceWidth() {
    // Zero means not measured yet; the result is kept for the life of the line.
    if (_spaceWidth > 0) return _spaceWidth;
    // A label may trim a lone space: the width of one is what it adds between two letters.
    const std::string kept = _text->GetText();
    _text->SetText("x x");
    const float spaced = _text->PrintedSize().x;
    _text->SetText("xx");
    // If "x x" prints 21 wide and "xx" 16, a space is 5. The minimum of 1 keeps the division in
    // SetText from dividing by zero.
    _spaceWidth = std::max(1.0f, spaced - _text->PrintedSize().x);
    _text->SetText(kept);
    return _spaceWidth;
}

// Tag and name are placed before the base call, because that call leads to SetText, which reads
// the name's left anchor. Without a tag the name moves into the tag's place.
void ChattingLine_PC::SetChat(const Chat& chat, bool showChannelTag) {
    const bool tagged = showChannelTag && chat->Type != ChannelType::System && chat->Type != ChannelType::Conversation;
    _tagLabel->GetNode()->SetActive(tagged);
    const int tagLeft = _tagLabel->LeftAnchor.Absolute;
    if (tagged) {
        _tagLabel->SetText(
            L10N::T::Format("[{0}]{1}[-]", ToHex(chat->GetMsgColor(Colors::White)), ChannelTag(chat->Type)));
        _name->LeftAnchor.Absolute = tagLeft + _tagLabel->Width() + _paddingBetweenTagName;
    } else {
        _name->LeftAnchor.Absolute = tagLeft;
    }
    _name->ResetAnchors();
    ChattingLineBase::SetChat(chat, false);
}

void ChattingLine_PC::EnableColliders(bool enabled) {
    ChattingLineBase::EnableColliders(enabled);
    // Inactive children are included, so that a button hidden now has the right state when it is
    // shown later.
    for (UICollider* collider : GetNode()->GetAllInChildren<UICollider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

void ChattingLine_PC::SetName(const std::string& name) {
    // An empty name must stay empty, since the base hides the label by that; a bare colon would
    // keep it visible.
    ChattingLineBase::SetName(name.empty() ? name : L10N::T::Format("{0} : ", name));
}

void ChattingLine_PC::SetText(const std::string& rows) {
    if (!_name->GetNode()->IsActiveSelf()) return ChattingLineBase::SetText(rows);
    // The first row starts after the tag and the name, which stand over its beginning; the others wrap to the left.
    // The name's own closing space is not printed, so one more keeps the words off its colon.
    const float before = static_cast<float>(_name->LeftAnchor.Absolute + _name->Width() - _text->LeftAnchor.Absolute);
    // With the name ending 98 past the text's left edge and a space 5 wide, 98 / 5 is cut to 19,
    // and one more makes 20 spaces, or 100.
    const int spaces = std::max(0, static_cast<int>(before / SpaceWidth()) + 1);
    ChattingLineBase::SetText(std::string(static_cast<std::size_t>(spaces), ' ') + rows);
}

void ChattingLine_PC::OnUpdateButtons(int rightMargin) {
    if (const UIWidget* line = GetNode()->Get<UIWidget>())
        _text->SetWidth(line->Width() - rightMargin - _chatRightPadding - _text->LeftAnchor.Absolute);
}

} // namespace Tarvish
