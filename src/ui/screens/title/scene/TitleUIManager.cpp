#include "ui/screens/title/scene/TitleUIManager.h"

#include "ui/framework/screens/UIPrefabMap.h"
#include "ui/screens/title/login/TitleMenuGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleUIManager);

void TitleUIManager::OnAwake() {
    _instance = this;
    _linkedPrefabs.emplace(GetNode(), UIPrefabMap::GetTitle());
    _linkedPrefabs->Load({this, [](Node& screen) { screen.SetActive(false); }});
}

void TitleUIManager::OnStart() {
    Ref(Find<TitleMenuGroup>())->StartGame();
}

} // namespace Tarvish
