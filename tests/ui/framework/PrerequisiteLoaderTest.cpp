/*
 * Checks the line that a download loader shows while it reports progress: it counts files instead
 * of naming them, and a player visiting another island reads a different sentence from one at
 * home. Both sentences are checked with the debug build flag off and on.
 */
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/Screens.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using DownloadLine = ScreenTest;

TEST_F(DownloadLine, CountsTheFilesInThePlayersWordsWithoutTheirNames) {
    Node& line = *Templates::Instantiate("ui/controls/download_progress", MakeInterface("<Node/>"));
    auto& loader = *line.Get<PrerequisiteLoader>();
    const auto shown = [&] { return line.Find("Text")->Get<UILabel>()->GetText(); };
    loader.TotalCount = 3;
    // The flag is static and outlives the test, so its value is kept here and put back after the
    // loop.
    const bool wasDebug = Debug::IsDebugBuild();
    for (const bool debug : {false, true}) {
        Debug::SetDebugBuild(debug);
        GameManager::VisitsHost = false;
        loader.ProgressChanged(1, 0, "bundles$ui_sprites.pack");
        EXPECT_THAT(shown(), testing::StartsWith(L10N::T::_("다운로드 중: {0} / {1}", 1, 3)));
        EXPECT_THAT(shown(), testing::Not(testing::HasSubstr("ui_sprites"))) << "debug " << debug;
        // A visitor is told that the files are the host's island.
        GameManager::VisitsHost = true;
        // The first number is the one shown, so 2 with a TotalCount of 3 reads 2 / 3. The second
        // is 1 for a file tried again, which the two dots at the end mark.
        loader.ProgressChanged(2, 1, "bundles$tables.pack");
        EXPECT_THAT(shown(), testing::StartsWith(L10N::T::_("친구 섬의 파일을 받는 중: {0} / {1}", 2, 3)));
        EXPECT_THAT(shown(), testing::Not(testing::HasSubstr("tables")));
        EXPECT_THAT(shown(), testing::EndsWith("..")) << "a file tried again";
    }
    GameManager::VisitsHost = false;
    Debug::SetDebugBuild(wasDebug);
}

} // namespace
} // namespace Tarvish::Testing
