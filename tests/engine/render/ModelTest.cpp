#include "engine/render/model/Model.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/GltfReader.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

// A red square of side 20, facing +z, whose centre is at x = 30. Its one bone, at the origin, rises by 30 in a second.
constexpr std::string_view FlagFile = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Pole"}, {"name": "Cloth", "mesh": 0, "skin": 0}], "skins": [{"joints": [0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extras": {"material": "shader: Tarvish/Unlit"}}],
  "animations": [{"name": "Hoist", "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                  "samplers": [{"input": 1, "output": 2}]}],
  "buffers": [{"uri": "flag.bin", "byteLength": 104}], "bufferViews": [{"buffer": 0, "byteLength": 104}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 6},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 72},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 80}]})";
constexpr float FlagData[] = {20, -10, 0, 40, -10, 0, 40, 10, 0, 40, 10, 0, 20, 10, 0, 20, -10, 0, // positions
                              0,  1,   0, 0,  0,   0, 30, 0};                                      // times, heights

void WriteFlag(std::string_view text = FlagFile) {
    WriteContent("flag.gltf", text);
    WriteContent("flag.bin", {reinterpret_cast<const char*>(FlagData), sizeof FlagData});
}

/// In view of an orthographic camera 100 units across, which looks at it from behind.
Node* ShowFlag() {
    WriteFlag();
    WriteContent("scene.xml", R"(<Node>
        <Node position="0 0 100" rotation="0 180 0"><Camera orthographic="true" orthographic-size="50"/></Node>
        <Node name="Flag" model="flag.fbx"/></Node>)");
    return Templates::Instantiate("scene")->Find("Flag");
}

// A bundle may bring a file whose nodes hang each from the last, as deep as its size allows: read a node a call, it
// would overflow the stack.
TEST(ModelTest, NodesNestedFarDeeperThanAnyFigureAreRefused) {
    const auto chain = [](int length) {
        std::string nodes;
        for (int i = 1; i < length; ++i) nodes += Concat(R"({"children": [)", i, "]}, ");
        return Concat(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [)", nodes, "{}]}");
    };
    const auto folder = Sandbox::Current().Folder;
    EXPECT_EQ(ReadGltf(chain(64), folder).Nodes.size(), 64u);
    EXPECT_THROW(ReadGltf(chain(100'000), folder), std::runtime_error);
}

TEST(ModelTest, ASkinnedModelLooksAsInItsFileAndEachCopyFollowsItsOwnBones) {
    Display display(100, 100);
    Node* flag = ShowFlag();
    constexpr Color Red{1, 0, 0};
    EXPECT_EQ(display.Shoot().Pixel(80, 50), Red);

    flag->Clone()->Get<AnimationPlayer>()->Play("Hoist");
    display.Skip(1.1);
    const Image picture = display.Shoot();
    EXPECT_EQ(picture.Pixel(80, 80), Red);
    EXPECT_EQ(CountPixels(picture, Red), 2 * 400);

    Node* otherBone = Node::Create("Other");
    otherBone->SetPosition({60, 0, 0});
    flag->GetInChildren<SkinnedMeshRenderer>()->Bones[0] = otherBone;
    EXPECT_EQ(display.Shoot().Pixel(20, 50), Red);
}

TEST(ModelTest, ItsMeshesHoldTheirGlObjectsFromTheirFirstDrawingOnceForEveryCopy) {
    Display display(100, 100);
    const int before = Model::LoadedGpuObjects();
    const int models = Model::LoadedCount();
    Node* flag = ShowFlag();
    EXPECT_EQ(Model::LoadedCount(), models + 1);
    EXPECT_EQ(Model::LoadedGpuObjects(), before);

    display.Shoot();
    const int drawn = Model::LoadedGpuObjects();
    EXPECT_EQ(drawn, before + 3) << "a vertex array and the buffers of the vertices and the indices";
    flag->Clone();
    display.Shoot();
    EXPECT_EQ(Model::LoadedGpuObjects(), drawn);
}

TEST(ModelTest, AFrozenPoseDrawsAsItsBonesHeldItAndMovesOnlyWithItsNode) {
    Display display(100, 100);
    Node* flag = ShowFlag();
    auto* cloth = flag->GetInChildren<SkinnedMeshRenderer>();
    Node* bone = Node::Create("Bone");
    bone->SetPosition({20, 10, 0});
    cloth->Bones[0] = bone;
    constexpr Color Red{1, 0, 0};
    const Image skinned = display.Shoot();
    ASSERT_EQ(skinned.Pixel(60, 60), Red);

    cloth->FreezePose();
    EXPECT_FALSE(cloth->GetMesh()->IsSkinned());
    bone->SetPosition({});
    const Image frozen = display.Shoot();
    EXPECT_EQ(frozen.Pixel(60, 60), Red);
    EXPECT_EQ(CountPixels(frozen, Red), CountPixels(skinned, Red));
    flag->SetPosition({0, -20, 0});
    EXPECT_EQ(display.Shoot().Pixel(60, 40), Red);

    // Figures frozen alike share their still mesh; another pose has its own.
    for (const auto& [place, shared] : {std::pair(Vector3(20, 10, 0), true), {Vector3(-20, 10, 0), false}}) {
        Node* copy = ShowFlag();
        copy->SetPosition({0, -20, 0});
        auto* copyCloth = copy->GetInChildren<SkinnedMeshRenderer>();
        Node* copyBone = Node::Create("Bone");
        copyBone->SetPosition(place + Vector3(0, -20, 0));
        copyCloth->Bones[0] = copyBone;
        copyCloth->FreezePose();
        EXPECT_EQ(copyCloth->GetMesh() == cloth->GetMesh(), shared) << place.x;
    }
}

/// The corners of the box around the pixels of that colour, the lowest first.
std::pair<glm::ivec2, glm::ivec2> Around(const Image& picture, Color color) {
    glm::ivec2 low(picture.Width(), picture.Height()), high(-1);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != color) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    return {low, high};
}

// Half the weight on a still bone, 0.3 on one 40 along x and 0.2 on one 30 up: the two heaviest share all of it, so
// the flag moves 15 along (leftwards, seen from behind) and none up, both drawn and frozen.
TEST(ModelTest, AVertexFollowsItsTwoHeaviestBonesWithAllItsWeight) {
    Display display(100, 100);
    auto* cloth = ShowFlag()->GetInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> mesh = cloth->GetMesh();
    mesh->SetSkin(
        std::vector(mesh->VertexCount(), BoneWeights{.Bones = {2, 0, 1, 0}, .Weights = {0.2f, 0.5f, 0.3f, 0}}),
        std::vector(3, Matrix4(1)));
    cloth->Bones.clear();
    for (const Vector3& place : {Vector3(0), Vector3(40, 0, 0), Vector3(0, 30, 0)}) {
        Node* bone = Node::Create("Bone");
        bone->SetPosition(place);
        cloth->Bones.emplace_back(bone);
    }
    EXPECT_EQ(mesh->Weights()[0].Bones[0], 0);
    EXPECT_FLOAT_EQ(mesh->Weights()[0].Weights[1], 0.375f);

    constexpr Color Red{1, 0, 0};
    const Image drawn = display.Shoot();
    EXPECT_EQ(Around(drawn, Red), std::pair(glm::ivec2(55, 40), glm::ivec2(74, 59)));
    cloth->FreezePose();
    EXPECT_EQ(CountPixels(display.Shoot(), Red), CountPixels(drawn, Red));
    EXPECT_EQ(Around(display.Shoot(), Red), Around(drawn, Red));
}

/// The flag's mesh with these extras, which may name a second mesh: the same square, unless its primitives are given.
std::string FlagWithCoarser(std::string_view extras,
                            std::string_view primitives = R"([{"attributes": {"POSITION": 0}}])") {
    constexpr std::string_view Primitives = R"("primitives": [{"attributes": {"POSITION": 0}, "material": 0}])";
    const std::string meshes =
        Concat("{", Primitives, R"(, "extras": {)", extras, "}}, {\"primitives\": ", primitives, "}");
    std::string flag(FlagFile);
    // The one mesh, braces and all.
    return flag.replace(flag.find(Primitives) - 1, Primitives.size() + 2, meshes);
}

// A model may give a mesh a coarser shape for its shadow, and one for where it is small: no node draws either, they
// move on the mesh's skin, and a frozen pose holds them too.
TEST(ModelTest, AMeshsCoarserShapesMoveOnItsSkinAndNoNodeDrawsThem) {
    WriteFlag(FlagWithCoarser(R"("shadow": 1, "lower_detail": 1)"));
    const std::shared_ptr<Model> model = Model::Load("flag");
    ASSERT_TRUE(model);
    EXPECT_EQ(std::ranges::count_if(model->Nodes, [](const ModelNode& node) { return node.Geometry != nullptr; }), 1);
    const std::shared_ptr<Mesh> mesh = model->FindMesh("");
    ASSERT_TRUE(mesh && mesh->ShadowShape && mesh->LowerDetail);
    for (const Mesh* coarser : {mesh->ShadowShape.get(), mesh->LowerDetail.get()}) {
        EXPECT_TRUE(coarser->IsSkinned());
        EXPECT_EQ(coarser->BindPoses(), mesh->BindPoses());
        EXPECT_FALSE(coarser->ShadowShape || coarser->LowerDetail);
    }
    EXPECT_EQ(mesh->ShadowSilhouette(), mesh->ShadowShape->Silhouette());
    EXPECT_EQ(mesh->Silhouette()->LowerDetail, mesh->LowerDetail->Silhouette()) << "small, it casts the coarser shape";
    EXPECT_TRUE(mesh->ShadowSilhouette(0)->Triangles().empty()) << "a part of the mesh casts its own shadow";

    Matrix4 raised(1);
    raised[3] = Vector4(0, 30, 0, 1);
    const std::shared_ptr<Mesh> posed = mesh->Posed(std::vector{raised});
    for (const std::shared_ptr<Mesh>& coarser : {posed->ShadowShape, posed->LowerDetail}) {
        ASSERT_TRUE(coarser);
        EXPECT_FALSE(coarser->IsSkinned());
        EXPECT_EQ(coarser->Positions().front(), mesh->Positions().front() + Vector3(0, 30, 0));
    }
}

// Where a figure is small its shadow is coarser still: the shadow's own lower detail.
TEST(ModelTest, AShadowMayGiveItsOwnLowerDetail) {
    WriteFlag(FlagWithCoarser(R"("shadow": 0, "lower_detail": 1)"));
    const std::shared_ptr<Model> model = Model::Load("flag");
    ASSERT_TRUE(model);
    const std::shared_ptr<Mesh> mesh = model->FindMesh("");
    ASSERT_TRUE(mesh && mesh->ShadowShape && mesh->ShadowShape->LowerDetail);
    EXPECT_TRUE(mesh->ShadowShape->LowerDetail->IsSkinned());
    EXPECT_EQ(mesh->ShadowSilhouette()->LowerDetail, mesh->ShadowShape->LowerDetail->Silhouette());
}

// A flag whose lower detail gives its own, the small detail: `primitives` are the small detail's.
std::string FlagWithSmallDetail(std::string_view primitives = R"([{"attributes": {"POSITION": 0}}])") {
    // The lower detail's closing brace is the one that FlagWithCoarser puts after its primitives.
    return FlagWithCoarser(R"("lower_detail": 1)",
                           Concat(R"([{"attributes": {"POSITION": 0}}], "extras": {"lower_detail": 2}}, )",
                                  R"({"primitives": )", primitives));
}

// The flag's own units are the world's: seen 100 units across on 100 pixels, each pixel covers one of them.
Node& FlagInView(const std::string& flag) {
    WriteFlag(flag);
    WriteContent("scene.xml", R"(<Node>
        <Node position="0 0 100" rotation="0 180 0"><Camera orthographic="true" orthographic-size="50"/></Node>
        <Node name="Flag" model="flag.fbx"/></Node>)");
    return *Templates::Instantiate("scene");
}

TEST(ModelTest, AMeshSmallOnTheScreenDrawsItsLowerDetail) {
    Display display(100, 100);
    Node& scene = FlagInView(FlagWithCoarser(R"("lower_detail": 1)"));
    auto& camera = *scene.GetInChildren<Camera>();
    auto& cloth = *scene.GetInChildren<SkinnedMeshRenderer>();
    Mesh* lower = cloth.GetMesh()->LowerDetail.get();
    ASSERT_TRUE(lower);
    for (const auto& [size, shape] : {std::pair(40.f, cloth.GetMesh().get()), {60.f, lower}, {150.f, lower}}) {
        camera.OrthographicSize = size;
        EXPECT_EQ(cloth.BuildGeometry(camera).Shape, shape) << size << ": a mesh without a small detail";
    }
    camera.OrthographicSize = 60;
    cloth.GetNode()->SetLocalScale(Vector3(2));
    EXPECT_EQ(cloth.BuildGeometry(camera).Shape, cloth.GetMesh().get()) << "twice as large";
}

// Smaller still, a figure draws its lower detail's own, which poses and casts its shadow with it.
TEST(ModelTest, AMeshSmallerStillDrawsItsSmallDetail) {
    Display display(100, 100);
    Node& scene = FlagInView(FlagWithSmallDetail());
    auto& camera = *scene.GetInChildren<Camera>();
    auto& cloth = *scene.GetInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> mesh = cloth.GetMesh();
    ASSERT_TRUE(mesh->LowerDetail && mesh->LowerDetail->LowerDetail);
    Mesh* lower = mesh->LowerDetail.get();
    Mesh* small = lower->LowerDetail.get();
    EXPECT_TRUE(small->IsSkinned());
    EXPECT_EQ(small->BindPoses(), mesh->BindPoses());
    EXPECT_EQ(mesh->Silhouette()->LowerDetail->LowerDetail, small->Silhouette());
    Matrix4 raised(1);
    raised[3] = Vector4(0, 30, 0, 1);
    const std::shared_ptr<Mesh> posed = mesh->Posed(std::vector{raised});
    ASSERT_TRUE(posed->LowerDetail && posed->LowerDetail->LowerDetail);
    EXPECT_EQ(posed->LowerDetail->LowerDetail->Positions().front(), mesh->Positions().front() + Vector3(0, 30, 0));

    // A person 180 units tall stands under some 180 pixels in the lower detail, under some 160 in the small one. Once
    // drawn, a detail holds until the figure is clearly past a step, either way, so one near a step does not flick.
    const std::pair<float, Mesh*> walk[] = {{40, mesh.get()}, {52, mesh.get()}, {56, lower},     {59, lower},
                                            {64, small},      {56, small},      {51, lower},     {48, lower},
                                            {40, mesh.get()}, {400, small},     {40, mesh.get()}};
    for (const auto& [size, shape] : walk) {
        camera.OrthographicSize = size;
        EXPECT_EQ(cloth.BuildGeometry(camera).Shape, shape) << size;
    }
    cloth.GetNode()->SetLocalScale(Vector3(2));
    camera.OrthographicSize = 115;
    EXPECT_EQ(cloth.BuildGeometry(camera).Shape, lower) << "twice as large";

    // A mesh drawn for the first time takes the detail its size asks for.
    for (const auto& [size, steps] : {std::pair(52.f, 1), {62.f, 2}}) {
        Node& again = FlagInView(FlagWithSmallDetail());
        auto& fresh = *again.GetInChildren<SkinnedMeshRenderer>();
        again.GetInChildren<Camera>()->OrthographicSize = size;
        const Mesh* expected = fresh.GetMesh().get();
        for (int step = 0; step < steps; ++step) expected = expected->LowerDetail.get();
        EXPECT_EQ(fresh.BuildGeometry(*again.GetInChildren<Camera>()).Shape, expected) << size << " at first";
    }
}

// Some 135 pixels tall, as at the usual distance, a figure draws the small detail's own, the tiny one; it steps back as
// the others do.
TEST(ModelTest, AMeshAFewDozenPixelsTallDrawsItsTinyDetail) {
    Display display(100, 100);
    // The small detail's closing brace is the one that FlagWithCoarser puts after the last primitives.
    Node& scene =
        FlagInView(FlagWithSmallDetail(R"([{"attributes": {"POSITION": 0}}], "extras": {"lower_detail": 3}}, )"
                                       R"({"primitives": [{"attributes": {"POSITION": 0}}])"));
    auto& camera = *scene.GetInChildren<Camera>();
    auto& cloth = *scene.GetInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> mesh = cloth.GetMesh();
    ASSERT_TRUE(mesh->LowerDetail && mesh->LowerDetail->LowerDetail && mesh->LowerDetail->LowerDetail->LowerDetail);
    Mesh* small = mesh->LowerDetail->LowerDetail.get();
    Mesh* tiny = small->LowerDetail.get();
    EXPECT_TRUE(tiny->IsSkinned());
    EXPECT_FALSE(tiny->LowerDetail);
    EXPECT_EQ(mesh->Silhouette()->LowerDetail->LowerDetail->LowerDetail, tiny->Silhouette());

    // Under some 140 pixels a person 180 units tall draws the tiny detail, until clearly past the step either way:
    // 9,000 units over the orthographic size are its pixels here.
    const std::pair<float, Mesh*> walk[] = {{62, small}, {66, small}, {72, tiny},      {400, tiny},
                                            {62, tiny},  {58, small}, {40, mesh.get()}};
    for (const auto& [size, shape] : walk) {
        camera.OrthographicSize = size;
        EXPECT_EQ(cloth.BuildGeometry(camera).Shape, shape) << size;
    }
    cloth.FinerDetail = true;
    camera.OrthographicSize = 400;
    EXPECT_EQ(cloth.BuildGeometry(camera).Shape, small) << "the finer details, which never reach the tiny one";
}

// A skinned mesh is culled by a box about its root bone wide enough for any pose, which reaches well beyond the flag:
// taken along past the edge of the view, the flag stays in view for the cull after its last pixel is gone, but is shown
// only while it may cover some pixel. The island rests while figures move beyond the view, and wakes for one in it.
TEST(ModelTest, ASkinnedMeshIsShownOnlyWhileItsPoseMayCoverSomePixel) {
    Display display(100, 100);
    auto* cloth = ShowFlag()->GetInChildren<SkinnedMeshRenderer>();
    Node* bone = Node::Create("Bone");
    cloth->Bones[0] = bone;
    constexpr Color Red{1, 0, 0};
    int culledInUnseen = 0;
    for (float x = -150; x <= 150; x += 5) {
        bone->SetPosition({x, 0, 0});
        const int drawn = CountPixels(display.Shoot(), Red);
        if (drawn > 0) EXPECT_TRUE(cloth->IsShown()) << x;
        // Well away from any pixel, beyond the margin that a box's rounding takes.
        if (drawn == 0) {
            bone->SetPosition({x + (x < 0 ? -5.f : 5.f), 0, 0});
            display.Shoot();
            if (cloth->IsVisible() && !cloth->IsShown()) ++culledInUnseen;
            if (!cloth->IsVisible()) EXPECT_FALSE(cloth->IsShown()) << x;
        }
    }
    EXPECT_GE(culledInUnseen, 4);
}

TEST(ModelTest, FaultyFilesAreErrors) {
    const std::pair<std::string_view, std::string_view> coarser[] = {
        {R"("shadow": 5)", ""},
        {R"("shadow": -1)", ""},
        {R"("lower_detail": "mesh")", ""},
        {R"("lower_detail": 0)", ""},
        {R"("lower_detail": 1)", R"([{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 0}}])"},
    };
    for (const auto& [extras, primitives] : coarser) {
        WriteFlag(primitives.empty() ? FlagWithCoarser(extras) : FlagWithCoarser(extras, primitives));
        EXPECT_FALSE(Model::Load("flag")) << extras << primitives;
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("flag.gltf"));
    }
    WriteFlag(FlagWithSmallDetail(R"([{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 0}}])"));
    EXPECT_FALSE(Model::Load("flag")) << "a small detail of other sub-meshes";
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("flag.gltf"));
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("count": 6)", R"("count": 9)"},
        {R"("joints": [0])", R"("joints": [7])"},
        {R"({"name": "Pole"})", R"({"name": "Pole", "children": [0]})"},
        {R"("input": 1)", R"("input": 0)"},
        {R"("asset")", R"(asset)"},
    };
    for (const auto& [sound, faulty] : damages) {
        WriteFlag(std::string(FlagFile).replace(FlagFile.find(sound), sound.size(), faulty));
        EXPECT_FALSE(Model::Load("flag")) << faulty;
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("flag.gltf"));
    }
}

// A model's parts are read only from its folder: one that names a file elsewhere, as a host's bundle might, is refused.
TEST(ModelTest, AModelReadsNoFileOutsideItsFolder) {
    WriteFlag();
    for (const std::string_view outside : {"../flag.bin", "../../content/flag.bin", "/dev/zero"}) {
        const std::string uri = Concat("\"uri\": \"", outside, "\"");
        WriteContent("ship/flag.gltf", std::string(FlagFile).replace(FlagFile.find(R"("uri": "flag.bin")"), 17, uri));
        EXPECT_FALSE(Model::Load("ship/flag")) << outside;
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("flag.gltf")) << outside;
    }
    WriteContent("ship/flag.gltf", FlagFile);
    WriteContent("ship/flag.bin", {reinterpret_cast<const char*>(FlagData), sizeof FlagData});
    EXPECT_TRUE(Model::Load("ship/flag"));
}

std::vector<std::string> NodeNames(const Model& model) {
    std::vector<std::string> names;
    for (const ModelNode& node : model.Nodes) names.push_back(node.Name);
    return names;
}

TEST(ModelTest, AFileReadAheadLoadsAsItWouldAndOneWrittenSinceIsReadAgain) {
    WriteFlag();
    Model::ReadAhead("flag");
    const auto flag = Model::Load("flag");
    ASSERT_TRUE(flag);
    EXPECT_THAT(NodeNames(*flag), testing::ElementsAre("Pole", "Cloth"));
    ASSERT_TRUE(flag->FindClip("Hoist"));
    EXPECT_FLOAT_EQ(flag->FindClip("Hoist")->Length, 1);
    EXPECT_EQ(flag->FindMesh("")->VertexCount(), 6);

    WriteContent("torn.gltf", R"({"asset": {"version": "2.0"}, "nodes": [)");
    Model::ReadAhead("torn");
    EXPECT_FALSE(Model::Load("torn"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("torn.gltf"));

    WriteContent("banner.gltf", FlagFile);
    Model::ReadAhead("banner");
    FinishQueuedJobs();
    std::string renamed(FlagFile);
    WriteContent("banner.gltf", renamed.replace(renamed.find("Pole"), 4, "Mast"));
    EXPECT_THAT(NodeNames(*Model::Load("banner")), testing::ElementsAre("Mast", "Cloth"));
}

TEST(ModelTest, FilesReadAheadAndNeverLoadedAreLetGoAndStillLoadLater) {
    WriteFlag();
    WriteContent("banner.gltf", FlagFile);
    Model::ReadAhead("flag");
    Model::ReadAhead("banner");
    EXPECT_EQ(Model::ReadAheadCount(), 2);
    ASSERT_TRUE(Model::Load("flag"));
    EXPECT_EQ(Model::ReadAheadCount(), 1);

    Model::DropReadAheads();
    EXPECT_EQ(Model::ReadAheadCount(), 0);
    const auto banner = Model::Load("banner");
    ASSERT_TRUE(banner);
    EXPECT_THAT(NodeNames(*banner), testing::ElementsAre("Pole", "Cloth"));
    Model::ReadAhead("banner");
    EXPECT_EQ(Model::ReadAheadCount(), 0) << "a loaded file is not parsed again";
}

} // namespace
} // namespace Tarvish
