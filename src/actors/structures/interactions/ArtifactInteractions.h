// The handlers of what placed structures offer in the interaction menu: building and removing, resting and washing,
// gates, music, decorations, storeys, boards and mannequins. The interaction system owns one, and calls `Init` with its
// own registration when it starts; each handler checks what it can on the client, asks where something is spent or
// destroyed, and sends one request for the structure.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/System.h"
#include "engine/base/Callback.h"
#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

namespace Messages {
struct Item;
}

class Artifact;
struct ItemIcon;
class Node;
struct Point2;

} // namespace Tarvish

namespace Tarvish::Logic::Timer {
class PredictTimer;
}

namespace Tarvish::Logic::Interactions {

class ArtifactInteractions {
public:
    using Interaction = Shared::System::Interaction;
    /// Runs a chosen code on the menu's target: the target's scene object, null for an action without one.
    using InteractionHandler = std::function<void(Node* target)>;
    /// The interaction system's registration, which replaces an earlier handler of the same code.
    using AddHandler = std::function<void(Interaction, InteractionHandler)>;
    /// Whether a clip name belongs to an action.
    using ClipTest = std::function<bool(const std::string& clipName)>;

    static constexpr const char* PlayerAttachmentName = "Attachment_Player";

    ArtifactInteractions();
    ~ArtifactInteractions();

    void Init(const AddHandler& add);

    /// Runs the action only for a target that is a structure.
    static InteractionHandler Register(std::function<void(Artifact&)> action);

    // Where the player goes to use a structure.

    /// Snaps the player to a free point of the structure for the code and plays its motion. The answer puts the player
    /// back where it stood; none when the use needs a point and all are taken.
    static std::optional<std::function<void()>> SetInteractionMotion(Artifact& artifact, Interaction interaction,
                                                                     bool overrideIdleMotion, bool attachedMotionOnly);
    /// A typed point of the code that nobody uses yet, else a plain point; null for none.
    static Node* FindAvailableAttachment(Interaction interaction, Node& object);
    static void SnapToAttachment(const Node& attachment);
    /// The number at the end of the point's name, as text; empty when there is none, none for no point.
    static std::optional<std::string> GetAttachmentType(const Node* attachment);
    static bool HasPlayerDoingAction(const ClipTest& test, Vector3 position);

    // Construction, removal and storeys.

    static void DestructArtifact(Artifact& artifact);
    static void SendDestructArtifact(Artifact& artifact);
    /// The server takes that long to remove it: the gauge, and the player's motion with the tool of that type.
    static void OnDestructedReplied(float duration, std::uint8_t toolType);
    /// Asks what packing it into a capsule costs, and has the player confirm the price.
    static void Capsulate(Artifact& artifact);
    static void DoCapsulateArtifact(Artifact& artifact);
    static void ArtifactExtendFloor(Artifact& artifact);
    static void ArtifactExtendFloor(Artifact& artifact, bool withRoof);
    /// For gems: finishing a running repair, or repairing without kits.
    static void RepairArtifactImmediately(Artifact& artifact);
    /// Finishes the running post-process at once, for the gems that its remaining time costs.
    static void SkipPostprocess(Artifact& artifact);
    /// The warp gems that finishing the post-process now costs; -1 when none runs.
    static int GetSkipPostprocessCost(const Artifact& artifact);
    /// Moves the player up or down a storey of the building that it stands in.
    static void ChangeFloor(int offset);

    // Uses.

    static void Rest(Artifact& artifact);
    static void Wash(Artifact& artifact);
    static void SetAsHome(const std::string& entityId, Point2 tile);
    /// Burns the incense that the player picks from the bag in the structure.
    static void ChargeEffect(Artifact& artifact);
    /// Reports who drew on the structure, or who gave it its name, in the report popup.
    static void SendReport(Artifact& artifact);
    /// The workbench's tech-support screen, or the maintenance notice when the entry is switched off.
    static void OpenTechSupport(Artifact& artifact);

    // Boards and mannequins.

    /// A first name for the structure, as the player types it.
    static void NameArtifact(Artifact& artifact);
    /// A new name, for the price that renaming costs.
    static void RenameArtifact(Artifact& artifact);
    static void ScribbleText(Artifact& artifact);
    /// Changes how a structure looks: its patterns on the server inside the client, its parts online.
    static void RemodelArtifact(Artifact& artifact);
    static void ScribbleDrawing(Artifact& artifact);
    /// `slot` is "head" or "body".
    static void ChangeMannequin(Artifact& artifact, const std::string& slot);
    /// Takes what the mannequin wears there back into the bag; told true at once when it wears nothing there.
    static void TakeOffMannequin(Artifact& artifact, const std::string& slot,
                                 Callback<void(bool succeeded)> onResult = {});
    /// What the mannequin wore in that slot when it was last touched; none when another was touched since.
    static std::optional<Messages::Item> GetTouchedMannequinItem(const Artifact& artifact, const std::string& slot);

    // Craters and warp accelerators.

    /// Puts the vouchers that open the crater into it, after the player confirms what may be warped in.
    static void Invest(Artifact& artifact);
    static void Accelerate(Artifact& artifact);
    static void ParticipateAcceleration(Artifact& artifact);
    static void ReceiveAccelerationRewards(Artifact& artifact);
    /// Asks what taking part costs, then has the player confirm it; confirming runs the action.
    static void DoWarpAccelerate(std::function<void()> action);
    static void DoWarpAccelerate(Shared::Economy::Currency currency, std::int64_t amount, std::function<void()> action);

    // Fields and sprinklers.

    /// The player picks a seed in the item selector, which is then sown.
    static void Plant(Artifact& artifact);
    static void SendPlantSeed(Artifact& artifact, const std::string& seedId, const ItemIcon& icon);
    /// Pulls the crop out; the server says how long it takes.
    static void Uproot(Artifact& artifact);
    /// The player picks fertiliser, seeing the effect that the server expects of the choice.
    void Fertilize(Artifact& artifact);
    /// The player picks water, as much as the field still takes.
    void Watering(Artifact& artifact);
    void SendFertilizePlant(Artifact& artifact, std::vector<std::string> itemIds);
    /// Sends a fertilising or watering with its predicted timer, which the server's answer rescales, pauses for a
    /// warning of low energy, or stops.
    static void SendFieldRequest(Artifact& field, Interaction code, const std::vector<std::string>& itemIds,
                                 const std::shared_ptr<Timer::PredictTimer>& timer);
    void SendWaterPlant(Artifact& artifact, std::vector<std::string> itemIds);
    /// Asks to pay the field's warp-gem price, then grows the crop at once.
    static void GrowRapidly(Artifact& artifact);
    static void SendGrowRapidly(Artifact& artifact);
    /// Stands the player at the sprinkler and runs it, shown at once for a guessed time.
    void Sprinkle(Artifact& artifact);
    Timer::PredictTimer* SprinkleTimer() const { return _sprinkleTimer.get(); }

private:
    void AddInteractionHandler(const AddHandler& add);
    void AddFarmingHandlers(const AddHandler& add);
    void MakeTimers();

    /// Shows the predicted timer, then sends the request once the lock question is answered.
    void SendFieldItems(Artifact& artifact, std::vector<std::string> itemIds, Interaction code);

    std::shared_ptr<Timer::PredictTimer> _sprinkleTimer;
    std::shared_ptr<Timer::PredictTimer> _fertilizePlantTimer;
    std::shared_ptr<Timer::PredictTimer> _waterPlantTimer;
};

} // namespace Tarvish::Logic::Interactions
