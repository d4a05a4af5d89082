#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "support/toolkit/PixelCanvas.h"
#include "ui/screens/pixelart/DrawPixelAutoSave.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {

namespace {

using namespace UI;

/// The largest board that ships, 64 by 32 pixels with four frames.
constexpr int Width = 64, Height = 32, Frames = 4;

/// One touch event of a stroke with the largest pen, a dozen pixels from the last, across the largest board. The
/// budget is 1 ms.
void StrokeOnTheLargestBoard(benchmark::State& state) {
    const Sandbox sandbox;
    MakeInterface(PixelCanvas);
    auto& canvas = Named<DrawableCanvas>("Board");
    canvas.SetCanvas(DrawExtension::MakeEmptyTexture(Width, Height));
    auto pen = ToolDatum::Create(ToolType::Pen, "icon_pixel_pen");
    static_cast<PenToolDatum&>(*pen).PenType = PenType::Size5;
    canvas.SetCurrentTool(pen.get());
    double spent = 0;
    int touches = 0;
    for (auto _ : state) {
        canvas.CurrentColor = {static_cast<uint8_t>(touches * 7), 90, 200, 255};
        const Point2 pixel{(touches * 12) % Width, (touches * 5) % Height};
        const auto start = std::chrono::steady_clock::now();
        canvas.DrawAt(pixel);
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (++touches % 20 == 0) canvas.EndStroke();
    }
    state.counters["pixel_art_stroke_ms"] = spent / static_cast<double>(state.iterations());
}
BENCHMARK(StrokeOnTheLargestBoard)->Iterations(2000);

/// The autosave of four full frames of the largest board, as the main thread spends it: the record made, encoded and
/// handed to a worker that writes its file. The budget is 2 ms.
void AutosaveTheLargestBoard(benchmark::State& state) {
    const Sandbox sandbox;
    std::vector<Image> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        Image picture(Width, Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                DrawExtension::SetPixel(picture, x, y,
                                        {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8), 120, 255});
        frames.push_back(std::move(picture));
    }
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawPixelAutoSave save{.Width = Width, .Height = Height, .EntityId = "board-bench"};
        for (const Image& frame : frames) save.Pixels.push_back(DrawPixelAutoSave::RawPixels(frame));
        auto written = save.WriteInBackground();
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // One save every three seconds: the next never waits for this one.
        if (!written.get()) state.SkipWithError("the autosave file could not be written");
    }
    state.counters["pixel_art_autosave_ms"] = spent / static_cast<double>(state.iterations());
}
BENCHMARK(AutosaveTheLargestBoard)->Iterations(200);

} // namespace

} // namespace Tarvish::Testing
