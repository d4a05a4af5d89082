// The pets that the player left to graze, shown as animals that wander near the player on their own. Nothing moves
// them on the server: each one is a copy made here while the player is near, and dropped again when the player
// walks away. Touching one offers to take it off the pasture.
#pragma once

#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "net/messages/pets/Pets.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class GrazingPetAI;
class Node;
class InteractionObject;

class GrazingPetManager : public Owner {
public:
    /// How often the pasture is looked over, in seconds.
    static constexpr float UpdatePeriod = 5;
    static constexpr float MinSpawnDistance = 1000, MaxSpawnDistance = 1500;
    /// A ghost this many chunks from the centre chunk goes.
    static constexpr int CullChunks = 2;

    GrazingPetManager();
    GrazingPetManager(const GrazingPetManager&) = delete;
    GrazingPetManager& operator=(const GrazingPetManager&) = delete;
    ~GrazingPetManager();

    /// The new list; the ghosts of pets that it lacks go at once. None stands for an empty pasture.
    void Set(std::optional<std::vector<Messages::Pet>> pets);
    /// Once a frame: every few seconds maybe one ghost more, and those out of range go.
    void Update();

    /// A grazed pet that has no ghost, or null.
    const Messages::Pet* GetRandomPet() const;
    void Make(const Messages::Pet& pet, Vector3 position);
    void Destroy(const std::string& entityId);

    void OnPreTouchTarget(const InteractionObject& target, bool& veto);

    const std::optional<std::vector<Messages::Pet>>& Pets() const { return _pets; }
    /// Ghosts standing or loading.
    std::size_t GhostCount() const { return _ghosts.size(); }
    GrazingPetAI* GetGhost(const std::string& entityId) const;

    /// Whether this client may take grazed pets off the pasture: a visitor only looks at the host's.
    static bool MayRemove();
    /// Water that a pet cannot wade through, where none is put.
    static bool IsTooDeep(Vector3 position);
    /// "remove_grazing ID", or empty for an id that is not one word.
    static std::string RemoveCommand(std::string_view entityId);

private:
    struct Ghost {
        std::string EntityId;
        /// While its model loads there is no body yet.
        bool Loading = true;
        Ref<GrazingPetAI> Body;
    };

    Ghost* Find(const std::string& entityId);
    void OnModelArrived(const std::string& entityId, Messages::Pet pet, Vector3 position, Node* model);
    /// Those whose body went elsewhere, and those that the test picks.
    template <class Test>
    void DestroyGhosts(Test test);

    std::optional<std::vector<Messages::Pet>> _pets;
    /// In the order they were made.
    std::vector<Ghost> _ghosts;
    double _updateAt = 0;
};

} // namespace Tarvish
