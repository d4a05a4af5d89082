/*
 * Sends errors through a GameSession whose Gateway plays the web service and keeps the requests it
 * receives. The first test follows logged errors to the posted reports, and the second follows
 * entries of each level to the lines echoed on the console. Both subscribe to
 * ErrorReporter::ConsoleLine before they log anything, and both collect their deliberate errors
 * with TakeErrors.
 */
#include "app/errors/ErrorReporter.h"
#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Testing::GameSession;

TEST_F(GameSession, EachPlaceThatLogsAnErrorIsReportedOnceAndOnlyToAConfiguredService) {
    std::vector<std::string> console;
    ErrorReporter::ConsoleLine.Add(this, [&](const std::string& line) { console.push_back(line); });
    // Logged before addresses.json names a service, so it must leave no request behind, or the
    // count of two below would be three.
    Debug::LogError("unconfigured");

    JsonValue addresses;
    // The replacement puts a user part in front of the host and keeps the path, whose "7" is
    // expected back in "/api/7/store/".
    addresses.Set("CrashReportDsn", Strings::Replace(Gateway.Url("/7"), "//", "//public:secret@"));
    ASSERT_TRUE(AppData::WriteAllBytes("addresses.json", addresses.ToString()));
    Log::Warning("mild");
    // Both texts are logged from one line, which makes them one place, so "again" must not be
    // sent.
    for (const char* text : {"first", "again"}) Debug::LogError(text);
    ASSERT_TRUE(Testing::RunUntil([&] { return !Gateway.Requests().empty(); }));
    // Logged only after the first report has arrived, which fixes the order of the reports and
    // means that back() below has a request to look at.
    Debug::LogException(std::runtime_error("last"));
    ASSERT_TRUE(Testing::RunUntil([&] { return Strings::Contains(Gateway.Requests().back().Body, "last"); }));
    Testing::TakeErrors();

    const auto reports = Gateway.Requests();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Path, "/api/7/store/");
    const JsonValue report = JsonValue::Parse(reports[0].Body);
    EXPECT_EQ(report["message"].AsString(), "first");
    EXPECT_EQ(report["tags"]["type"].AsString(), "Error");
    EXPECT_EQ(report["log_type"].AsString(), "Error");
    EXPECT_THAT(report["stack_trace"].AsString(), testing::StartsWith("ErrorReporterTest.cpp:"));
    EXPECT_EQ(report["extra"].AsString(), report["stack_trace"].AsString()) << "the place again, beside the report";
    EXPECT_EQ(JsonValue::Parse(reports[1].Body)["log_type"].AsString(), "Exception");
    std::vector<std::string> tags;
    for (const auto& [name, value] : report["tags"].Members()) tags.push_back(name);
    // ElementsAre compares the order too, so a tag that is added, dropped or moved has to be
    // changed here as well.
    EXPECT_THAT(tags,
                testing::ElementsAre("Version", "ProcessorType", "ProcessorCount", "Device-Uid", "Device-Model",
                                     "Device-Name", "OS", "MemorySize", "GPU-Memory", "GPU-Name", "GPU-Vendor",
                                     "GPU-VendorID", "GPU-id", "GPU-Version", "GPU-ShaderLevel", "GPU-MaxTextureSize",
                                     "GPU-2DArrayTextures", "type", "playTime", "time", "PlayerId"));
    EXPECT_THAT(console, testing::Contains("<color=yellow>Warning</color> : mild"));
}

// Each entry is echoed as its kind and text, coloured but for plain lines, and then the place that logged it; what
// the entry says is escaped, so that only the colour is markup.
TEST_F(GameSession, TheConsoleEchoesEveryKindOfEntryWithItsPlace) {
    std::vector<std::string> console;
    ErrorReporter::ConsoleLine.Add(this, [&](const std::string& line) { console.push_back(line); });
    const struct {
        Log::Level Kind;
        std::string Line;
    } cases[] = {{Log::Level::Info, "Log: [c=red]said"},
                 {Log::Level::Warning, "<color=yellow>Warning</color> : [c=red]said"},
                 {Log::Level::Error, "<color=red>Error</color> : [c=red]said"},
                 {Log::Level::Exception, "<color=red>Exception</color> : [c=red]said"}};
    for (const auto& test : cases) {
        // Each case must see just its own two lines, the entry and then its place.
        console.clear();
        switch (test.Kind) {
        case Log::Level::Info: Log::Info("[c=red]said"); break;
        case Log::Level::Warning: Log::Warning("[c=red]said"); break;
        case Log::Level::Error: Debug::LogError("[c=red]said"); break;
        case Log::Level::Exception: Debug::LogException(std::runtime_error("[c=red]said")); break;
        }
        ASSERT_EQ(console.size(), 2u) << test.Line;
        // Escaping puts MarkupBreak after the square bracket of the message. The colour tags use
        // angle brackets, so the replacement leaves them alone.
        EXPECT_EQ(console[0], Strings::Replace(test.Line, "[", Concat("[", MarkupBreak)));
        EXPECT_THAT(console[1], testing::HasSubstr("ErrorReporterTest.cpp"));
    }
    Testing::TakeErrors();

    // The flag is global, so it is put back before the expectation and later tests see the build
    // they started with.
    const bool debugBuild = Debug::IsDebugBuild();
    Debug::SetDebugBuild(false);
    Log::Warning("unseen");
    Debug::SetDebugBuild(debugBuild);
    EXPECT_THAT(console, testing::Not(testing::Contains(testing::HasSubstr("unseen")))) << "a release build's console";
}

} // namespace
} // namespace Tarvish
