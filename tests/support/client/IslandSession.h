// A fixture with the real main scene, logged in to the real local server over its sockets, without the title.
#pragma once

#include "support/client/GameSession.h"
#include "support/engine/Display.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish {
class PlayerBehavior;
}

namespace Tarvish::Testing {

/// Only the frames of `Look` are drawn. Characters animate once they have been seen.
class IslandSession : public GameSession {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Logs the host in, making the character the first time, and waits for the land around it. It stays noon.
    void Land();
    /// Lands, and runs frames until the loading curtain has lifted, for at most 15 seconds.
    void LandPastTheCurtain();
    /// Teleports the local player to the middle of a tile, and waits likewise.
    void GoTo(Point2 tile);
    /// Runs frames until the chunks around the player are in.
    void Settle();
    /// With a name, the picture is also saved as build/shots/NAME.png.
    Image Look(std::string_view name = {});

    static PlayerBehavior& Me();
    /// The nearest tile that suits, within the loaded chunks; throws when there is none.
    static Point2 FindTile(const std::function<bool(Point2)>& suits);

    std::optional<LocalIsland> Island;
    /// The screen's size in pixels, set before `SetUp`.
    glm::ivec2 ScreenSize{1280, 720};

private:
    std::optional<Display> _display;
};

} // namespace Tarvish::Testing
