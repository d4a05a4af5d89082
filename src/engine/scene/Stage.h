// Owns every node and keeps the lists that the frame works through. Internal to the engine: see Scene.h and Frame.h.
#pragma once

#include "engine/scene/UpdateList.h"

namespace Tarvish {

class Stage {
public:
    static Stage& Get();

    /// The hidden parent of the scene's roots.
    Node& Roots() { return _roots; }
    /// The hidden parent, never active, of the originals that templates are cloned from.
    Node& Shelf() { return _shelf; }

    /// Destroys the roots that are not kept across scenes.
    void DestroySceneRoots();
    void DestroyEverything();
    /// Copies the children of `scene` as roots, and only then wakes them.
    void AddRoots(const Node& scene);

    /// Queues a running component for its start or, after that, for its updates.
    void Schedule(Component& component);
    void RunStarts();
    /// Starts at once what waits to start at or below the node, as the frame would have: for something made late that
    /// should act as if it had been there from the scene's start.
    void RunStartsBelow(const Node& root);

    void QueueDestruction(Object& object);
    /// Keeps the memory of a destroyed object until the frame ends.
    void Bury(std::unique_ptr<Object> object);
    void RunDestruction();

    UpdateList FixedUpdates{Component::Fixed, &Component::OnFixedUpdate};
    UpdateList Updates{Component::Normal, &Component::OnUpdate};
    UpdateList LateUpdates{Component::Late, &Component::OnLateUpdate};

private:
    Stage();

    Node _roots;
    Node _shelf;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _buried;
};

} // namespace Tarvish
