/*
 * Parses quizzes from inline JSON and checks which follow-up lines a run of answers selects, and
 * which choices count as right.
 */
#include "logic/playguide/QuizData.h"

#include "core/json/JsonValue.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;

TEST(QuizData, PicksTheMostSpecificBranchThatMatchesTheAnswersSoFar) {
    // Keys other than the quiz's own fields are branches, one part per answer, with * standing for
    // any answer. Indexes follow file order: "a" is 0, "*|b" is 1, "a|b" is 2. Answers a, b fit
    // both 1 and 2, and the exact one wins; c alone fits none and gives -1.
    const QuizData quiz = QuizData::Parse(JsonValue::Parse(R"({
        "message": "Which?", "choices": ["a", "b", "c"], "solutions": ["b"],
        "a": "first a", "*|b": ["then b", "after anything"], "a|b": "a then b", " | ": "nothing", "x": 3})"));
    EXPECT_EQ(quiz.Message, "Which?");
    const struct {
        std::vector<std::string> Answers;
        std::vector<std::string> Lines;
        int Index;
    } cases[] = {
        {{"a", "b"}, {"a then b"}, 2},
        {{"c", "b"}, {"then b", "after anything"}, 1},
        {{"a"}, {"first a"}, 0},
        {{"c"}, {}, -1},
    };
    for (const auto& test : cases) {
        const auto [lines, index] = quiz.GetMessages(test.Answers);
        EXPECT_EQ(lines, test.Lines) << testing::PrintToString(test.Answers);
        EXPECT_EQ(index, test.Index) << testing::PrintToString(test.Answers);
    }
    EXPECT_TRUE(quiz.IsSolution("b"));
    EXPECT_FALSE(quiz.IsSolution("a"));
}

TEST(QuizData, AQuizWithoutSolutionsHasNoRightAnswer) {
    const QuizData quiz = QuizData::Parse(JsonValue::Parse(R"({"choices": ["yes", "no"]})"));
    EXPECT_THAT(quiz.Choices, ElementsAre("yes", "no"));
    EXPECT_FALSE(quiz.IsSolution("yes"));
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
