// A fixture with a running game manager, in scenes that hold nothing else, and a scripted server to log in to.
#pragma once

#include "core/shared/ClusterMode.h"
#include "support/engine/WebServer.h"
#include "support/net/ScriptedServer.h"
#include "world/terrain/TerrainBase.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>

namespace Tarvish::Testing {

/// An island without chunks. The game reconnects only once it has one.
class BareTerrain final : public TerrainBase {
    TileMoveType GetTileMoveType(Vector3) const override { return TileMoveType::None; }
    bool IsBushWhackableSize(const ImmovableBase*) const override { return false; }
    bool IsShakable(const ImmovableBase*) const override { return false; }
    void ApplyTileSet() override {}
};

class GameSession : public testing::Test, public Owner {
protected:
    /// Starts at the title.
    void SetUp() override;
    /// Puts the process-wide state back as it was.
    void TearDown() override;

    /// As the title screen would: connects, authenticates, loads the main scene and gets ready.
    void LogIn(ClusterMode mode = ClusterMode::Offline);
    /// Runs frames until the game has arrived in the scene.
    void AwaitScene(std::string_view name);
    /// Gives up what is still waiting, then sends a request by that and waits out the time any request is given: how
    /// often the connection's handler, which tells the player, heard that a request went unanswered.
    int TimesToldUnanswered(const std::function<void()>& send);
    /// A request by its name, and what sends it.
    struct Sending {
        const char* Request;
        std::function<void()> Send;
    };
    /// Holds that each of them, left unanswered, is told once.
    void ExpectEachToldUnansweredOnce(std::initializer_list<Sending> sendings);

    /// Reset it to have the server go away.
    std::optional<ScriptedServer> Server{std::in_place};
    WebServer Gateway;

private:
    int _toldUnanswered = 0;
};

} // namespace Tarvish::Testing
