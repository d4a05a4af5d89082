/*
 * Fixes the words and answers that reports exchange with their gateway, and the shape of the
 * status message, whose code block must survive any text a player types.
 */
#include "logic/reports/SendReportSystem.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Category = SendReportSystem::PlayerReportCategory;
using Response = SendReportSystem::Response;

TEST(Reports, WordsAndAnswersOfTheGateway) {
    EXPECT_EQ(SendReportSystem::CategoryWord(Category::ImproperName), "improper_name");
    EXPECT_EQ(SendReportSystem::CategoryWord(Category::Etc), "etc");
    // 42 is cast to the enum to stand for a value with no word of its own; it must come out as
    // "none".
    EXPECT_EQ(SendReportSystem::CategoryWord(static_cast<Category>(42)), "none");
    const std::pair<int, Response> answers[] = {{400, Response::BadRequest},
                                                {404, Response::NotFound},
                                                {409, Response::Conflict},
                                                {500, Response::Error},
                                                {0, Response::Error}};
    // Status 0 carries no HTTP code, yet it gives the same Error as 500.
    for (const auto& [status, response] : answers) EXPECT_EQ(SendReportSystem::ToResponse(false, status), response);
    EXPECT_EQ(SendReportSystem::ToResponse(true, 200), Response::Done);
}

TEST(Reports, TheStatusMessageStaysOneCodeBlockWhateverThePlayerWrites) {
    const std::string message =
        SendReportSystem::StatusMessage("It froze ``` here", "선셋 편지", "live", "ko", "Robin", "e1", "(E001)\n");
    EXPECT_TRUE(message.starts_with("```[선셋 편지] live/ko/Robin/e1\n(E001)\nIt froze "));
    EXPECT_TRUE(message.ends_with(" here```"));
    // Only the block's own two fences are left.
    std::size_t fences = 0;
    // The search moves on by one character, not three, so a run of four backticks would count as
    // two fences and fail the check too.
    for (std::size_t at = message.find("```"); at != std::string::npos; at = message.find("```", at + 1)) ++fences;
    EXPECT_EQ(fences, 2u);
}

} // namespace
} // namespace Tarvish
