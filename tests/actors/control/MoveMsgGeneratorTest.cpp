/*
 * Checks how recorded movement is thinned out: CompactPath drops points inside an even stretch,
 * and CompactMovement joins neighbouring steps of one motion and compacts the joined path. Results
 * are compared by their x values.
 */
#include "actors/control/MoveMsgGenerator.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Messages::Location;

Location At(double time, float x, float y = 0, std::uint8_t floor = 0) {
    return {.Position = {x, y}, .Time = time, .Floor = floor};
}

std::vector<float> XsOf(const std::vector<Location>& path) {
    std::vector<float> xs;
    for (const Location& location : path) xs.push_back(location.Position.x);
    return xs;
}

// Small unevenness is allowed: 205 is dropped where a steady pace would give 200. A change of
// floor keeps the points on both sides, here 100 and 200, and so does a jump without any time
// passing, here 100 and 5000.
TEST(MoveMsgGenerator, APathKeepsOnlyTheEndsOfItsStretches) {
    const struct {
        const char* Name;
        std::vector<Location> Path;
        std::vector<float> Kept;
    } cases[] = {
        {"empty", {}, {}},
        {"even", {At(0, 0), At(1, 100), At(2, 205), At(3, 300)}, {0, 300}},
        {"a bend", {At(0, 0), At(1, 100), At(2, 200), At(3, 210, 90), At(4, 220, 180)}, {0, 210, 220}},
        {"a bend, in steps that share their ends",
         {At(0, 0), At(0, 0), At(1, 100), At(1, 100), At(2, 110, 90), At(2, 110, 90), At(3, 120, 180)},
         {0, 110, 120}},
        {"a stair", {At(0, 0), At(1, 100), At(2, 200, 0, 1), At(3, 300, 0, 1), At(4, 400, 0, 1)}, {0, 100, 200, 400}},
        {"a teleport within a frame", {At(0, 0), At(1, 100), At(1, 5000), At(2, 5100)}, {0, 100, 5000, 5100}},
    };
    for (const auto& [name, path, kept] : cases) EXPECT_EQ(XsOf(MoveMsgGenerator::CompactPath(path)), kept) << name;
}

TEST(MoveMsgGenerator, RunsOfOneMotionGoOutAsOneMovement) {
    const std::vector<Messages::Movement> steps{{"Run", 34, 1, 540, {At(0, 0), At(1, 100)}},
                                                {"Run", 34, 1, 540, {At(1, 100), At(2, 200)}},
                                                {"Run", 34, 2, 540, {At(2, 200), At(3, 300)}},
                                                {"Stand", 34, 2, 540, {At(4, 300)}}};
    // The first two steps join. The third is also a run, but its third field is 2 instead of 1, so
    // it stays apart, and the stand makes three.
    const auto sent = MoveMsgGenerator::CompactMovement(steps);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(XsOf(sent[0].Path), (std::vector<float>{0, 200}));
    EXPECT_EQ(sent[2].MotionName, "Stand");
}

} // namespace
} // namespace Tarvish
