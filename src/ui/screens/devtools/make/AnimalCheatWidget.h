// The animal page of the item-making screen: any animal, or a herd of it, spawned beside the player.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class IntSelector;
class QGridScrollView;
class QScrollView;
class SelectableButton;
class ToggleWidget;
class UIInput;
class UILabel;

class AnimalCheatWidget : public Component {
    COMPONENT(AnimalCheatWidget, Component)

public:
    static constexpr int MaxLevel = 60;
    /// The first is a single animal; the others name herds.
    static constexpr const char* HerdOptions[] = {"단순", "01", "02", "05", "10", "20", "30"};

    void UpdateAnimals(const std::string& keyword);
    void SpawnAnimal();
    /// The server's command for the animal, a herd when `herd` is not the first option.
    static std::string SpawnCommand(int entityType, int herdIndex, int level);

private:
    void OnStart() override;
    void Refresh();
    void AddHerdRow();

    Link<UIInput> _searchInput;
    Link<Node> _clearButton;
    Link<IntSelector> _intSelector;
    Link<QGridScrollView> _animalScrollView;
    Link<QScrollView> _animalInfoScrollView;
    Link<UILabel> _title;
    Link<SelectableButton> _spawnButton;
    int _currentAnimalEntityTypeId = 0;
    Ref<ToggleWidget> _herdIdToggle;
};

} // namespace Tarvish
