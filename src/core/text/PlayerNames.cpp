/*
 * Cleans and checks character names. `FaultOf` reports the first broken rule, while `Fit` repairs
 * a name with `Tidy` and cuts it; `HasSyllables` decides in both which length limit holds.
 */
#include "core/text/PlayerNames.h"

#include "core/text/Strings.h"
#include "core/text/Utf8.h"

#include <re2/re2.h>

#include <algorithm>

namespace Tarvish::PlayerNames {

std::string Tidy(std::string name) {
    static const RE2 markup(R"([\[|\]])");
    static const RE2 blanks(R"([\s\p{Z}]{2,})");
    // Markup goes first: removing the bar from "a | b" leaves two blanks, which the next step
    // joins.
    RE2::GlobalReplace(&name, markup, "");
    RE2::GlobalReplace(&name, blanks, " ");
    return HasSyllables(name) ? Utf8::Substring(name, 0, MaxSyllables) : name;
}

bool HasSyllables(std::string_view text) {
    static const RE2 otherLetter(R"(\p{Lo})");
    return RE2::PartialMatch(text, otherLetter);
}

Fault FaultOf(std::string_view name) {
    static const RE2 allowed(R"([\p{L}\p{M}\p{Nd} .\-]*)");
    static const RE2 signsInARow(R"([.\-]{2})");
    const auto isBlankOrSign = [](char c) { return c == ' ' || c == '.' || c == '-'; };
    if (name.empty()) return Fault::Empty;
    if (!Utf8::IsValid(name) || !RE2::FullMatch(name, allowed)) return Fault::Sign;
    if (Utf8::Length(name) > (HasSyllables(name) ? MaxSyllables : MaxLetters)) return Fault::Length;
    // Blanks and signs are single bytes in UTF-8, so the first and last byte are enough to look
    // at.
    if (isBlankOrSign(name.front()) || isBlankOrSign(name.back())) return Fault::Ends;
    if (std::ranges::count(name, ' ') > 1) return Fault::Blanks;
    if (RE2::PartialMatch(name, signsInARow)) return Fault::SignsInARow;
    return Fault::None;
}

std::string Fit(std::string name) {
    if (!Utf8::IsValid(name)) return {};
    const std::string tidy = Tidy(std::move(name));
    // Trimming comes last because the cut can leave a blank at the end.
    return std::string(Strings::Trim(Utf8::Substring(tidy, 0, MaxLetters)));
}

} // namespace Tarvish::PlayerNames
