// Opens the shop as an online game does, where the server's options allow it.
#pragma once

#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/ShopGroup.h"

namespace Tarvish::Testing {

/// Leaves the game in cluster mode Online: the caller sets it back to Offline.
inline ShopGroup* OpenOnlineShop() {
    Yaml::Util::Loader::Load();
    StartScreens({"shop/"});
    GameManager::ClusterMode = ClusterMode::Online;
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
    ShopSystem::Instance()->CheckAvailable();
    ShopGroup* shop = UIManager::FindScript<ShopGroup>();
    shop->Open();
    return shop;
}

} // namespace Tarvish::Testing
