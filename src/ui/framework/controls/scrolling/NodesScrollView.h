// A list whose nodes are a pool of copies of one template. Refill the pool, then call ResetPosition or Reposition.
#pragma once

#include "ui/framework/controls/scrolling/QScrollViewBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class NodesScrollView : public QScrollViewBase {
    COMPONENT(NodesScrollView, QScrollViewBase)

public:
    ListObjectPool<> Nodes;

    int GetNodeCount() override { return Nodes.Count(); }
    UIWidget* GetNode(int index) override;
    using Component::GetNode;

    /// That of the template.
    Vector2 BaseNodeSize() const;

protected:
    void OnAwake() override;
};

} // namespace Tarvish
