/*
 * Times three loads on the scene: building node trees from a template, running frames over many
 * idle components, and running frames whose cameras cull thousands of renderers. The last two fill
 * the scene once and run three frames before the timed loop, so only later frames count. The first
 * builds inside the loop and empties the scene after each pass.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

class Signpost : public Component {
    COMPONENT(Signpost, Component)
    Ref<Node> _target;
    std::string _text;
    Vector3 _offset;
};
DEFINE_COMPONENT(Signpost, _target, _text, _offset);

void Instantiate10000Nodes(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    std::string rows;
    // With the root's own Signpost and these nine child nodes, one instance holds 10 nodes, so
    // 1,000 instances make 10,000.
    for (int row = 0; row < 9; ++row) rows += R"(<Node><Signpost target=".." text="North" offset="1 2 3"/></Node>)";
    Testing::WriteContent("post.xml", "<Node><Signpost/>" + rows + "</Node>");
    for (auto _ : state) {
        for (int post = 0; post < 1000; ++post) Templates::Instantiate("post");
        // Without the clear, each pass would add 10,000 nodes to those left before; the pause
        // keeps the clean-up out of the figure.
        state.PauseTiming();
        Scene::Clear();
        Testing::RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate10000Nodes)->Unit(benchmark::kMillisecond);

void FrameOf50000IdleComponents(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Node* root = Node::Create("root");
    for (int count = 0; count < 50'000; ++count) Node::Create("idle", root)->Add<Signpost>();
    Testing::RunFrames(3);
    for (auto _ : state) Testing::RunFrames();
}
BENCHMARK(FrameOf50000IdleComponents)->Unit(benchmark::kMillisecond);

/// The renderers of a built island, 6,400 on 80 x 80 tiles, under five cameras that look down on a part of it as the
/// island's cameras do: what culling costs the main thread a frame, with no display, so that nothing is drawn.
void CullingFrames(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    constexpr int Side = 80;
    constexpr float Tile = 200;
    const std::shared_ptr<Mesh> cube = Mesh::Load("cube");
    std::vector<MeshRenderer*> renderers;
    for (int x = 0; x < Side; ++x) {
        for (int z = 0; z < Side; ++z) {
            Node* node = Node::Create("Prop");
            node->SetPosition({x * Tile, 0, z * Tile});
            node->SetLocalScale(Vector3(Tile * 0.75f));
            renderers.push_back(node->Add<MeshRenderer>());
            renderers.back()->SetMesh(cube);
        }
    }
    for (int order = 0; order < 5; ++order) {
        Node* eye = Node::Create("Eye");
        // The tiles span 16,000 units a side. The eye stands 2,500 up and 2,500 short of the
        // middle, at z 5,500, so a 45 degree pitch aims at (8000, 0, 8000).
        eye->SetLocal({Side * Tile / 2, 2500, Side * Tile / 2 - 2500}, FromEuler({45, 0, 0}), Vector3(1));
        auto* camera = eye->Add<Camera>();
        camera->Order = order;
        camera->FieldOfView = 30;
        camera->Far = 20'000;
    }
    Testing::RunFrames(3);
    // The count is a running total, so the frames before the loop are subtracted.
    const int64_t visited = CameraPass::RenderersVisited();
    for (auto _ : state) Testing::RunFrames();
    state.counters["renderers_visited"] =
        static_cast<double>(CameraPass::RenderersVisited() - visited) / static_cast<double>(state.iterations());
    // Read once after the loop, so it gives the final state, not an average.
    state.counters["renderers_seen"] =
        static_cast<double>(std::ranges::count_if(renderers, [](const MeshRenderer* one) { return one->IsVisible(); }));
}
BENCHMARK(CullingFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace Tarvish
