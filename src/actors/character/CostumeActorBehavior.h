// A figure of a scripted scene that is dressed as players are, such as a passenger of the prologue's train: a body
// that moves like an animal's, wearing a costume of its own. Its outfit is kept as names and colours by part, which
// scenes may author and the story reads back; an actor without an authored outfit draws one for its former job.
#pragma once

#include "actors/animals/AnimalBehavior.h"
#include "actors/character/ChatableCharacter.h"
#include "actors/model/costume/CharacterCostume.h"
#include "actors/model/costume/HeldEquipment.h"
#include "actors/model/costume/ICostumable.h"
#include "core/shared/Player.h"
#include "engine/base/OrderedMap.h"
#include "prologue/talk/IBubbleTalkable.h"

namespace Tarvish {

class CostumeActorBehavior : public AnimalBehavior, public IBubbleTalkable, public ICostumable {
    COMPONENT(CostumeActorBehavior, AnimalBehavior)
public:
    static constexpr auto NoneName = "_None_";
    static constexpr auto EquipmentKey = "Equipment";
    static constexpr std::uint64_t FirstNPCEntityId = 50000;

    /// Over the figure's head.
    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override { return WillBeRendered(); }
    const std::string& GetDisplayName() const { return _npcDisplayName; }
    Node* WeaponTipTransform() const override;
    /// Never highlighted: the story shades its actors itself.
    void Select(bool, Color, float) override {}

    /// Draws an outfit for the job, and colours for it; before the actor wakes, only sets the job it will dress for.
    void Dress(Shared::Player::Job job);
    /// Another hair and other colours for clothes, skin and hair; the clothes stay.
    void RandomizeLook();
    /// Loops one of the human clips; a player's clip may be named without its gender.
    void PlayMotion(std::string_view clip);

    // ICostumable: every change is also kept in the outfit.
    bool IsMale() const override { return _isMale; }
    const std::string& SkinEffect() const override { return _costume.GetSkinEffect(); }
    void SetSkinEffect(const std::string& effect) override { _costume.SetSkinEffect(effect); }
    void ChangeCostume(CostumeType type, const std::string& fileName) override;
    std::string GetCostumeName(CostumeType type) const override { return Stored(std::string(EnumName(type))); }
    void ChangeCostumeColor(CostumeType type, const ItemColor& color) override;
    ItemColor GetCostumeColor(CostumeType type) const override { return _costume.GetCostumeColor(type); }
    /// An empty path takes the held model away, but the outfit keeps the last one.
    void ChangeEquipment(const std::string& path) override;
    const std::string& GetEquipmentName() const override;
    void ChangeEquipmentColor(const ItemColor& color) override;
    ItemColor GetEquipmentColor() const override;
    void ChangeAccessory(const std::string& bone, const std::string& path) override;
    const CharacterCostume::Colors& CostumeColors() const { return _costume.CostumeColors(); }
    bool IsCostumeLoaded() const { return _costume.IsCostumeLoaded(); }

    // The outfit: keys match whatever their case, and keep the case they were first written in.
    /// Clear when nothing is kept under the key; white for a value that is no colour.
    Color GetStoredColor(std::string_view key) const;
    /// Every key and value, in the order they were first kept.
    OrderedMap<std::string, std::string> GetCostumeDictionary() const;
    void ResetCostumeDict();
    /// Wears again the parts and the equipment that the outfit names.
    void ReloadCostumes();
    /// Colours drawn from each part's palettes, for the given body and headwear; none without a body.
    void RandomCostumeColors(const std::optional<std::string>& bodyFileName, const std::string& headFileName);
    /// The colours that the outfit keeps, where it keeps them all.
    void UpdateStoredCostumeColors();

protected:
    void OnAwake() override;
    void OnStart() override;
    std::unique_ptr<ChatableBase> CreateChatableBase() override;
    /// Its own clips, the story's clips in a prologue, and the player's with `_loadPlayerClips`.
    void LoadAnimationClips() override;
    void ClearAnimationClips() override;

private:
    void Init();
    /// Random colours, then those of the outfit where it is to keep its own.
    void ColourFirstTime();
    /// Its motion from a moment of its own, so that neighbours do not move in step; or held still at a frame.
    void PlayStartMotion();
    std::string ClipName(std::string_view motion) const;
    void AddClips(std::span<const std::pair<std::string, std::shared_ptr<AnimationClip>>> clips);
    void ResetEquipment();
    /// Keeps a part's new colours: one key for one colour, three for three.
    void Costume_ColorChanged(CostumeType type, const ItemColor& color);
    void OnCostumeModelChanged();

    bool IsStored(std::string_view key) const;
    std::string Stored(std::string_view key) const;
    void Store(std::string_view key, std::string value);
    /// Three colours, or none unless all three are kept.
    ItemColor StoredColors(const std::string& name) const;
    /// A single colour, none unless it is kept.
    ItemColor StoredColor(const std::string& name) const;
    void StoreColor(const std::string& name, const ItemColor& color);

    static std::uint64_t _nextNPCEntityId;

    std::string _motionName = "Prologue_Sit";
    bool _playAnimationOnStart = true;
    /// At 30 frames a second; below 0 the motion plays.
    int _pauseAtFrame = -1;
    /// Below 0, drawn once between 0 and 2 seconds.
    float _animationStartDelay = -1;
    std::string _npcDisplayName;
    bool _applyStoredColorsOnStart = false;
    bool _isMale = true;
    bool _randomCostumeColor = true;
    std::vector<std::string> _costumeNameKeys;
    std::vector<std::string> _costumeNameValues;
    bool _loadPlayerClips = false;
    /// The clothes it draws when its outfit names none.
    Shared::Player::Job _job = Shared::Player::Job::Engineer;

    CharacterCostume _costume;
    HeldEquipment _equipment;
    std::vector<std::string> _addedClipNames;
    bool _isInitialized = false;
    bool _isDressed = false;
};

/// A costumed actor's portrait is made from the skin and hair of its outfit.
class ChatableNPC : public ChatableCharacter<CostumeActorBehavior> {
public:
    using ChatableCharacter::ChatableCharacter;

    bool IsMale() const override { return _owner && _owner->IsMale(); }
    PortraitArgument GetPortraitArgument(PortraitEmotion emotion) const override;
};

} // namespace Tarvish
