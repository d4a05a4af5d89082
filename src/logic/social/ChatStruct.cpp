/*
 * Turns the body of a chat line into what a screen shows: its kind, its text and its colours. Body
 * holds one of several message types, and Body.As yields null for a type that it does not hold, so
 * the methods probe for the types they care about. FindText keeps the text that ComputeText
 * builds, and builds it anew when TranslationOn and _translated differ.
 */
#include "logic/social/ChatStruct.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/TesselText.h"

namespace Tarvish::Logic::Social {

using Shared::Chat::ChannelType;
namespace M = Messages;

const Color ChatStruct::ColorMsgRadioDictation = Color::FromRgb(0xFFD49C);
const Color ChatStruct::ColorMsgClan = PresetColor::PlayerClan;
const Color ChatStruct::ColorMsgClanWar = PresetColor::PlayerClan;
const Color ChatStruct::ColorMsgSystem = Color::FromRgb(0x77FF55);
const Color ChatStruct::ColorMsgConversation = Color::FromRgb(0xFF7ACF);
const Color ChatStruct::ColorMsgParty = PresetColor::PlayerParty;
const Color ChatStruct::ColorMsgNotice = Color::FromRgb(0x3EBAEC);
const Color ChatStruct::ColorNameDefault = Color::FromRgb(0xFFFFFF);
const Color ChatStruct::ColorNameLocalPlayer = Color::FromRgb(0x7AACFF);
const Color ChatStruct::ColorNameNonSystem = Color::FromRgb(0xFFD85B);
const Color ChatStruct::ColorNameSystem = Color::FromRgb(0xB8B8B8);

// A message without a speaker leaves Name unset. Fields not filled here keep the defaults of the
// class, so the line counts as Said.
std::shared_ptr<ChatStruct> ChatStruct::Make(const M::Message_& message, ChannelType type) {
    auto chat = std::make_shared<ChatStruct>();
    chat->EntityId = message.EntityId;
    chat->Body = message.Body;
    chat->Time = message.Time;
    chat->Type = type;
    if (message.Speaker) chat->Name = message.Speaker->Name;
    return chat;
}

std::string ChatStruct::SourceLang() const {
    const auto* talk = Body.As<M::TranslatedRadioTalk>();
    return talk && talk->SrcLang ? *talk->SrcLang : std::string();
}

bool ChatStruct::HasTranslatedText() const {
    const auto* talk = Body.As<M::TranslatedRadioTalk>();
    return talk && talk->TranslatedText;
}

// Lines in the reader's own language and the player's own lines stay as they were written, even
// when translations came with them.
bool ChatStruct::Translatable() const {
    return HasTranslatedText() && SourceLang() != LocalizeSystem::LocaleLanguage() && EntityId != GameManager::PlayerId;
}

bool ChatStruct::IsEventMessage() const {
    return Body.As<M::RadioEntered>() || Body.As<M::RadioLeft>();
}

bool ChatStruct::IsNoticeMessage() const {
    return Body.As<M::RadioNotice>() || Body.As<M::RadioAlert>();
}

ChatStruct::ChatMsgType ChatStruct::MsgType() const {
    if (Body.As<M::RadioDictation>()) return ChatMsgType::Dictation;
    if (IsEventMessage()) return ChatMsgType::ChannelUpdated;
    // Other bodies, notices and alerts among them, count as Talk.
    if (Body.As<M::RadioPin>() || Body.As<M::RadioPinWithText>() || Body.As<M::RadioLink>()) return ChatMsgType::Link;
    return ChatMsgType::Talk;
}

// The reference points into the cache, so a later call that builds the text anew changes the
// string the caller holds. A changed Body alone does not cause that.
const std::string& ChatStruct::FindText() {
    if (!_cachedText || TranslationOn != _translated) _cachedText = ComputeText();
    return *_cachedText;
}

std::string ChatStruct::ComputeText() {
    if (const auto* talk = Body.As<M::TranslatedRadioTalk>()) {
        _translated = false;
        std::string text = talk->Text;
        if (TranslationOn && Translatable()) {
            // Translatable has already made sure that TranslatedText is there. The reader's
            // language is tried first, then English, then the original text: with a reader of "ko"
            // and translations for "en" and "ja", the English one is shown.
            const auto& translations = *talk->TranslatedText;
            auto found = translations.find(LocalizeSystem::LocaleLanguage());
            if (found == translations.end()) found = translations.find("en");
            if (found != translations.end() && !found->second.empty()) text = found->second;
            // Set even when no translation was found and the original stays. Otherwise the flag
            // would go on differing from TranslationOn, and FindText would build the same text at
            // each call.
            _translated = true;
        }
        return TesselText::StripSymbols(text);
    }
    if (const auto* talk = Body.As<M::RadioTalk>()) return TesselText::StripSymbols(talk->Text);
    if (const auto* text = Body.As<M::RadioText>()) return TesselText::StripSymbols(text->Text);
    // Recognised speech is a player's words like typed ones: whatever markup it carries is not theirs to style with.
    if (const auto* dictation = Body.As<M::RadioDictation>()) return TesselText::StripSymbols(dictation->Text);
    if (const auto* notice = Body.As<M::RadioNotice>()) return notice->Text;
    if (const auto* alert = Body.As<M::RadioAlert>()) return alert->Text;
    if (const auto* link = Body.As<M::RadioLink>()) return link->Text;
    // The server names the island; a pin that reaches the chat without its name says no less than where it lies.
    if (const auto* pin = Body.As<M::RadioPin>())
        return pin->RegionName.empty() ? L10N::T::_("위치를 공유합니다.")
                                       : L10N::T::_("{0} 섬의 위치를 공유합니다.", pin->RegionName);
    if (const auto* pin = Body.As<M::RadioPinWithText>()) return pin->Text;
    // A body without a text to show, such as someone entering or leaving, gives an empty string.
    return {};
}

Color ChatStruct::GetMsgColor(Color defaultColor) const {
    // The kind of body goes before the channel: a dictation on the clan channel gets the dictation
    // colour, not the clan's.
    if (Body.As<M::RadioDictation>()) return ColorMsgRadioDictation;
    if (IsNoticeMessage()) return ColorMsgNotice;
    switch (Type) {
    case ChannelType::Clan: return ColorMsgClan;
    case ChannelType::System: return ColorMsgSystem;
    case ChannelType::Conversation: return ColorMsgConversation;
    case ChannelType::ClanWar: return ColorMsgClanWar;
    case ChannelType::Party: return ColorMsgParty;
    default: return defaultColor;
    }
}

Color ChatStruct::GetNameColor() const {
    if (EntityId == GameManager::PlayerId) return ColorNameLocalPlayer;
    if (Type == ChannelType::System) return ColorNameSystem;
    // Relies on the declaration order of ChannelType: an enumerator added between these two gets
    // this colour as well.
    if (Type >= ChannelType::Region && Type <= ChannelType::PersonalRegions) return ColorNameNonSystem;
    return ColorNameDefault;
}

} // namespace Tarvish::Logic::Social
