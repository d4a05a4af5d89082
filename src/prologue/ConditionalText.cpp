/*
 * Replaces the first pair of braces in a text with a value worked out from the local player or
 * today's local date. Format finds the braces and Evaluate decides what goes in, trying the
 * conditional form before the date names.
 */
#include "prologue/ConditionalText.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/Format.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/time/Times.h"

namespace Tarvish::ConditionalText {
namespace {

std::string Evaluate(std::string_view placeholder) {
    if (const auto choice = ExtractConditionalExpress(placeholder)) {
        // "male" is the one condition known; with another, both results are dropped.
        if (!Strings::EqualsIgnoreCase(choice->Condition, "male")) return {};
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        // Without a local player the second result is taken.
        return player && player->IsMale() ? choice->ResultIfTrue : choice->ResultIfFalse;
    }
    const DateTime::Fields today = Times::UnixTimeToDateTimeLocal(Times::UnixTimeNow()).WallClock();
    if (Strings::EqualsIgnoreCase(placeholder, "year")) return Strings::Format("{0:D4}", today.Year);
    if (Strings::EqualsIgnoreCase(placeholder, "month")) return Strings::Format("{0:D2}", today.Month);
    if (Strings::EqualsIgnoreCase(placeholder, "day")) return Strings::Format("{0:D2}", today.Day);
    return {};
}

} // namespace

std::string Format(std::string text) {
    if (text.starts_with('#')) text = LocalizeSystem::Get(text);
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    // Covers a text without "{" too: `open` is then npos, which is greater than any position of
    // "}".
    if (close == std::string::npos || close < open) return text;
    return text.replace(open, close - open + 1, Evaluate(text.substr(open + 1, close - open - 1)));
}

std::optional<ConditionalExpr> ExtractConditionalExpress(std::string_view text) {
    const std::size_t question = text.find('?');
    if (question == 0 || question == std::string_view::npos) return std::nullopt;
    const std::string_view results = text.substr(question + 1);
    // Without a colon the whole rest is the first result and the second is empty. For "male ? he"
    // both bounds stop at the end of the text, where substr still gives an empty string instead of
    // throwing.
    const std::size_t colon = std::min(results.find(':'), results.size());
    return ConditionalExpr{std::string(Strings::Trim(text.substr(0, question))),
                           std::string(Strings::Trim(results.substr(0, colon))),
                           std::string(Strings::Trim(results.substr(std::min(colon + 1, results.size()))))};
}

} // namespace Tarvish::ConditionalText
