// Places what belongs to the whole island rather than to a chunk: its largest landmarks, and the story's characters.
#pragma once

#include "core/shared/Quest.h"
#include "data/terrain/TileRecords.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Tarvish {

namespace Messages {
struct EpicNPC;
}

class GlobalLandmarks : public Component {
    COMPONENT(GlobalLandmarks, Component)
public:
    static bool IsKindOfGlobalLandmark(std::string_view path);

    /// The model that the island's library has for it.
    void AddLandmark(const LandmarkInfo& info);

    void LoadStoryModel(const Messages::EpicNPC& npc);
    void UnloadStoryModel(Shared::Quest::EpicNPCType character);
    void ClearStoryModel();

private:
    /// Models that go together. One that is still loading when they are cleared never shows.
    struct Group : Owner {
        std::vector<Ref<Node>> Models;
        void Clear();
    };

    void OnStart() override;
    void BeginPlacing();
    Routine PlaceWhenOriginIsSet();
    /// Puts the model on its tile once it has loaded, and hands it to `placed`.
    void Place(Group& group, const std::string& path, const LandmarkInfo& info, std::function<void(Node&)> placed = {});

    Group _landmarks;
    /// By character.
    std::array<Group, 2> _storyModels;
    RoutineHandle _placing;
};

} // namespace Tarvish
