// The pages of a research structure's offer, one a laboratory tier, each a grid of researches: their names,
// effects and prices, and the mark and time left of the one whose effect the player has.
#pragma once

#include "core/shared/Laboratory.h"
#include "engine/base/Event.h"
#include "net/messages/progression/Research.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Yaml {
// Declared but not defined here, as are the widget classes below: the header needs them just as
// pointers, references and link targets. Code that reads a record's fields has to include its
// definition.
struct PersonalResearch;
}

class QGridScrollView;
class QScrollView;
class Selectable;
class UILabel;
class UISprite;

class ResearchNodeWidget : public SelectableWidget {
    COMPONENT(ResearchNodeWidget, SelectableWidget)

public:
    std::string Key;
    // Empty means that no grade was given, which is not the same as grade 0.
    std::optional<int> PioneerGrade;

    void Set(const std::string& id, std::optional<int> grade, const Yaml::PersonalResearch& record);
    void UpdateResearchState();
    bool IsActiveEffect() const;

private:
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UISprite> _iconSprite;
    Link<Node> _activeEffect;
    Link<Node> _remainTimeObject;
    Link<UILabel> _remainTimeLabel;
    // A plain pointer, so it keeps nothing alive: the record it points to has to outlast its use
    // here. Null until one is assigned.
    const Yaml::PersonalResearch* _research = nullptr;
};

class ResearchTierWidget : public Component {
    COMPONENT(ResearchTierWidget, Component)

public:
    using Tier = Shared::Laboratory::LaboratoryTier;

    // The id comes by reference, so a handler that keeps it past the call has to copy it.
    Event<const std::string&, std::optional<int>> ResearchClicked;

    void Set(const Messages::AvailablePersonalResearch& offer, Tier tier, const std::optional<std::string>& selected);
    // A page that has no tier yet answers Tier::Invalid, so callers need no optional, but cannot
    // tell such a page from one set to Invalid.
    Tier GetTier() const { return _tier.value_or(Tier::Invalid); }
    std::vector<ResearchNodeWidget*> Nodes() const;

private:
    void OnClickNode();

    Link<QGridScrollView> _researchList;
    std::optional<Tier> _tier;
    bool _initialized = false;
};

class ResearchTiersWidget : public Component {
    COMPONENT(ResearchTiersWidget, Component)

public:
    using Tier = Shared::Laboratory::LaboratoryTier;

    Event<> ResearchSelected;
    // Empty stands for no choice. This and the two fields after it are public and can be written
    // from outside, so no method here may count on being their sole writer.
    std::optional<Tier> SelectedTier;
    std::optional<std::string> SelectedResearch;
    std::optional<int> RequiredPioneerGrade;

    /// False when the offer holds nothing to show.
    bool Set(const Messages::AvailablePersonalResearch& offer, bool reset);
    void Refresh();
    void MoveToTierPage(int index, bool instant);
    void OnSelectResearch(std::optional<std::string> id, std::optional<int> grade);
    // A reference to the member itself, not a snapshot: copy it to keep the list across a change
    // of the offer.
    const std::vector<Tier>& AvailableTiers() const { return _availableTiers; }
    ResearchTierWidget* PageOf(Tier tier) const;

protected:
    void OnStart() override;

private:
    void BindPages();
    void Step(int direction);

    Link<UILabel> _titleLabel;
    Link<Selectable> _prevTierButton;
    Link<Selectable> _nextTierButon;
    Link<QScrollView> _researchsList;
    // Held by value, so the page does not depend on the message given to Set staying alive.
    Messages::AvailablePersonalResearch _researchs;
    std::vector<Tier> _availableTiers;
    Shared::Laboratory::ResearchCategory _category = Shared::Laboratory::ResearchCategory::Invalid;
};

} // namespace Tarvish
