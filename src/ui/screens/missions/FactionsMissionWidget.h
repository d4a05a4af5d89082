// The mission screen's content: a grid with a node per faction that gives missions on this island, and the action
// bar of the selected one.
#pragma once

#include "core/shared/Faction.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish {

class MissionActionBar;
class MissionFactionNode;
class MissionGroup;
class NodesScrollView;
class SelectableButton;

class FactionsMissionWidget : public Component {
    COMPONENT(FactionsMissionWidget, Component)

public:
    SelectableButton* StartButton() const;
    void UpdateMissionInfos();
    /// The next change of a node shows without the noise.
    void CloseFactionNode();
    void SelectFaction(Shared::Faction::FactionType type);
    Shared::Faction::FactionType SelectedType() const { return _selectedType; }
    MissionFactionNode* FindNode(Shared::Faction::FactionType type) const;
    MissionActionBar& ActionBar() const { return *_actionBar; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void LayoutGrid();
    void BuildNodes();
    void OnNodeClicked();
    void AskPayConfirm(std::int64_t cost, const std::string& text, Callback<> onOk);

    Link<MissionActionBar> _actionBar;
    Link<NodesScrollView> _factionScrollView;
    /// A portrait sprite for each faction, in the order of their numbers.
    std::vector<std::string> _factionPortraits;
    Ref<MissionGroup> _parent;
    Shared::Faction::FactionType _selectedType = Shared::Faction::FactionType::Invalid;
    bool _isInit = false;
    bool _nodesBuilt = false;
    std::vector<Shared::Faction::FactionType> _nodeTypes;
};

} // namespace Tarvish
