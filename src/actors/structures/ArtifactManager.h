// Keeps every placed structure that the client knows, by entity id: makes each from the server's appear record,
// applies its state, tag and display records, attaches it to the terrain's tiles, tells it when the local player walks
// onto it or leaves it, and removes it when the server says so or its chunks go out of view. A structure out of the
// player's sight makes its models in the frames after it appears.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "core/shared/Etc.h"
#include "engine/base/OrderedMap.h"
#include "engine/templates/Templates.h"
#include "render/particles/ParticleType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Network {
struct PacketHeader;
}
namespace Messages {
struct AppearArtifact;
struct ArtifactDisplay;
struct ArtifactMood;
struct ArtifactSet;
struct ArtifactState;
struct Bandstand;
struct InteriorSetEffectChanged;
struct Tag;
struct Tags;
} // namespace Messages

class Artifact;
class ArtifactComponent;
struct ArtifactBlueprint;
class TerrainChunkBase;

class ArtifactManager : public Singleton<ArtifactManager> {
    COMPONENT(ArtifactManager, Singleton)
public:
    /// The marker template that hangs over a site the local player founded.
    const std::string& GetSiteIconPrefab() const { return _siteIconPrefab.Name; }
    Event<Artifact*> Added;
    /// Before it goes.
    Event<Artifact*> Removed;
    Event<Artifact*> StateChanged;
    Event<Artifact*, const Messages::ArtifactState&> StateChangedWithPrev;

    ArtifactManager();
    ~ArtifactManager() override;

    /// Null when the tables know no structure of that type. An id that is known only changes its storeys and roof.
    Artifact* Add(const std::string& entityId, Point2 worldTile, int entityType, Shared::Etc::Rotation rotation,
                  Point2 size, std::optional<int> floor, std::optional<int> stories, std::optional<bool> hasRoof,
                  int height);
    void AddArtifact(const Messages::AppearArtifact& record);
    Artifact* Create(const ArtifactBlueprint& blueprint);
    /// Null for a name that makes no part.
    static std::unique_ptr<ArtifactComponent> MakeComponentScript(const std::string& name);

    Artifact* Find(const std::string& entityId) const;
    std::vector<Artifact*> GetArtifacts() const;
    void Remove(Artifact* artifact);
    bool RemoveArtifact(const std::string& entityId);
    void RemoveAll();
    bool HandleDisappearMsg(const std::string& entityId) { return RemoveArtifact(entityId); }
    void HandleDisappearEntitiesMsg(const std::vector<std::string>& entityIds);

    void UpdateArtifactState(Artifact* artifact, const Messages::ArtifactState& state, double eventTime);
    void UpdateTagList(Artifact* artifact, const std::optional<std::vector<Messages::Tag>>& tags);
    void ArtifactIntoTileObject(Artifact& artifact);

    /// The notice of the interior that a set-effect building has reached: its mood and its furniture set. False when
    /// there is none to tell.
    static bool ShowArtifactInteriorMsg(const Artifact& artifact, const Messages::ArtifactState& state,
                                        bool hidePreviousMsg);
    static void HideArtifactInteriorMsg();
    /// The chosen set's or mood's name; empty when none is chosen or the tables lack it.
    static std::string GetInteriorSetName(const std::optional<Messages::ArtifactSet>& set);
    static std::string GetInteriorMoodName(const std::optional<Messages::ArtifactMood>& mood);

    // What the structure's own header cannot include.
    static bool IsEnterable(const Artifact& artifact);
    static bool IsStairs(const Artifact& artifact);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAppear(const Messages::AppearArtifact& record, const Network::PacketHeader& header);
    /// `mayWait` lets a structure out of the player's sight make its models in a later frame.
    void Appear(const Messages::AppearArtifact& record, double eventTime, bool mayWait);
    /// Makes the models of structures whose display waits: at once those that came into sight, and the others nearest
    /// first, a frame's share at a time, once the land is there.
    void ShowWaiting();
    void OnState(const Messages::ArtifactState& record, const Network::PacketHeader& header);
    void OnBandstand(const Messages::Bandstand& record, const Network::PacketHeader& header);
    void OnTags(const Messages::Tags& record);
    void OnDisplay(const Messages::ArtifactDisplay& record);
    void OnInteriorSetEffect(const Messages::InteriorSetEffectChanged& record, const Network::PacketHeader& header);
    void OnChunkLoaded(TerrainChunkBase* chunk);
    void RemoveFarArtifacts();
    void CheckPlayerPresence();

    TemplateRef _artifactPrefab;
    /// The icon over a site that the local player founded.
    TemplateRef _siteIconPrefab;
    /// Plays where a building's interior mood or set takes effect.
    ParticleType _modularArtifactMoodEffect;
    /// In the order they came.
    OrderedMap<std::string, Ref<Artifact>> _artifacts;
    std::vector<Artifact*> _willBeRemoved;
    /// Structures whose display waits to be shown, in the order they came.
    std::vector<Ref<Artifact>> _waiting;
    Point2 _playerTile{-1, -1};
    int _playerFloor = 0;
    bool _hasPlayerTile = false;
};

} // namespace Tarvish
