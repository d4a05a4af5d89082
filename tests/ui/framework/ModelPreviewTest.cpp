#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/model/ModelComponent.h"
#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/structures/Capsules.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/framework/preview/UIModelViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Tarvish::Testing {
namespace {

constexpr auto Axe = "Models/Equipment/Melee/axe_onehand_stone.fbx";
constexpr auto Hammer = "Models/Equipment/Melee/hammer_onehand_stone.fbx";

class ModelPreviewTest : public testing::Test {
protected:
    void SetUp() override {
        Templates::Instantiate("ui/model_stages");
        AssetBundleManager::Instance()->Initialize();
    }

    static UIModelViewer& MakeViewer(std::string_view size = "400") {
        Node* node = MakeInterface(R"(<Node name="Viewer" size=")" + std::string(size) +
                                   R"(" collider="true"><UIModelViewer/></Node>)");
        return *node->Get<UIModelViewer>();
    }

    /// The pixels that something was drawn on, from the picture's bottom-left corner.
    static std::optional<Rect> DrawnBox(const Image& picture) {
        std::optional<glm::ivec2> lowest, highest;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.Pixel(x, y).a > 0) {
                    lowest = glm::min(lowest.value_or(glm::ivec2(x, y)), glm::ivec2(x, y));
                    highest = glm::max(highest.value_or(glm::ivec2(x, y)), glm::ivec2(x, y));
                }
        if (!lowest) return std::nullopt;
        return Rect::FromCorners(Vector2(*lowest), Vector2(*highest + 1));
    }

    static bool ShowsSomething(const UITexture& widget) {
        const Image picture = Graphics::ReadPixels(dynamic_cast<RenderTexture&>(*widget.GetMainTexture()));
        for (int y = 0; y < picture.Height(); ++y) {
            if (picture.Pixel(picture.Width() / 2, y).a > 0) return true;
        }
        return false;
    }

    Display Window;
};

TEST_F(ModelPreviewTest, StagesStandApartAndAreUsedAgain) {
    UIModelRender* first = UIModelRenderBuilder::Make();
    EXPECT_EQ(UIModelRenderBuilder::Make()->GetNode()->LocalPosition().x, 2000);

    const Ref<Node> model = Node::Create("Model");
    first->SetModel(model, 0);
    UIModelRenderBuilder::Release(first);
    EXPECT_EQ(UIModelRenderBuilder::Make(), first);
    EXPECT_EQ(first->GetNode()->LocalPosition().x, 1000);
    RunFrames();
    EXPECT_FALSE(model);
}

TEST_F(ModelPreviewTest, AModelIsFittedToTheViewAndZoomAndPanHaveLimits) {
    UIModelRender& render = *UIModelRenderBuilder::Make();
    const Camera& camera = *render.GetNode()->GetInChildren<Camera>();
    render.SetModel(Node::Create("Model"), 0, 1, Bounds::Around({}, {100, 50, 20}), 1);
    EXPECT_FLOAT_EQ(render.ModelTransform()->LocalScale().x, 3.2f);
    EXPECT_NEAR(camera.GetNode()->LocalPosition().y, 50 * 3.2f - 160, 0.01f);

    for (const auto [delta, size] : {std::pair{10.f, 150.f}, {100.f, 80.f}, {-100.f, 400.f}}) {
        render.Zoom(delta);
        EXPECT_EQ(camera.OrthographicSize, size);
    }
    render.Panning({10000, 0});
    EXPECT_EQ(render.ModelTransform()->LocalPosition(), Vector3(5, 0, -5));
}

TEST_F(ModelPreviewTest, OnlyTheLastRequestShowsAndItTurnsWhenDragged) {
    UIModelViewer& viewer = MakeViewer();
    EXPECT_FALSE(viewer.GetNode()->IsActive());

    int loads = 0;
    const UIModelViewer::Arguments counted{.Rotation = 10, .Loaded = {&viewer, [&](Node*) { ++loads; }}};
    viewer.SetPlainModel(Axe, counted);
    viewer.SetPlainModel(Hammer, counted);
    ASSERT_TRUE(RunUntil([&] { return viewer.ModelObject(); }));
    EXPECT_LT(viewer.GetVisibleRatio(), 0.1f);
    RunFor(0.4);
    EXPECT_EQ(viewer.GetVisibleRatio(), 1);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(viewer.ModelObject()->Name.find("hammer"), std::string::npos);

    Drag(ScreenCenterOf(*viewer.GetNode()), {30, 20}, 1);
    Release();
    EXPECT_NEAR(glm::distance(viewer.ModelObject()->Forward(), FromEuler({0, 30, 0}) * Axis::Forward), 0, 0.01f);

    const Ref<Node> model = viewer.ModelObject();
    viewer.GetNode()->SetActive(false);
    RunFrames();
    EXPECT_FALSE(model || viewer.ModelRender() || viewer.GetMainTexture());
}

TEST_F(ModelPreviewTest, ASnapshotOfAPlayerOutlastsTheModel) {
    AssetBundleManager::Instance()->PrecacheAssets();
    ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Instance()->IsPrecachedAssetsReady(); }));
    UIModelViewer& viewer = MakeViewer();
    viewer.SetPlayerModel(true, {.Body = "Models/PC/Male/Body/m_body_farmer.fbx", .BodySize = 1}, {});
    ASSERT_TRUE(RunUntil([&] { return ShowsSomething(viewer); }));

    UITexture& snapshot = *MakeInterface("<Node><UITexture/></Node>")->Get<UITexture>();
    viewer.ModelRender()->FillStaticTexture(snapshot);
    RunFrames();
    viewer.ModelRender()->SetModel(nullptr, 0);
    RunFrames();
    EXPECT_FALSE(ShowsSomething(viewer));
    EXPECT_TRUE(ShowsSomething(snapshot));
}

// A figure stands from the foot of the picture to near its top, whole: framed by the loose box that culls a skinned
// figure, it stood at half the picture's height.
TEST_F(ModelPreviewTest, APlayerFillsMostOfThePictureAndStaysWhole) {
    AssetBundleManager::Instance()->PrecacheAssets();
    ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Instance()->IsPrecachedAssetsReady(); }));
    UIModelViewer& viewer = MakeViewer();
    viewer.SetPlayerModel(true, {.Body = "Models/PC/Male/Body/m_body_farmer.fbx", .BodySize = 1}, {.CameraAngle = 10});
    ASSERT_TRUE(RunUntil([&] { return ShowsSomething(viewer); }));
    RunFor(0.5);
    const Image picture = Graphics::ReadPixels(dynamic_cast<RenderTexture&>(*viewer.GetMainTexture()));
    const std::optional<Rect> box = DrawnBox(picture);
    ASSERT_TRUE(box);
    const float drawn = box->Height / static_cast<float>(picture.Height());
    // Its largest side fills four fifths of the view: not all of it, which would be a figure cut at the edges.
    EXPECT_GT(drawn, 0.65f) << "the figure's share of the picture's height";
    EXPECT_LT(drawn, 0.95f) << "the figure's share of the picture's height";
}

// A model keeps its proportions in a widget of any shape, and stays whole in it: drawn square, it stood twice as wide
// in a wide panel, and half as wide in a tall one. Turning the phone reshapes the picture with the widget.
TEST_F(ModelPreviewTest, AModelKeepsItsProportionsInAWideAndATallWidget) {
    const auto drawnAspect = [](const UIModelViewer& viewer) {
        const Image picture = Graphics::ReadPixels(dynamic_cast<RenderTexture&>(*viewer.GetMainTexture()));
        const std::optional<Rect> box = DrawnBox(picture);
        EXPECT_TRUE(box && box->X > 0 && box->Y > 0 && box->XMax() < picture.Width() && box->YMax() < picture.Height())
            << "the model is whole, clear of the picture's edges";
        if (!box) return 0.f;
        const Vector2 shown = box->Size() / Vector2(picture.Width(), picture.Height()) * viewer.LocalSize();
        return shown.x / shown.y;
    };
    const auto show = [&](std::string_view size) {
        UIModelViewer& viewer = MakeViewer(size);
        viewer.SetPlainModel("Models/Animals/mossback", {.CameraAngle = 35, .Rotation = 140});
        EXPECT_TRUE(RunUntil([&] { return viewer.ModelObject(); }));
        RunFrames();
        return &viewer;
    };
    const float square = drawnAspect(*show("400"));
    ASSERT_GT(square, 0);
    for (const std::string_view size : {"600 240", "240 600"})
        EXPECT_NEAR(drawnAspect(*show(size)) / square, 1, 0.05f) << size;

    UIModelViewer& turned = *show("600 240");
    turned.SetDimensions(240, 600);
    RunFrames();
    EXPECT_NEAR(drawnAspect(turned) / square, 1, 0.05f) << "turned";
}

// A structure is framed with half a tile of air about it and half a floor over it; a wide low one up to two tiles high.
TEST_F(ModelPreviewTest, AStructureIsFramedByItsFootprintAndFloors) {
    const struct {
        Point2 Size;
        int Stories;
        Vector3 Framed;
    } cases[] = {
        {{3, 1}, 1, {800, 400, 400}}, {{3, 1}, 4, {800, 900, 400}},  {{1, 1}, 0, {400, 300, 400}},
        {{0, 0}, 0, {400, 300, 400}}, {{2, 5}, 1, {600, 400, 1200}},
    };
    for (const auto& [size, stories, framed] : cases) {
        const Bounds frame = UIModelViewer::ArtifactFrame(size, stories);
        EXPECT_EQ(frame.Size(), framed) << size.ToString() << " " << stories;
        EXPECT_EQ(frame.Center(), Vector3(0));
    }
}

// A campfire's smoke or a lamp's pool of light on the ground has no place in a panel.
TEST_F(ModelPreviewTest, AStructureOnShowLosesItsParticlesAndLightMasks) {
    const Ref<Node> model = Node::Create("PreviewModel");
    const Ref<Node> smoke = Node::Create("Smoke", model);
    smoke->Add<ParticleSystem>();
    Node* mask = Templates::Instantiate("world/environment/light_mask", model);
    const Ref<Node> wall = Node::Create("Wall", model);
    auto* wallRenderer = wall->Add<MeshRenderer>();
    wallRenderer->SetMaterials({nullptr, Material::Create("Tarvish/World/LightMask")});

    UIModelViewer::RemoveParticle(*model);
    RunFrames();
    EXPECT_FALSE(smoke);
    EXPECT_FALSE(mask->Get<Renderer>()->IsEnabled());
    EXPECT_FALSE(wallRenderer->IsEnabled()) << "an empty material is passed over";
}

void CollectModelPaths(const ModelComponent& models, std::vector<std::string>& paths) {
    for (int index = 0; index < models.Count(); ++index)
        if (const auto* model = dynamic_cast<const ModelComponent::Model*>(&models.Item(index)))
            paths.push_back(model->ModelPath);
    for (int index = 0; index < models.ChildCount(); ++index) CollectModelPaths(models.GetChild(index), paths);
}

// A house packed into an item shows as it stood, built of its floor, posts, walls and roof: taken for a structure of
// one model, it asked for models of its parts' bare names, which no house has.
TEST_F(ModelPreviewTest, APackedHouseShowsBuiltOfItsPieces) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance();
    UIModelViewer& viewer = MakeViewer();
    const ItemData packed(Messages::Item{.Id = "1", .Ext = Messages::ArtifactCapsule{.BlueprintId = "house_modular"}});
    ASSERT_TRUE(ItemUtil::SetPreview(&packed, &viewer));
    ASSERT_TRUE(RunUntil([&] { return viewer.ArtifactModels() != nullptr; }));
    std::vector<std::string> paths;
    CollectModelPaths(*viewer.ArtifactModels(), paths);
    EXPECT_TRUE(std::ranges::any_of(
        paths, [](const std::string& path) { return path.find("/module/roof/") != std::string::npos; }));
    for (const std::string& path : paths) EXPECT_TRUE(AssetBundleManager::Instance()->Contains(path)) << path;
}

// A dye on its bench and a packed house are seen from a corner of their front, as every other structure on show: the
// item's preview used to show them square on, a house as little more than its roof.
TEST_F(ModelPreviewTest, AStructureInAnItemIsSeenFromItsFrontCorner) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance();
    const ItemData items[] = {
        ItemData(Messages::Item{.Id = "1", .Ext = Messages::ArtifactCapsule{.BlueprintId = "house_modular"}}),
        ItemData(Messages::Item{.Id = "2", .Prototype = "dye_berry", .Tags = {{"dye_medicine", 1}}}),
    };
    const Quaternion frontCorner = FromEuler({0, -45 + UIModelRender::CameraRotation, 0});
    for (const ItemData& item : items) {
        UIModelViewer& viewer = MakeViewer();
        ASSERT_TRUE(ItemUtil::SetPreview(&item, &viewer)) << item.Id;
        ASSERT_TRUE(RunUntil([&] { return viewer.ModelObject() != nullptr; })) << item.Id;
        EXPECT_GT(std::abs(glm::dot(viewer.ModelObject()->LocalRotation(), frontCorner)), 0.9999f) << item.Id;
    }
}

// A pet on show plays its idle motion once, looking about, and then stands breathing for as long as it is shown: it
// used to loop the idle motion, looking about without end.
TEST_F(ModelPreviewTest, APetOnShowLooksAboutOnceAndThenStands) {
    Yaml::Util::Loader::Load();
    UIModelViewer& viewer = MakeViewer();
    Messages::Item record{.Id = "1"};
    record.Performance.push_back({.Id = "reins", .Nums = {{"pet_entity_type", 3001}}});
    const ItemData reins(record);
    ASSERT_TRUE(ItemUtil::SetPreview(&reins, &viewer));
    ASSERT_TRUE(RunUntil([&] { return viewer.ModelObject() != nullptr; }));
    const Ref<AnimalBehavior> animal = viewer.ModelObject()->Get<AnimalBehavior>();
    ASSERT_TRUE(animal);
    const AnimalFrameworkResource& motions = *animal->FrameworkResource();
    const std::string idle = motions.FirstClipOf("idle"), stand = motions.FirstClipOf("stand");
    ASSERT_FALSE(idle.empty());
    ASSERT_FALSE(stand.empty());
    RunFrames();
    EXPECT_EQ(animal->CurrentAnimClipName(), idle) << "it enters looking about";

    const float idleSeconds = animal->GetCurAnimState()->Length();
    RunFor(idleSeconds);
    EXPECT_EQ(animal->CurrentAnimClipName(), stand) << "then stands";
    RunFor(idleSeconds);
    EXPECT_EQ(animal->CurrentAnimClipName(), stand) << "and goes on standing";
    EXPECT_TRUE(animal->GetCurAnimState()->Enabled);

    // Filled while its popup is still closed, the pet waits switched off, and enters whole once it shows.
    Node& popup = *viewer.GetNode()->Parent();
    popup.SetActive(false);
    ASSERT_TRUE(ItemUtil::SetPreview(&reins, &viewer));
    RunFor(2 * idleSeconds);
    ASSERT_TRUE(viewer.ModelObject());
    popup.SetActive(true);
    const Ref<AnimalBehavior> waited = viewer.ModelObject()->Get<AnimalBehavior>();
    RunFrames();
    EXPECT_EQ(waited->CurrentAnimClipName(), idle);
    RunFor(idleSeconds);
    EXPECT_EQ(waited->CurrentAnimClipName(), stand);
}

TEST(AnimationWidgetTest, OnlyAFadeThatReachesNothingSwitchesTheNodeOff) {
    Node* node = MakeInterface(R"(<Node size="100"/>)");
    AnimationWidget& animation = *AnimationWidget::Get(node, 0.3f, 0, true);
    animation.SetAlpha(0);
    RunFor(0.15);
    EXPECT_NEAR(animation.GetAlpha(), 0.5f, 0.1f);
    animation.SetAlpha(1);
    RunFor(0.5);
    EXPECT_TRUE(node->IsActive());

    animation.SetAlpha(0);
    RunFor(0.5);
    EXPECT_FALSE(node->IsActive());
}

} // namespace
} // namespace Tarvish::Testing
