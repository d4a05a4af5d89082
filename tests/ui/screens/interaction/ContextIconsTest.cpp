// The buttons of the context bar draw what a structure's parts name: an icon missing from the atlas would show as a
// question mark, and say nothing.
#include "actors/structures/ArtifactComponent.h"
#include "actors/structures/ArtifactManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/util/Loader.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarvish::Testing {

TEST(ContextIcons, EveryPartsIconIsInTheAtlas) {
    Display display;
    StartScreens({"interaction/"});
    Yaml::Util::Loader::Load();
    std::set<std::string> parts;
    for (const auto& [type, prototype] : Yaml::ArtifactPrototypeDict::All()) {
        parts.insert(prototype.components.begin(), prototype.components.end());
        parts.insert(prototype.client_only_components.begin(), prototype.client_only_components.end());
    }
    int named = 0;
    for (const std::string& part : parts) {
        const auto made = ArtifactManager::MakeComponentScript(part);
        const std::string icon = made ? made->ContextIcon() : std::string();
        if (icon.empty()) continue;
        ++named;
        EXPECT_TRUE(UISpriteManager::Instance()->TryGet(icon).has_value()) << part << " names " << icon;
    }
    // The bridge and the modular house name theirs.
    EXPECT_GE(named, 2);
}

} // namespace Tarvish::Testing
