#include "WorldView.h"
#include "actors/animals/AnimalBehavior.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "render/materials/MeshCloner.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/engine/Display.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {
namespace {

using namespace Testing;

int Differing(const Image& first, const Image& second) {
    int count = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) count += first.Pixel(x, y) != second.Pixel(x, y);
    }
    return count;
}

// Small on the screen, an animal casts its shadow from a coarse shape that leaves out what lies on or in its body, such
// as a mossback's moss, its belly and its eyes: it must darken nearly the ground that the animal as drawn there, laid
// flat, would.
TEST_F(WorldView, ASmallAnimalsShadowCoversNearlyWhatItsLowerDetailLaidFlatDoes) {
    Display display;
    PlaneShadowManager::ChangeOption(ShadowOption::Normal);
    // At noon, whatever the machine's clock says, so that the sun casts the same shadows every run.
    TimeGauge::SetTimeZone(12, 12);
    TimeGauge::Advance(0);
    Controller().Target(Vector3(0, 90, 0));
    Build(
        R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; _Color: #7fa650; queue: 1000"/></Node>)");
    constexpr const char* Kinds[] = {"mossback", "reedrunner", "tuftling", "thorntail"};
    std::vector<AnimalBehavior*> animals;
    for (int index = 0; index < 8; ++index) {
        auto* animal = animals.emplace_back(
            Templates::Instantiate<AnimalBehavior>(std::string("Models/Animals/") + Kinds[index % 4]));
        ASSERT_NE(animal, nullptr);
        animal->SetCurrentPosition({(static_cast<float>(index % 4) - 1.5f) * 300, 0, (index < 4 ? -1 : 1) * 200.0f});
        animal->TurnToYaw(static_cast<float>(index * 47), true);
        animal->Play(index < 4 ? "Stand" : "Walk", true);
    }
    display.Skip(0.3);
    for (const AnimalBehavior* animal : animals) {
        // Where a pixel covers more than a unit of the model, it draws its lower detail and its small shadow.
        ASSERT_GT(Main().GetCamera().PixelSizeAt(animal->GetNode()->LocalToWorld()[3]), 1.0f);
    }
    // Held still, so that the pictures differ only in how the shadows are drawn.
    Time::SetScale(0);
    display.Shoot();
    const Image small = display.Shoot("animals_small_shadows");

    std::vector<SkinnedMeshRenderer*> copies;
    for (SkinnedMeshRenderer* copy : Scene::FindAll<SkinnedMeshRenderer>()) {
        if (!copy->SharedMaterial() || copy->SharedMaterial()->Name != "Tarvish/Custom/PlaneShadow") continue;
        copies.push_back(copy);
        const auto& sources = MeshCloner::FindSources(*copy->GetNode()->Parent());
        const auto source = std::ranges::find_if(sources, [&](const SkinnedMeshRenderer* origin) {
            return origin->GetMesh() && origin->GetMesh()->ShadowSilhouette() == copy->GetMesh();
        });
        ASSERT_NE(source, sources.end());
        const std::shared_ptr<Mesh>& mesh = (*source)->GetMesh();
        if (mesh->LowerDetail) copy->SetMesh(mesh->LowerDetail->Silhouette());
    }
    ASSERT_GE(copies.size(), 8);
    const Image drawn = display.Shoot();
    for (SkinnedMeshRenderer* copy : copies) copy->GetNode()->SetActive(false);
    const Image unshaded = display.Shoot();

    const int shaded = Differing(drawn, unshaded);
    EXPECT_GT(shaded, 3000) << "the shadows are in the picture";
    EXPECT_LT(Differing(small, drawn), shaded / 5) << "of " << shaded;
    Time::SetScale(1);
}

} // namespace
} // namespace Tarvish
