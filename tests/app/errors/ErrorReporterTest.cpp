#include "app/errors/ErrorReporter.h"
#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/Strings.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Testing::GameSession;

TEST_F(GameSession, EachPlaceThatLogsAnErrorIsReportedOnceAndOnlyToAConfiguredService) {
    std::vector<std::string> console;
    ErrorReporter::ConsoleLine.Add(this, [&](const std::string& line) { console.push_back(line); });
    Debug::LogError("unconfigured");

    JsonValue addresses;
    addresses.Set("CrashReportDsn", Strings::Replace(Gateway.Url("/7"), "//", "//public:secret@"));
    ASSERT_TRUE(AppData::WriteAllBytes("addresses.json", addresses.ToString()));
    Log::Warning("mild");
    for (const char* text : {"first", "again"}) Debug::LogError(text);
    ASSERT_TRUE(Testing::RunUntil([&] { return !Gateway.Requests().empty(); }));
    Debug::LogException(std::runtime_error("last"));
    ASSERT_TRUE(Testing::RunUntil([&] { return Strings::Contains(Gateway.Requests().back().Body, "last"); }));
    Testing::TakeErrors();

    const auto reports = Gateway.Requests();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Path, "/api/7/store/");
    const JsonValue report = JsonValue::Parse(reports[0].Body);
    EXPECT_EQ(report["message"].AsString(), "first");
    EXPECT_EQ(report["tags"]["type"].AsString(), "Error");
    std::vector<std::string> tags;
    for (const auto& [name, value] : report["tags"].Members()) tags.push_back(name);
    EXPECT_THAT(tags,
                testing::ElementsAre("Version", "ProcessorType", "ProcessorCount", "Device-Uid", "Device-Model",
                                     "Device-Name", "OS", "MemorySize", "GPU-Memory", "GPU-Name", "GPU-Vendor",
                                     "GPU-VendorID", "GPU-id", "GPU-Version", "GPU-ShaderLevel", "GPU-MaxTextureSize",
                                     "GPU-2DArrayTextures", "type", "playTime", "time", "PlayerId"));
    EXPECT_THAT(console, testing::Contains("<color=yellow>Warning</color> : mild"));
}

} // namespace
} // namespace Tarvish
