// The client's answers to what the layers below it ask through their seams.
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/Host.h"
#include "data/util/TableHost.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"

namespace Tarvish {
namespace {

class ClientHost final : public Host {
public:
    ClientHost() { Install(this); }
    ~ClientHost() override { Install(nullptr); }

    double ServerTime() const override { return Connections::Frontend().GetPredictedServerTime(); }
    double TimezoneOffset() const override {
        return OptionSystem::HasInstance() ? OptionSystem::GetTimezoneOffset() : 0;
    }
    bool IsSceneClosing() const override { return GameManager::IsSceneClosing; }
    std::string SessionToken() const override { return GameManager::SessionToken; }
    bool UsePCUI() const override { return Platform::Instance().UsePCUI(); }

    void OnLocaleChanged(std::string_view locale) override {
        Platform::Instance().SetLocale(locale);
        // TODO(toolkit): TextBuilder::WrapBySeperatorOnly = LocalizeSystem::IsUsingSpace(locale);
    }
};

class ClientTableHost final : public Yaml::TableHost {
public:
    ClientTableHost() { Install(this); }
    ~ClientTableHost() override { Install(nullptr); }

    // Before a cluster has been chosen there is no gateway to ask.
    bool IsOnline() const override { return GameManager::ClusterMode == ClusterMode::Online && !GatewayUrl().empty(); }
    std::string GatewayUrl() const override { return GameManager::GatewayUrl; }
    bool UsePCCoin() const override { return Platform::Instance().UsePCCoin(); }

    void NotifyYamlLoaded() override {
        if (GameManager::HasInstance()) GameManager::Instance()->NotifyYamlLoaded();
    }
};

ClientHost host;
ClientTableHost tableHost;

} // namespace
} // namespace Tarvish
