// A quiz of a guide event: a question, its choices, the right ones, and what is said after each run of answers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {
class JsonValue;
}

namespace Tarvish::Logic::PlayGuide {

class QuizData {
public:
    /// The lines said when the answers so far match `Conditions`, one a question; "*" matches any answer.
    struct Event {
        std::vector<std::string> Conditions;
        std::vector<std::string> Messages;
        /// Its place among the kept branches, in the file's order.
        int Index = 0;
    };

    std::vector<std::string> Choices;
    std::vector<std::string> Solutions;
    std::string Message;

    static QuizData Parse(const JsonValue& quiz);
    /// More conditions first; then, from the last condition back, a branch without "*" before one with it.
    static int Comparison(const Event& left, const Event& right);
    /// The lines of the first branch that matches, and its index; none and -1 when nothing does.
    std::pair<std::vector<std::string>, int> GetMessages(const std::vector<std::string>& answers) const;
    bool IsSolution(const std::string& choice) const;

private:
    std::vector<Event> _events;
};

} // namespace Tarvish::Logic::PlayGuide
