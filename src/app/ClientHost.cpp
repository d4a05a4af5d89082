// The client's answers to what the layers below it ask through their seams.
#include "offline/ClientHost.h"
#include "app/GameManager.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/Platform.h"
#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/TableHost.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/toolkit/TesselTools.h"
#include "world/terrain/TerrainWater.h"

namespace Tarvish {
namespace {

// Answers questions and notices from lower layers with the client's own state. Three file-local
// objects each install themselves as the current host of one interface: the core's, the data
// tables' and the local server's. They hold no data: every call reads or changes the game manager,
// the platform or a logic system at that moment, so an answer follows the session as it changes.
// Several systems come and go, and their absence is turned into a neutral answer or a dropped
// notice.
class ClientHost final : public Host {
public:
    ClientHost() { Install(this); }
    // Takes the pointer back, since the object is gone after this and must not be asked again.
    ~ClientHost() override { Install(nullptr); }

    double ServerTime() const override { return Connections::Frontend().GetPredictedServerTime(); }
    double TimezoneOffset() const override {
        // Without an option system the offset is 0, so times stay unshifted.
        return OptionSystem::HasInstance() ? OptionSystem::GetTimezoneOffset() : 0;
    }
    bool IsSceneClosing() const override { return GameManager::IsSceneClosing; }
    std::string SessionToken() const override { return GameManager::SessionToken; }
    bool UsePCUI() const override { return Platform::Instance().UsePCUI(); }
    bool UsePCCoin() const override { return Platform::Instance().UsePCCoin(); }
    int Country() const override { return static_cast<int>(Platform::Instance().Country()); }

    // The platform takes the locale before it is announced, so that whatever reacts to the
    // announcement already finds the platform switched.
    void OnLocaleChanged(std::string_view locale) override {
        Platform::Instance().SetLocale(locale);
        TesselTools::AnnounceLocale(locale);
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
    // An id that no recipe has gives false, just as a recipe that is switched off does; callers
    // cannot tell the two apart.
    bool IsRecipeAvailable(const std::string& recipeId) const override {
        const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
        return recipe && recipe->Available;
    }
    bool IsBlueprintAvailable(const std::string& blueprintId) const override {
        const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(blueprintId);
        return blueprint && blueprint->Available;
    }

    // Empty either when no status effect system exists or when the commodity has no effect running
    // in it. The end is handed on as stored and not compared with the clock: an Until of 1200
    // comes back as 1200 even when the server time is already 1300.
    std::optional<double> PackageEndTime(const std::string& commodityId) const override {
        if (!StatusEffectSystem::HasInstance()) return std::nullopt;
        const auto* effect = StatusEffectSystem::Instance()->GetStatusEffectFromCommodity(commodityId);
        // The explicit optional gives both arms of the conditional a common type, which a bare
        // number and nullopt lack.
        return effect ? std::optional(effect->Until) : std::nullopt;
    }

    // With no game manager the notice is dropped, not kept for one created later.
    void NotifyYamlLoaded() override {
        if (GameManager::HasInstance()) GameManager::Instance()->NotifyYamlLoaded();
    }
};

class LocalServerHost final : public Offline::ClientHost {
public:
    LocalServerHost() { Install(this); }
    ~LocalServerHost() override { Install(nullptr); }

    std::string ClientVersion() const override { return CurrentBundleVersion::GetClientVersion(); }
    void FillRandomPlayerDisplayData(bool isMale, Shared::Player::Job job, Messages::PlayerDisplay& display) override {
        EditPlayerDisplayProxy::FillRandomPlayerDisplayData(isMale, job, display);
    }

    // The target and the reason are stored before leaving, because MoveToTitle may close the
    // connection and ask for the next scene within this call. From the first assignment on, a
    // cluster that is not null makes IsVisiting true.
    void JoinCluster(std::shared_ptr<Cluster> cluster) override {
        GameManager::ConnectCluster = std::move(cluster);
        GameManager::Emigrated = GameManager::EmigratedType::Explore;
        GameManager::Instance()->MoveToTitle();
    }
    // The caller shares ownership, so the cluster it holds outlives a later change of target; null
    // means that none is set.
    std::shared_ptr<Cluster> ConnectCluster() const override { return GameManager::ConnectCluster; }
    std::string ClusterKey() const override { return GameManager::ClusterKey; }
    void SetCluster(const std::string& key, const std::string& gatewayUrl, ClusterMode mode) override {
        GameManager::SetCluster(key, gatewayUrl, mode);
    }

    std::string CountryLetterCode() const override { return Platform::Instance().CountryLetterCode(); }
    std::string Vexid() const override { return Platform::Instance().Vexid(); }
    Platform::Form BuildSessionForm() const override { return Platform::Instance().BuildSessionForm(); }

    // Only passes the failure on to the game manager's listeners; the retrying stays with the
    // local server.
    void SaveFailed(const std::filesystem::path& folder, std::error_code error, double retrySeconds) override {
        if (GameManager::HasInstance())
            GameManager::Instance()->IslandSaveFailed.Raise(folder.string(), error, retrySeconds);
    }
    void SaveRecovered() override {
        if (GameManager::HasInstance()) GameManager::Instance()->IslandSavedAgain.Raise();
    }
    Terrain::WaterDepth::Rules WaterDepthRules() const override { return TerrainWater::CurrentDepths(); }
};

// Nothing uses these objects by name: constructing them is the whole registration. That happens
// during static initialisation, whose order across source files is not fixed, so their
// constructors should not reach for the client's other statics.
ClientHost host;
ClientTableHost tableHost;
LocalServerHost localServerHost;

} // namespace
} // namespace Tarvish
