// The walk-throughs that begin in the world: an object near the player and its ring's entry, and then a screen that it
// opens (a workbench's crafting, a building site's materials, a mission board, a camp's storage, a port's sea chart).
#pragma once

#include "core/shared/Region.h"
#include "ui/screens/playguide/locators/ScreenLocators.h"
#include "ui/screens/playguide/locators/WorldLocators.h"

namespace Tarvish::UI::PlayGuide::ClickTarget {

/// A completed, unbroken structure such as a workbench and its ring's entry, then the crafting walk-through once the
/// menu is open.
class LocatorInteractionAndCraft : public Locator {
public:
    LocatorInteractionAndCraft();

protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    LocatorInteraction _interaction;
    LocatorCraft _craft;
    Locator* _chosen = nullptr;
};

/// A building site near the player, or else the crafting menu down to the build screen; on the tutorial island the
/// raft, and then its materials.
class LocatorBuild : public Locator {
public:
    explicit LocatorBuild(bool isTutorial);

protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    bool _isTutorial = false;
    LocatorInteraction _interaction;
    LocatorCraft _craft;
    Locator* _chosen = nullptr;
};

/// The object that opens a screen, then that screen's own phases.
class LocatorThroughInteraction : public Locator {
protected:
    LocatorThroughInteraction() : _interaction(false) {}
    void OnInitialized() override;
    /// Whether its screen is the one to follow now.
    virtual bool InScreen() const = 0;
    virtual std::string SelectScreenPhase() = 0;
    /// Null when the phase is not one of the screen's own.
    virtual Node* ScreenTarget() = 0;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

    LocatorInteraction _interaction;

private:
    bool _inScreen = false;
};

/// A mission board, then its start button and the confirmation of the mission.
class LocatorMissionStart : public LocatorThroughInteraction {
protected:
    bool InScreen() const override;
    std::string SelectScreenPhase() override;
    Node* ScreenTarget() override;
};

/// A camp's storage, then an item to deliver and the delivery button.
class LocatorMissionDelivery : public LocatorThroughInteraction {
protected:
    bool InScreen() const override;
    std::string SelectScreenPhase() override;
    Node* ScreenTarget() override;
};

/// A port, then the island of a role, biome and level on the sea chart, and its tooltip's button.
class LocatorSailing : public LocatorThroughInteraction {
protected:
    void OnInitialized() override;
    bool InScreen() const override;
    std::string SelectScreenPhase() override;
    Node* ScreenTarget() override;

private:
    Shared::Region::Role _role = Shared::Region::Role::Invalid;
    Shared::Region::Biome _biome = Shared::Region::Biome::Invalid;
    int _level = 0;
};

} // namespace Tarvish::UI::PlayGuide::ClickTarget
