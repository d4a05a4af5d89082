// The plates over creatures: every animal in sight of the server, and the local player's pets outside their cages.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class AnimalBehavior;
class AnimalFloatingControl;

class AnimalFloatingGroup : public UIBase {
    COMPONENT(AnimalFloatingGroup, UIBase)

public:
    void Add(AnimalBehavior* animal);
    /// The plates in use are the first `Count()`.
    const ListObjectPool<AnimalFloatingControl>& Plates() const { return _inspectorList; }
    /// The icon that a creature's plate shows now; empty for none.
    SpriteData IconOf(const AnimalFloatingControl& plate) const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnLateUpdate() override;

    /// By the numeric value of the animal's status.
    std::vector<SpriteData> _animalStatusIconList;
    /// By a pet's hunger state.
    std::vector<SpriteData> _hungryStatusIconList;
    Link<AnimalFloatingControl> _plate;
    /// From the head, in interface units at the camera's nearest.
    int _iconOffsetX = 0;
    int _iconOffsetY = 0;
    ListObjectPool<AnimalFloatingControl> _inspectorList;
};

} // namespace Tarvish
