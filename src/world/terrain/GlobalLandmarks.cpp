/*
 * Places the island's global landmarks and the story's characters as models under this node. The
 * landmarks follow once the player's terrain is initialized, and again after a reconnect; the
 * characters follow the server's AppearEpicNPC message, each with a marker in the navigation.
 * Models arrive asynchronously, and each belongs to a Group that also owns the request for it.
 * Clearing a group therefore comes before filling it anew, or old models and late arrivals would
 * stand beside the new ones.
 */
#include "world/terrain/GlobalLandmarks.h"

#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "logic/explore/Region.h"
#include "logic/interaction/client/ClientInteractionQuest.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

namespace Tarvish {

using Shared::Quest::EpicNPCType;

namespace {

constexpr std::array<std::string_view, 2> LandmarkNames = {"ST_train_wreckage_01", "ST_highway_01"};
constexpr size_t StoryIslands = 5;
constexpr uint8_t FacingSouth = 90;

struct StoryCharacter {
    const char* ModelPath;
    // One tile for each story island, picked by StoryIsland().
    std::array<CoordInfo, StoryIslands> Tiles;
};

// Indexed by EpicNPCType, as are StoryMarkers and _storyModels, so all three must keep the same
// order and length.
constexpr std::array<StoryCharacter, 2> StoryCharacters = {{
    {"Models/NPC/F_NPC_K_Story.prefab", {{{68, 73}, {176, 60}, {153, 36}, {160, 60}, {79, 38}}}},
    {"Models/NPC/NPC_AgentMale_Story.prefab", {{{73, 73}, {171, 60}, {148, 36}, {155, 60}, {79, 43}}}},
}};

/// The world markers that lead to the story's characters.
struct StoryMarker {
    std::string_view Key;
    std::string_view Icon;
};
constexpr std::array<StoryMarker, 2> StoryMarkers = {{
    {"landmark.story_k", "todo_icon_npc_TheFirm"},
    {"landmark.story_t", "todo_icon_npc_agent"},
}};

/// The story islands' template ids end in 1 to 5.
size_t StoryIsland() {
    const std::string& templateId = GameManager::Region->TemplateId;
    // An id ending in "3" gives 2. A last character below "1" gives a negative number, which
    // becomes huge as a size_t, so the one comparison below catches both ends and falls back to
    // the first island.
    const size_t index = templateId.empty() ? 0 : templateId.back() - '1';
    return index < StoryIslands ? index : 0;
}

} // namespace

DEFINE_COMPONENT(GlobalLandmarks);

bool GlobalLandmarks::IsKindOfGlobalLandmark(std::string_view path) {
    // The name may stand anywhere in the path, so folders and file endings do not matter.
    return std::ranges::any_of(LandmarkNames, [&](std::string_view name) { return path.find(name) != path.npos; });
}

void GlobalLandmarks::OnStart() {
    BeginPlacing();
    GameManager::Instance()->PostReconnect.Add(this, [this] {
        // The characters are only cleared here; the next AppearEpicNPC message brings them back.
        ClearStoryModel();
        BeginPlacing();
    });
    Connections::Frontend().On<Messages::AppearEpicNPC>(this, [this](const Messages::AppearEpicNPC& message) {
        // Each message gives the full set: a character it does not list disappears together with
        // its marker.
        ClearStoryModel();
        for (const Messages::EpicNPC& npc : message.Npcs) LoadStoryModel(npc);
    });
}

void GlobalLandmarks::BeginPlacing() {
    _landmarks.Clear();
    // An earlier routine may still be waiting, and would place every landmark a second time.
    _placing.Stop();
    _placing = StartRoutine(PlaceWhenOriginIsSet());
}

Routine GlobalLandmarks::PlaceWhenOriginIsSet() {
    co_await Until(&TerrainBase::IsPlayerInitialized);
    for (const LandmarkInfo& info : TerrainMeta::GlobalLandmarks) AddLandmark(info);
}

void GlobalLandmarks::AddLandmark(const LandmarkInfo& info) {
    Place(_landmarks, TerrainMeta::GetLandmarkPrefab(info.Id), info);
}

void GlobalLandmarks::LoadStoryModel(const Messages::EpicNPC& npc) {
    const auto index = size_t(npc.Npc);
    if (index >= StoryCharacters.size()) return;
    // Drops the model or pending request of an earlier record for the same character.
    UnloadStoryModel(npc.Npc);
    // What the character asks for now comes with the record; its model takes it as it arrives.
    Place(_storyModels[index], StoryCharacters[index].ModelPath,
          {StoryCharacters[index].Tiles[StoryIsland()], 0, FacingSouth}, [npc](Node& model) {
              // The record was captured by copy, since the message may be gone when the model
              // arrives.
              if (auto* quest = model.GetInChildren<ClientInteractionQuest>()) {
                  quest->Need = npc.Need;
                  quest->Interaction = npc.Interaction;
              }
          });
    // The marker is set at once, without waiting for the model. When there is no NavigateGroup,
    // the character appears without one.
    if (auto* navigation = UIManager::FindScript<NavigateGroup>()) {
        const Point2 tile = StoryCharacters[index].Tiles[StoryIsland()].Tile();
        navigation->Point().SetTarget(std::string(StoryMarkers[index].Key),
                                      {.Position = Terrain::Util::TilePositionToClientPosition(tile, true),
                                       .Icon = std::string(StoryMarkers[index].Icon),
                                       .HideInScreen = true});
    }
}

void GlobalLandmarks::UnloadStoryModel(EpicNPCType character) {
    if (size_t(character) >= _storyModels.size()) return;
    _storyModels[size_t(character)].Clear();
    if (auto* navigation = UIManager::FindScript<NavigateGroup>())
        navigation->Point().ClearTarget(std::string(StoryMarkers[size_t(character)].Key));
}

void GlobalLandmarks::ClearStoryModel() {
    UnloadStoryModel(EpicNPCType::K);
    UnloadStoryModel(EpicNPCType::T);
}

void GlobalLandmarks::Place(Group& group, const std::string& path, const LandmarkInfo& info,
                            std::function<void(Node&)> placed) {
    const auto place = [self = Ref(this), &group, info, placed](std::shared_ptr<Prefab> prefab) {
        // Nothing is placed when no prefab came or this component is gone. The group is held by
        // reference and belongs to the component, so it may be touched only after this check.
        Node* model = prefab && self ? prefab->Instantiate(self->GetNode()) : nullptr;
        if (!model) return;
        model->SetRotation(info.Rotation());
        model->SetPosition(Terrain::Util::TilePositionToClientPosition(info.Tile(), true) + info.Offset());
        group.Models.push_back(model);
        if (placed) placed(*model);
    };
    // The group, not the component, owns the callback, so one character's request can be dropped
    // without touching the others.
    AssetBundleManager::Instance()->RequestAsset<Prefab>(path, {&group, place});
}

void GlobalLandmarks::Group::Clear() {
    // Comes first, so that a model still on its way cannot join the group after it has been
    // emptied.
    LapseCallbacks();
    for (Node* model : std::exchange(Models, {})) {
        if (model) model->Destroy();
    }
}

} // namespace Tarvish
