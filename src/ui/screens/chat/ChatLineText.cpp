#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/TesselText.h"

#include <cctype>

#include "core/colors/ColorExtensions.h"
#include "core/text/Utf8.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::ChatLineText {

using Logic::Social::ChatStruct;

namespace {

std::string Coloured(Color color, std::string_view text) {
    return "[" + ToHex(color) + "]" + std::string(text) + "[-]";
}

/// The client's own lines keep their markup.
bool IsOwnLine(const ChatStruct& chat) {
    return chat.EntityId == ChatStruct::SystemEntityId;
}

} // namespace

std::string Outside(std::string_view text, std::size_t maxLength) {
    std::string cut = Utf8::Length(text) > maxLength ? Utf8::Substring(text, 0, maxLength) + "…" : std::string(text);
    return EscapeMarkup(cut);
}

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

std::string Line(ChatStruct& chat) {
    const std::string name = Name(chat);
    return name.empty() ? Text(chat) : name + " " + Text(chat);
}

} // namespace Tarvish::ChatLineText
