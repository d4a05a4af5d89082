// The faction screen: a card for each faction, the talks that each has sent as friendship grew, and the support that
// each offers. It is made when first opened: the faction system keeps its menu badge, and a hook beside it announces
// newly unlocked talks and shows the rewards of an accepted support request.
#pragma once

#include "core/shared/Faction.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class UITitle;
namespace Logic::Faction {
class Faction;
}
namespace Messages {
struct AcceptedSupportRewards;
}
namespace Yaml {
struct Talk;
struct Talks;
} // namespace Yaml
} // namespace Tarvish

namespace Tarvish::UI {

class FactionSummaryPage;
class FactionSupportRequestPage;
class FactionTalksPage;

/// The picture of each faction on its card, from the screen's template.
struct FactionPortraits {
    struct Portrait {
        Shared::Faction::FactionType Type = Shared::Faction::FactionType::Invalid;
        std::string Sprite;
        FIELDS(Type, Sprite)
    };
    std::vector<Portrait> Entries;
    FIELDS(Entries)

    /// The empty sprite for a faction without one.
    std::string Get(Shared::Faction::FactionType type) const;
};

class FactionGroup : public UIBase {
    COMPONENT(FactionGroup, UIBase)

public:
    NESTED_ENUM(Mode, Summary = 0, History = 1, SupportRequest = 2);

    /// The order of the factions on every page; the event factions are not in it.
    static constexpr Shared::Faction::FactionType FactionOrder[] = {Shared::Faction::FactionType::SubStory,
                                                                    Shared::Faction::FactionType::RescueTf,
                                                                    Shared::Faction::FactionType::TheFirm,
                                                                    Shared::Faction::FactionType::ChlorophylForum,
                                                                    Shared::Faction::FactionType::ChamberOfPioneer,
                                                                    Shared::Faction::FactionType::TheCommittee,
                                                                    Shared::Faction::FactionType::Lama};
    /// Where the type stands in the order; -1 for a type outside it.
    static int OrderOf(Shared::Faction::FactionType type);

    std::string_view UriKey() const override { return "Faction"; }

    bool Open() override;
    void OpenSupportRequestPage(Shared::Faction::FactionType type);
    void OpenTalksPage(Shared::Faction::FactionType type, const Yaml::Talks* talks);
    Mode CurrentMode() const { return _currentMode; }
    const FactionPortraits& Portraits() const { return _portraits; }

    /// The first enabled support button of a faction with support to give, event factions left out; null for none.
    Node* GetSupportAvailableButtonTransform();
    /// The first enabled request button on the support request page's cards; null for none.
    Node* GetRequestAvailableButtonTransform();

    /// One line of a talk: its message, addressed to its target when it has one.
    static std::string FactionTalksToString(const Yaml::Talk& talk);
    /// The talks with lines whose points lie above `before` and are reached `now`, in table order.
    static std::vector<const Yaml::Talks*> NewlyUnlockedTalks(Shared::Faction::FactionType type, int before, int now);
    /// The title of a talk in an announcement, cut after 20 characters.
    static std::string ShortTitle(const std::string& title);
    /// Tells of the talks that a rise of friendship unlocks: those that are told in a dialogue join it, the others are
    /// announced, and open their page when touched.
    static void TellOfUnlockedTalks(const Owner& owner, const Logic::Faction::Faction& faction, int gained);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    bool TryClose() override;

private:
    void SetMode(Mode mode);
    void ShowSummaryPage();
    void ShowTalksPage(Shared::Faction::FactionType type, const Yaml::Talks* talks);
    void ShowSupportRequestPage(Shared::Faction::FactionType type);
    void OnOpened();
    void Refresh();
    void CheckSupportRequests();
    void OnFactionsUpdated();

    Link<FactionSummaryPage> _summaryPage;
    Link<FactionTalksPage> _factionTalksPage;
    Link<FactionSupportRequestPage> _supportRequestPage;
    FactionPortraits _portraits;
    int _sentSupportRequestCount = 0;
    Mode _currentMode = Mode::Summary;
};

} // namespace Tarvish::UI
