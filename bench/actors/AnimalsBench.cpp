#include "actors/animals/AnimalBehavior.h"
#include "actors/movement/MotionOption.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/templates/Templates.h"
#include "net/messages/players/Movement.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

constexpr int AnimalCount = 20;
constexpr const char* Kinds[] = {"mossback", "reedrunner", "tuftling", "thorntail"};
/// Within the most points that a path keeps.
constexpr int WalkSeconds = 500;

/// A long walk round a circle, as the server sends one, with a point every second.
Messages::Move Round(int index, double now) {
    Messages::Movement walk{"Walk", MotionOption::LOOPING, 1, 0, {}};
    for (int second = 0; second <= WalkSeconds; second += 1) {
        const float angle = 0.3f * static_cast<float>(second) + glm::two_pi<float>() * index / AnimalCount;
        const float radius = 250.0f + 60.0f * static_cast<float>(index % 5);
        walk.Path.push_back({.Position = {radius * std::cos(angle), radius * std::sin(angle)},
                             .Yaw = glm::degrees(-angle),
                             .Time = now + second});
    }
    return {.Movements = {std::move(walk)}};
}

/// Twenty of the server's animals walk their paths in view, with shadows. The figure is a frame's work on the main
/// thread up to the draw calls: path playback, eyes and tints, animation, culling and the bone matrices of each body.
void ServerAnimals20Frame(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Templates::Instantiate("render/world_view");
    PlaneShadowManager::ChangeOption(ShadowOption::Normal);
    CameraController::Instance()->Target(Vector3(0, 90, 0));
    const Camera& camera = MainCamera::Instance()->GetCamera();
    // Without a server the frame clock stands in for the server's, as in the scripted prologue, so that paths play.
    GameManager::IsPrologueMode = true;
    const double now = Time::Now();
    std::vector<AnimalBehavior*> animals;
    for (int index = 0; index < AnimalCount; ++index) {
        auto* animal = Templates::Instantiate<AnimalBehavior>(std::string("Models/Animals/") + Kinds[index % 4]);
        animal->HandleMoveMsg(Round(index, now));
        animals.push_back(animal);
    }
    Testing::RunFrames(30);

    for (auto _ : state) {
        Testing::RunFrames();
        for (Renderer* renderer : Renderer::All()) {
            if (renderer->IsVisible()) benchmark::DoNotOptimize(renderer->BuildGeometry(camera));
        }
    }
    const auto isWalking = [](const AnimalBehavior* animal) {
        return animal->WillBeRendered() && animal->CurrentAnimClipName() == "Walk" && animal->IsAnimPlaying();
    };
    GameManager::IsPrologueMode = false;
    if (!std::ranges::all_of(animals, isWalking)) state.SkipWithError("an animal is not walking on screen");
}
BENCHMARK(ServerAnimals20Frame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvish
