#include "support/client/GameScreens.h"

#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish::Testing {

void StartScreens(std::initializer_list<std::string_view> wanted) {
    for (const std::string& file : Content::List("ui/screens", ".xml")) {
        const auto covers = [&](std::string_view path) { return file.starts_with(Concat("ui/screens/", path)); };
        if (std::ranges::none_of(wanted, covers)) WriteContent(file, "<Node/>");
    }
    // As in the game, the game manager has made the systems by the time the screens hook into them; one that a screen
    // made, or one not yet started, would make them again under the screens as it starts.
    if (!GameManager::Instance()->HasStarted()) RunFrames(1);
    Templates::Instantiate("ui/root")->Add<UIManager>();
    RunFrames(3);
}

} // namespace Tarvish::Testing
