#include "ui/screens/title/scene/TitleUIManager.h"

#include "ui/framework/screens/UIPrefabMap.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/title/login/TitleMenuGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleUIManager);

void TitleUIManager::OnAwake() {
    _instance = this;
    _linkedPrefabs.emplace(GetNode(), UIPrefabMap::GetTitle());
    _linkedPrefabs->Load({this, [](Node& screen) { screen.SetActive(false); }});
}

void TitleUIManager::OnStart() {
    // The pointer wears the game's pictures from the title on, through the prologue to the island.
    GameCursorUtil::Manager();
    Ref(Find<TitleMenuGroup>())->StartGame();
}

} // namespace Tarvish
