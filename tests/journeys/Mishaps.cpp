// What can go wrong on the way to the island. Each must end at the title with a reason, and trying again must work.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/ManualTranslator.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/io/sockets/Tcp.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "offline/server/Gateway.h"
#include "support/client/journey/Road.h"
#include "support/engine/WebServer.h"
#include "support/offline/LocalIsland.h"

#include <fstream>

namespace Tarvish::Testing {
namespace {

constexpr double CurtainPatience = 70;

void ExpectTitleToSay(Player& player, const std::string& reason) {
    player.Step("reading the reason");
    player.WaitFor(Concat("Bottom/'", reason, "'"), CurtainPatience);
    Road::AwaitTitle(player);
    player.Look("mishap");
    player.Errors.clear();
    player.ExpectsErrors = false;
}

} // namespace

JOURNEY(taken_port) {
    for (const uint16_t offset : {0, 1}) {
        {
            const TcpListener squatter({"0.0.0.0", static_cast<uint16_t>(Offline::Gateway::DefaultPort + offset)}, 1);
            player.ExpectsErrors = true;
            Road::PressStart(player);
            // The player is told which port, not that the game may be running already, which it is not.
            const std::string said = L10N::T::_("섬을 열 수 없습니다.\n섬에 필요한 {0}번 포트를 다른 프로그램이 쓰고 "
                                                "있습니다. 그 프로그램을 닫은 뒤 다시 시도해 주세요.",
                                                Offline::Gateway::DefaultPort + offset);
            ExpectTitleToSay(player, said.substr(said.find('\n') + 1));
        }
        Road::TryAgain(player);
        player.Restart();
    }
}

JOURNEY(missing_table) {
    const auto overlay = Files::DataFolder() / "overlay";
    std::filesystem::create_directories(overlay / "offline/assets");
    std::ofstream(overlay / "offline/assets/constants.json").flush();
    Content::SetOverlay(overlay);
    player.ExpectsErrors = true;
    Road::PressStart(player);
    ExpectTitleToSay(player, L10N::ManualTranslator::DataLoadError());

    Content::SetOverlay({});
    Road::TryAgain(player);
}

JOURNEY(withheld_chunk) {
    // A stand-in for the gateway has the chunks around the landing place, but for the one under the player's feet.
    constexpr Point2 LandingChunk{3, 4};
    WebServer withholder;
    {
        Yaml::Util::Loader::Load();
        LocalIsland island;
        island.Post("/players", "name=Robin&gender=female&region=pe10gr_1");
        LocalIsland reopened;
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                const std::string path = Concat("/terrains/1/", LandingChunk.x + x, ",", LandingChunk.y + y);
                if (x != 0 || y != 0) withholder.Answer(path, reopened.Get(path).Body);
            }
        }
    }
    player.Restart();
    Scene::Loaded().Add(&player, [url = withholder.Url()] {
        if (GameManager::IsMainScene()) GameManager::GatewayUrl = url;
    });
    player.ExpectsErrors = true;
    Road::PressStart(player);
    ExpectTitleToSay(player, L10N::T::_("지형 정보를 불러오는데 실패하였습니다."));

    Scene::Loaded().RemoveAll(&player);
    Road::TryAgain(player);
}

} // namespace Tarvish::Testing
