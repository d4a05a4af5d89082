// What the online test world says, in the language that the player logged in with, as a service answers: its fixtures
// are written in Korean, and online/texts.LOCALE.json beside them holds its words in another language, by the Korean.
//
//     world.Say("판자문")        // "Plank Door" for a player who logged in in English
#pragma once

#include "net/wire/AnyOf.h"

#include <string>
#include <string_view>

namespace Tarvish::Testing::Online {

/// The world's words for a text in the locale, such as "en_US": the text itself in Korean, or when it has no others.
std::string Said(std::string_view text, std::string_view locale);

/// The record with each of its texts, at any depth, as the world says it in the locale; empty where the locale's
/// words are the fixtures' own.
Messages::AnyRecord InLanguage(Messages::RecordView record, std::string_view locale);

} // namespace Tarvish::Testing::Online
