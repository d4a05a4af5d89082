// A figure of a scripted scene that is dressed as players are, such as a passenger of the prologue's train: it wears
// a look made at random for its gender and former job, and keeps it until it is asked for another. Its outfit is also
// kept as names and colours by part, which scenes may author and the story reads back.
#pragma once

#include "actors/model/costume/ICostumable.h"
#include "core/shared/Player.h"
#include "engine/scene/Component.h"
#include "net/messages/players/Appearance.h"
#include "prologue/talk/IBubbleTalkable.h"

namespace Tarvish {

class PlayerBehavior;

class CostumeActorBehavior : public Component, public IBubbleTalkable, public ICostumable {
    COMPONENT(CostumeActorBehavior, Component)
public:
    static constexpr auto NoneName = "_None_";
    static constexpr auto EquipmentKey = "Equipment";
    static constexpr std::uint64_t FirstNPCEntityId = 50000;

    /// Numbered from 50000 on, in the order in which the actors wake.
    std::string EntityId;

    /// Over the figure's head.
    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override;
    const std::string& GetDisplayName() const { return _npcDisplayName; }

    bool IsMale() const override { return _isMale; }
    const Messages::PlayerDisplay& Display() const { return _display; }
    /// The model that wears the look, below this node; null until dressed.
    PlayerBehavior* Figure() const { return _figure.Get(); }

    /// Makes the figure and dresses it at random, with the clothes of the job.
    void Dress(Shared::Player::Job job);
    /// Another hair and other colours for clothes, skin and hair; the clothes stay.
    void RandomizeLook();
    /// Loops one of the player's clips on the figure.
    void PlayMotion(std::string_view clip);

    // ICostumable: every change is also kept in the outfit.
    const std::string& SkinEffect() const override;
    void SetSkinEffect(const std::string& effect) override;
    void ChangeCostume(CostumeType type, const std::string& fileName) override;
    std::string GetCostumeName(CostumeType type) const override { return Stored(std::string(EnumName(type))); }
    void ChangeCostumeColor(CostumeType type, const ItemColor& color) override;
    ItemColor GetCostumeColor(CostumeType type) const override;
    /// An empty path takes the held model away, but the outfit keeps the last one.
    void ChangeEquipment(const std::string& path) override;
    const std::string& GetEquipmentName() const override;
    void ChangeEquipmentColor(const ItemColor& color) override;
    ItemColor GetEquipmentColor() const override;
    void ChangeAccessory(const std::string& bone, const std::string& path) override;

    // The outfit: keys match whatever their case, and keep the case they were first written in.
    /// Clear when nothing is kept under the key; white for a value that is no colour.
    Color GetStoredColor(std::string_view key) const;
    /// The colours that the outfit keeps, where it keeps them all.
    void UpdateStoredCostumeColors();

private:
    void OnAwake() override;
    void OnStart() override;
    /// Its motion from a moment of its own, so that neighbours do not move in step; or held still at a frame.
    void PlayStartMotion();
    void Wear();
    /// Writes the look that the figure wears into the outfit.
    void StoreDisplay();
    /// Takes the held model away.
    void ResetEquipment();
    /// Keeps a part's new colours: one key for one colour, three for three.
    void Costume_ColorChanged(CostumeType type, const ItemColor& color);

    bool IsStored(std::string_view key) const;
    std::string Stored(std::string_view key) const;
    void Store(std::string_view key, std::string value);
    /// Three colours, or none unless all three are kept.
    ItemColor StoredColors(const std::string& name) const;
    void StoreColor(const std::string& name, const ItemColor& color);

    static std::uint64_t _nextNPCEntityId;

    bool _isMale = true;
    /// What it does until the story moves it.
    std::string _motion = "Prologue_Sit";
    bool _playAnimationOnStart = true;
    /// At 30 frames a second; below 0 the motion plays.
    int _pauseAtFrame = -1;
    /// Below 0, drawn once between 0 and 2 seconds.
    float _animationStartDelay = -1;
    std::string _npcDisplayName;
    bool _applyStoredColorsOnStart = false;
    std::vector<std::string> _costumeNameKeys;
    std::vector<std::string> _costumeNameValues;

    /// The clothes it starts in, unless the story dresses it first.
    Shared::Player::Job _job = Shared::Player::Job::Engineer;
    Messages::PlayerDisplay _display;
    Ref<PlayerBehavior> _figure;
};

} // namespace Tarvish
