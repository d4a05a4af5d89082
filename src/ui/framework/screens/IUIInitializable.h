// A component that the screen manager sets up once all screens exist, whether its node is active or not.
#pragma once

namespace Tarvish {

class Node;

class IUIInitializable {
public:
    virtual ~IUIInitializable() = default;
    virtual void Init() = 0;

    /// Runs Init on every such component at or below `root`, in tree order. One that throws is logged.
    static void InitAll(const Node& root);
};

} // namespace Tarvish
