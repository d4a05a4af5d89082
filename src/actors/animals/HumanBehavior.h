// A person of the island who is not a player, such as someone to rescue: a body that moves like an animal's, dressed
// from its entity id, so that every device dresses the same person the same way.
#pragma once

#include "actors/animals/AnimalBehavior.h"
#include "actors/character/ChatableCharacter.h"

namespace Tarvish {

class CostumableModel;

class HumanBehavior : public AnimalBehavior {
    COMPONENT(HumanBehavior, AnimalBehavior)

public:
    /// The same number for the same id on every device; 0 without one.
    static int KeyOf(const std::string& entityId);

    CostumableModel* GetCostumableModel() const;
    /// Dresses it from the costume table of its entity type, and gives its portrait the same key.
    void LoadCostume(int key);

    Node* WeaponTipTransform() const override;

protected:
    void OnStart() override;
    std::unique_ptr<ChatableBase> CreateChatableBase() override;
    /// Its own clips, and the player's clips of its gender under their names without the gender.
    void LoadAnimationClips() override;
    void ClearAnimationClips() override;

private:
    bool _loadCostumeOnStart = true;
    std::vector<std::string> _playerClipNames;
};

/// A person's portrait follows the key of its costume.
class ChatableHuman : public ChatableCharacter<HumanBehavior> {
public:
    explicit ChatableHuman(HumanBehavior* owner);

    bool IsMale() const override;
    PortraitArgument GetPortraitArgument(PortraitEmotion) const override { return _portraitArgument; }
    /// Builds the portrait again only for another key, unless forced.
    void RefreshPortrait(int key, bool force);
    int PortraitKey() const { return _curPortraitRandomKey; }

private:
    PortraitArgument _portraitArgument;
    int _curPortraitRandomKey = 0;
};

} // namespace Tarvish
