// The README's keys where they once did nothing: on the train, where the island's keys say when they work and Tab
// opens the train's menu, and the camera's Shift R.
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "render/camera/CameraController.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace Tarvish::Testing {
namespace {

void WithHeld(Player& player, KeyCode modifier, KeyCode key) {
    Input::Inject::Key(modifier, true);
    player.Wait(0.1);
    player.Press(key);
    Input::Inject::Key(modifier, false);
}

/// Presses a key and waits for the words that say why it does nothing here, then for them to go.
void ExpectReason(Player& player, std::string_view key, const std::function<void()>& press, const std::string& reason) {
    press();
    player.WaitUntil(Concat("the reason that ", key, " does nothing"),
                     [&] { return Strings::Contains(player.Read(), reason); });
    player.Look(Concat("key_", key));
    player.WaitUntil("the reason to go", [&] { return !Strings::Contains(player.Read(), reason); });
}

/// Lets the conductor's page type out, then moves on as a player would.
void NextPage(Player& player) {
    player.Wait(2.5);
    if (player.IsMobile())
        player.Click("Main/Touch");
    else
        player.Press(KeyCode::Space);
    player.Wait(0.3);
}

} // namespace

/// On the train the island's keys say that they work once the player is there, and Tab slides out the train's menu.
JOURNEY(keys_prologue) {
    Road::PressStart(player);
    player.WaitFor("PrologueCurtain/Year");
    player.WaitUntilGone("PrologueCurtain");
    player.WaitFor("Main/Talk/Box/Text");
    for (int page = 0; page < 3; ++page) NextPage(player);
    player.WaitFor("Main/System");
    const std::string later = L10N::T::_("섬에 도착하면 쓸 수 있습니다.");

    player.Step("the island's screens say that they open on the island");
    for (const auto& [name, key] : {std::pair{"P", KeyCode::P}, std::pair{"M", KeyCode::M}, std::pair{"C", KeyCode::C},
                                    std::pair{"K", KeyCode::K}, std::pair{"J", KeyCode::J}, std::pair{"I", KeyCode::I}})
        ExpectReason(player, name, [&] { player.Press(key); }, later);
    player.Step("the island's other keys say so too");
    for (const auto& [name, key] : {std::pair{"R", KeyCode::R}, std::pair{"Z", KeyCode::Z}, std::pair{"T", KeyCode::T},
                                    std::pair{"F12", KeyCode::F12}, std::pair{"Enter", KeyCode::Return}})
        ExpectReason(player, name, [&] { player.Press(key); }, later);
    ExpectReason(player, "Alt", [&] { WithHeld(player, KeyCode::LeftAlt, KeyCode::LeftAlt); }, later);

    player.Step("Tab slides out the train's menu, and again puts it away");
    const auto menuShown = [] { return UIManager::FindScript<PrologueLeftMenuListGroupBase>()->Show(); };
    player.Press(KeyCode::Tab);
    player.WaitUntil("the train's menu", menuShown);
    player.Wait(0.5);
    player.Expect(Strings::Contains(player.Read(), L10N::T::_("프롤로그 건너뛰기")), "the skip among its entries");
    player.Look("key_Tab");
    player.Press(KeyCode::Tab);
    player.WaitUntil("the train's menu put away", [&] { return !menuShown(); });
}

/// The wheel zooms the camera, and Shift R puts it back as it started.
JOURNEY(keys_camera) {
    Road::ReachIsland(player);
    const auto zoom = [] { return CameraController::Instance()->CurrentZoom(); };
    player.Step("the wheel zooms in");
    player.Expect(std::abs(zoom() - 1) < 0.01f, Concat("the camera at its first zoom, not ", zoom()));
    player.ZoomIn({Screen::Width() * 0.5f, Screen::Height() * 0.12f}, 4);
    player.Wait(1);
    player.Expect(zoom() > 1.1f, Concat("the camera nearer after the wheel, not at ", zoom()));
    player.Look("zoomed_in");
    player.Step("Shift R puts the camera back");
    WithHeld(player, KeyCode::LeftShift, KeyCode::R);
    player.Wait(0.5);
    player.Expect(std::abs(zoom() - 1) < 0.01f, Concat("the camera back at its first zoom, not ", zoom()));
    player.Look("camera_back");
}

} // namespace Tarvish::Testing
