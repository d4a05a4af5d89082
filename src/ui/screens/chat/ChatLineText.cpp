/*
 * Builds the markup strings for chat lines and their delivery notes. Text from other players
 * passes through Outside, which cuts and escapes it, before Coloured wraps it in tags; the
 * client's own lines and emoticon lines skip that step. Line joins what Name and Text return,
 * while SentText and DeliveryNote choose by SendState.
 */
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/TesselText.h"

#include <cctype>

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::ChatLineText {

using Logic::Social::ChatStruct;

namespace {

/// A line on its way is greyed over its kind's colour, until the chat server says it back.
constexpr Color SendingTextColor = Color::FromRgb(0x9A9A9A);
constexpr Color UnsentColor = Color::FromRgb(0xFF7A6B);

std::string Coloured(Color color, std::string_view text) {
    return "[" + ToHex(color) + "]" + std::string(text) + "[-]";
}

/// The client's own lines keep their markup.
bool IsOwnLine(const ChatStruct& chat) {
    return chat.EntityId == ChatStruct::SystemEntityId;
}

} // namespace

// Cuts before escaping, so that no escape is split and the limit counts what was typed. The
// ellipsis comes on top: a name of 30 code points with a limit of 24 becomes 24 and the mark.
std::string Outside(std::string_view text, std::size_t maxLength) {
    std::string cut = Utf8::Length(text) > maxLength ? Utf8::Substring(text, 0, maxLength) + "…" : std::string(text);
    return EscapeMarkup(cut);
}

// The loop skips icon tags that are left after StripSymbols: two icons with a space between them
// give false, an icon and a letter give true.
bool HasCharacter(std::string_view text) {
    const std::string plain = TesselText::StripSymbols(text);
    std::string_view rest = plain;
    while (!rest.empty()) {
        if (rest.starts_with("[icon=")) {
            const auto end = rest.find(']');
            if (end == std::string_view::npos) return true;
            rest.remove_prefix(end + 1);
            continue;
        }
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // Korean text have where char is signed.
        if (!std::isspace(static_cast<unsigned char>(rest.front()))) return true;
        rest.remove_prefix(1);
    }
    return false;
}

std::string Name(const ChatStruct& chat) {
    if (!chat.Name || chat.Name->empty()) return {};
    const std::string name = IsOwnLine(chat) ? *chat.Name : Outside(*chat.Name, MaxNameLength);
    return Coloured(chat.GetNameColor(), name);
}

std::string Text(ChatStruct& chat) {
    return Text(chat, chat.GetMsgColor(Colors::White));
}

std::string Text(ChatStruct& chat, Color color) {
    const std::string& text = chat.FindText();
    // An emoticon's icon line is nothing but one icon that the table knows.
    const bool keepsMarkup = IsOwnLine(chat) || SocialSystem::IsEmoticonLine(text);
    return Coloured(color, keepsMarkup ? text : Outside(text, MaxTextLength));
}

std::string SentText(ChatStruct& chat, Color plain) {
    // Only a line in Sending is greyed; one that could not be sent has its kind's colour again.
    return chat.SendState == ChatStruct::Delivery::Sending ? Text(chat, SendingTextColor)
                                                           : Text(chat, chat.GetMsgColor(plain));
}

std::string DeliveryNote(const ChatStruct& chat, Color noteColor, int size) {
    using Delivery = ChatStruct::Delivery;
    if (chat.SendState == Delivery::Said) return {};
    const bool sending = chat.SendState == Delivery::Sending;
    const std::string note =
        sending ? L10N::T::_("보내는 중…") : L10N::T::Format("[icon=icon_caution] {0}", L10N::T::_("보내지 못함"));
    const std::string sized = size > 0 ? L10N::T::Format("[size={0}]{1}[/size]", size, note) : note;
    return " [c]" + Coloured(sending ? noteColor : UnsentColor, sized) + "[/c]";
}

std::string Line(ChatStruct& chat) {
    const std::string name = Name(chat);
    // The space goes with the name, so a nameless line starts with its text.
    return name.empty() ? Text(chat) : name + " " + Text(chat);
}

} // namespace Tarvish::ChatLineText
