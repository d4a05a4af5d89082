// The structures of the local island, kept in the world record as the very records that clients receive. A change to an
// unknown structure, or one that would take the island beyond its limits, does nothing and gives false.
#pragma once

#include "engine/base/Event.h"
#include "offline/Limits.h"
#include "offline/saves/WorldContext.h"

namespace Tarvish::Messages {
struct Scribble;
}

namespace Tarvish::Offline {

class ArtifactManager {
public:
    /// What came of an order to a structure: it changed, and its notice went out to everybody; it stood as asked
    /// already, so that nobody was told anything; or it could not be changed, as a structure that the island does not
    /// have, or one that would take the island beyond its room.
    enum class Outcome { Changed, AsItWas, Failed };

    Event<const Messages::ArtifactDisplay&> ArtifactDisplayUpdated;
    Event<const Messages::ArtifactState&> ArtifactStateUpdated;

    explicit ArtifactManager(WorldContext& context);

    /// What the records of all structures may take after a change: the island's whole room while the host's request is
    /// handled, and a part of it while a visitor's is, so that the host always has room for its own whoever has come.
    size_t Room = Limits::AllStructuresSize;

    /// By entity id, the oldest first.
    const OrderedMap<std::string, Messages::AppearArtifact>& All() const { return _context.Artifacts; }
    /// Null for an unknown id; valid until the next change.
    const Messages::AppearArtifact* Get(const std::string& entityId) const;
    std::optional<Messages::Mannequin> GetMannequin(const std::string& entityId) const;
    Messages::AddOns GetAddons(const std::string& entityId) const;

    /// The structures that have been added, changed or removed since the last call, the earliest first.
    std::vector<std::string> TakeChangedIds() { return std::exchange(_changedIds, {}); }

    /// The world announces these three.
    bool AddArtifact(Messages::AppearArtifact artifact);
    std::optional<Messages::AppearArtifact> RemoveArtifact(const std::string& entityId);
    bool ExtendFloor(const std::string& entityId, bool withRoof);

    bool PlaceAddOns(const std::string& entityId, const Messages::AddOns& placements);
    Outcome ChangeTextures(const std::string& entityId, const OrderedMap<std::string, std::string>& textures);
    /// The crop stands grown at once. False when the seed grows nothing, or no such field stands here.
    bool SeedPlant(const std::string& entityId, const std::string& prototypeId);
    Outcome ChargeEffect(const std::string& entityId);
    Outcome Scribble(const Messages::Scribble& request);
    Outcome OpenGate(const std::string& entityId, bool open);
    /// Draws another of the blueprint's decorations.
    Outcome ChangeDecoration(const std::string& entityId);
    Outcome TurnOnMusic(const std::string& entityId);
    Outcome TurnOffMusic(const std::string& entityId);

    /// `slot` is "head" or "body".
    bool ChangeMannequin(const std::string& entityId, std::string_view slot, const Messages::Item& item);
    bool TakeOffMannequin(const std::string& entityId, std::string_view slot);
    /// Takes one of the items off a mannequin, the head's first.
    bool TakeOutItems(const std::string& entityId, const std::vector<std::string>& itemIds);

private:
    using Change = std::function<void(Messages::AppearArtifact&)>;

    bool Modify(const std::string& entityId, const Change& change);
    bool ModifyDisplay(const std::string& entityId, const Change& change);
    bool ModifyState(const std::string& entityId, const Change& change);
    bool Dress(const std::string& entityId, std::string_view slot, const Messages::Item* item,
               const std::optional<std::string>& model);

    template <class Record>
    bool Store(OrderedMap<std::string, Record>& table, const std::string& entityId, Record record);
    template <class Record>
    std::optional<Record> Erase(OrderedMap<std::string, Record>& table, const std::string& entityId);

    void NoteChange(const std::string& entityId);
    void ForgetRemovedMannequins();

    WorldContext& _context;
    std::vector<std::string> _changedIds;
    /// Of all records in the three tables.
    size_t _size = 0;
};

} // namespace Tarvish::Offline
