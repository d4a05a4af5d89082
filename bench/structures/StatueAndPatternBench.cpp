// What the statue editor and the remodelling patterns cost: one stroke of the brush on a statue of 16 and of 32 cells
// a side, which rebuilds the statue's mesh that the preview draws (budgets 2 ms and 10 ms), and the memory that every
// pattern a player may lay on a house takes once loaded and drawn (budget 16 MB).
#include "engine/io/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "logic/statue/VoxelStatue.h"
#include "render/effects/VoxelMeshBuilder.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace Tarvish {
namespace {

using namespace Testing;

/// A statue half full, as a player leaves one midway: a solid lower half under a checkered upper one.
VoxelStatue HalfPainted(int side) {
    VoxelStatue statue{.Size = {side, side, side}};
    statue.Bytes.assign(static_cast<size_t>(side) * side * side, 0);
    statue.Colors.assign(16, Color(0.7f, 0.5f, 0.3f, 1));
    for (int z = 0; z < side; ++z)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (y < side / 2 || (x + y + z) % 2 == 0) statue.SetVoxel(x, y, z, static_cast<uint8_t>(1 + (x % 8)));
    return statue;
}

/// A stroke paints a short line of cells across a layer, then the mesh is built again.
void StatueStroke(benchmark::State& state) {
    const Sandbox sandbox;
    const int side = static_cast<int>(state.range(0));
    VoxelStatue statue = HalfPainted(side);
    std::shared_ptr<Mesh> mesh = VoxelMeshBuilder::Make(nullptr, statue);
    double spent = 0;
    int stroke = 0;
    for (auto _ : state) {
        const int layer = stroke % side, row = (stroke * 7) % side;
        const auto start = std::chrono::steady_clock::now();
        for (int x = 0; x < side / 2; ++x) statue.SetVoxel(x, layer, row, static_cast<uint8_t>(1 + stroke % 15));
        mesh = VoxelMeshBuilder::Make(mesh, statue);
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++stroke;
    }
    state.counters["statue_stroke_" + std::to_string(side) + "_ms"] = spent / static_cast<double>(state.iterations());
}
BENCHMARK(StatueStroke)->Arg(16)->Arg(32)->Iterations(200);

void PatternTextures(benchmark::State& state) {
    constexpr double Megabyte = 1024.0 * 1024.0;
    const Sandbox sandbox;
    Display display;
    std::vector<std::shared_ptr<Texture>> patterns;
    for (auto _ : state) {
        for (const std::string& file : Content::List("Models/Prop/pattern", ".png")) {
            auto texture = Texture::Load(file);
            texture->Bind();
            patterns.push_back(std::move(texture));
        }
    }
    double bytes = 0;
    for (const Texture::Holding& holding : Texture::Census()) {
        if (holding.Name.find("Prop/pattern") != std::string::npos) bytes += holding.PixelBytes + holding.UploadedBytes;
    }
    state.counters["pattern_textures_mb"] = bytes / Megabyte;
    state.counters["pattern_count"] = static_cast<double>(patterns.size());
}
BENCHMARK(PatternTextures)->Iterations(1);

} // namespace
} // namespace Tarvish
