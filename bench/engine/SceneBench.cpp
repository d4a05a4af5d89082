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
    for (int row = 0; row < 9; ++row) rows += R"(<Node><Signpost target=".." text="North" offset="1 2 3"/></Node>)";
    Testing::WriteContent("post.xml", "<Node><Signpost/>" + rows + "</Node>");
    for (auto _ : state) {
        for (int post = 0; post < 1000; ++post) Templates::Instantiate("post");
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

} // namespace
} // namespace Tarvish
