/*
 * Turns a quiz's JSON into its question, choices, solutions and answer branches, then picks the
 * branch that fits the answers given. Parsing sorts the branches from most to least specific, and
 * the lookup relies on that order when it stops at its first match.
 */
#include "logic/playguide/QuizData.h"

#include "core/json/Json.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

namespace {
constexpr std::string_view AnyAnswer = "*";
// Any other key with text or a list as its value is read as a branch, so a new field of that kind
// must be listed here.
const std::vector<std::string_view> OwnKeys{"message", "choices", "solutions"};
} // namespace

QuizData QuizData::Parse(const JsonValue& quiz) {
    QuizData data;
    data.Message = Json::Get<std::string>(quiz, "message");
    data.Choices = Json::Get<std::vector<std::string>>(quiz, "choices");
    data.Solutions = Json::Get<std::vector<std::string>>(quiz, "solutions");
    if (!quiz.IsObject()) return data;
    for (const auto& [key, value] : quiz.Members()) {
        if (std::ranges::find(OwnKeys, key) != OwnKeys.end()) continue;
        Event event;
        for (const auto& part : Strings::SplitAndTrim(key, '|'))
            if (!part.empty()) event.Conditions.push_back(part);
        if (event.Conditions.empty()) continue;
        if (value.IsString())
            event.Messages = {value.AsString()};
        else if (value.IsArray())
            event.Messages = Json::Get<std::vector<std::string>>(quiz, key);
        else
            continue;
        // Numbered before the sort, so the index does not follow the sorted position; keys skipped
        // above use up no number.
        event.Index = static_cast<int>(data._events.size());
        data._events.push_back(std::move(event));
    }
    std::ranges::stable_sort(data._events, [](const Event& a, const Event& b) { return Comparison(a, b) < 0; });
    return data;
}

int QuizData::Comparison(const Event& left, const Event& right) {
    if (left.Conditions.size() != right.Conditions.size())
        return left.Conditions.size() > right.Conditions.size() ? -1 : 1;
    // With equal counts the last answer weighs most: "*|B" sorts before "A|*", since only the
    // latter ends in a wildcard.
    for (std::size_t at = left.Conditions.size(); at-- > 0;) {
        const bool leftAny = left.Conditions[at] == AnyAnswer;
        const bool rightAny = right.Conditions[at] == AnyAnswer;
        if (leftAny != rightAny) return leftAny ? 1 : -1;
    }
    return 0;
}

std::pair<std::vector<std::string>, int> QuizData::GetMessages(const std::vector<std::string>& answers) const {
    for (const Event& event : _events) {
        // A branch may be shorter than the answers: after A and B, "A|C" fails but "A" still
        // matches, its second answer unread.
        if (event.Conditions.size() > answers.size() || event.Messages.empty()) continue;
        bool matches = true;
        for (std::size_t at = 0; at < event.Conditions.size() && matches; ++at)
            matches = event.Conditions[at] == AnyAnswer || event.Conditions[at] == answers[at];
        if (matches) return {event.Messages, event.Index};
    }
    return {{}, -1};
}

bool QuizData::IsSolution(const std::string& choice) const {
    return !Solutions.empty() && std::ranges::find(Solutions, choice) != Solutions.end();
}

} // namespace Tarvish::Logic::PlayGuide
