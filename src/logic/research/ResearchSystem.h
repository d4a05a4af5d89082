// Research: a tribe researches at a laboratory, and a player researches personally at a research structure, each
// spending currency for a status effect. This asks the server what a laboratory or structure offers, keeps the
// tribe's research list for a minute, starts researches, and fills a laboratory's menu with its researches.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedData.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/shared/Laboratory.h"
#include "engine/base/Callback.h"
#include "net/messages/progression/Research.h"
#include "net/messages/structures/PropKey.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class InteractionMenuList;
class InteractionObject;

/// What an offer lets the player research: the available ids, then the unavailable ones with the grade they need.
namespace AvailablePersonalResearchExtension {
std::vector<std::pair<std::string, std::optional<int>>>
ResearchableIds(const Messages::AvailablePersonalResearch& offer);
/// That of the first entry in the table; Invalid when none is.
Shared::Laboratory::ResearchCategory GetCategory(const Messages::AvailablePersonalResearch& offer);
} // namespace AvailablePersonalResearchExtension

class ResearchSystem : public GameSystem<ResearchSystem> {
    COMPONENT(ResearchSystem, GameSystem)

public:
    static constexpr float ClanResearchCacheSeconds = 60;
    /// How long a busy laboratory's notice stays.
    static constexpr float BusyLabSeconds = 3;

    /// An empty list, at once, for a player without a tribe.
    void GetClanResearchList(Callback<void(const Messages::ClanResearchList&)> callback, bool ignoreCache = false);
    void StartClanResearch(const std::string& labEntityId, Point2 tile, const std::string& researchId);
    /// Null for any reply but the offer.
    static void GetAvailablePersonalResearch(const Messages::PropKey& key,
                                             Callback<void(const Messages::AvailablePersonalResearch*)> callback);
    /// Told whether the reply was a success.
    static void StartPersonalResearch(const Messages::PropKey& key, const std::string& researchId,
                                      Callback<void(bool)> callback);
    /// The first research of the category, in table order, whose effect the player has at its level.
    static std::optional<std::string> GetCurrentPersonalResearch(Shared::Laboratory::ResearchCategory category);

    void OnPostTouched(InteractionMenuList& menu, const InteractionObject& target);

private:
    using AvailableIds = std::optional<std::vector<std::string>>;
    using AvailableIdsCache = AsyncCachedDictionary<std::string, AvailableIds>;

    void OnAwake() override;
    void OnStart() override;
    void AvailableClanResearchOf(const std::string& labEntityId,
                                 Callback<void(const std::string&, const std::vector<std::string>*)> answer);
    void FetchAvailableClanResearch(const std::string& labEntityId, const AvailableIds&,
                                    AvailableIdsCache::Reply reply);
    void OnClanResearchIds(InteractionMenuList& menu, const std::string& labEntityId, int touchFrame,
                           const std::vector<std::string>& ids);
    void OnClanResearchList(InteractionMenuList& menu, const std::string& labEntityId, int idsFrame,
                            const Messages::ClanResearchList& list);
    bool IsStillTarget(const std::string& entityId) const;
    /// The tribe's research popup for the laboratory, unless a research runs there already.
    void OfferClanResearch(const std::string& labId, const std::string& researchId);

    /// Each laboratory's ids, once fetched, for the life of the system; touches during a fetch share its answer.
    std::unique_ptr<AvailableIdsCache> _availableClanResearchs;
    std::unique_ptr<AsyncCachedData<Messages::ClanResearchList>> _clanResearchList;
};

} // namespace Tarvish
