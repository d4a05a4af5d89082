/*
 * Dresses a player or a templated character in costume parts and checks the meshes, names,
 * materials and bones that result. Loading takes frames, so most tests ask for a part through
 * Wear, which waits until the player reports itself loaded, and then inspect the renderer found by
 * the part's node name. Parts affect one another: headwear picks the hair's variant, a hooded body
 * hides hair and head, and hair and eye colours are painted onto the body's skin. The later tests
 * take the costume table and the weighted loader on their own, where names can be read without
 * waiting.
 */
#include "actors/model/costume/CostumableLoader.h"
#include "actors/model/costume/CostumableModel.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/templates/Templates.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using enum CostumeType;
using Testing::RunFrames;

const std::string Farmer = "Models/PC/Female/Body/f_body_farmer.fbx";
const std::string Soldier = "Models/PC/Female/Body/f_body_soldier.fbx";
// Has no suffix, unlike the other paths: the model adds _01.prefab or _02.prefab itself, depending
// on the headwear.
const std::string Ponytail = "Models/PC/Female/Hair/f_hair_ponytail";
const std::string Cap = "Models/PC/Female/Head/f_head_cap_02.prefab";
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Starts each test with a newly made female player. Tests that need a man put another player in
// _player, and the helpers then act on that one.
class Costume : public testing::Test {
protected:
    void SetUp() override { _player = &Testing::MakePlayer(false); }

    // Waits for every pending request of the player, not just this one, so parts asked for earlier
    // have settled too when it returns. A failed ASSERT here leaves only this helper; the calling
    // test goes on.
    void Wear(CostumeType type, const std::string& path) {
        _player->ChangeCostume(type, path);
        ASSERT_TRUE(Testing::RunUntil([this] { return _player->IsLoaded(); }));
    }
    // Dereferences what it finds without a check, so the name must be that of an existing part
    // node with a skinned renderer.
    SkinnedMeshRenderer& Part(std::string_view name) {
        return *_player->MeshObjectTransform()->Find(name)->Get<SkinnedMeshRenderer>();
    }
    bool IsShown(const char* name) { return Part(name).GetNode()->IsActive(); }
    // Compares the mesh itself rather than a name, so it relies on a second load of the same path
    // handing out the same mesh.
    bool Wears(const char* part, const std::string& path) {
        return Part(part).GetMesh() == Model::Load(path)->FindMesh("");
    }

    Ref<PlayerBehavior> _player;
};

TEST_F(Costume, ALoadThatWasSupersededNeverShows) {
    EXPECT_FALSE(_player->IsLoaded());
    // Requests for one asset are answered together, so the last answer here is the soldier's.
    _player->ChangeCostume(Body, Farmer);
    // No frame runs between these three requests, so all are outstanding together. The body worn
    // in the end must be that of the latest request, whatever order the answers come in.
    _player->ChangeCostume(Body, Soldier);
    Wear(Body, Farmer);
    EXPECT_TRUE(Wears("Body", Farmer));

    _player->ChangeCostume(Head, Cap);
    // Taking the headwear off also supersedes a load: the cap still on its way must not appear
    // afterwards, and the renderer is left with no mesh.
    Wear(Head, "none");
    EXPECT_EQ(Part("Head").GetMesh(), nullptr);
}

TEST_F(Costume, HairFollowsTheHeadwearAndHidesUnderAHood) {
    Wear(Hair, Ponytail);
    EXPECT_EQ(_player->GetCostumeName(Hair), Ponytail + "_01.prefab");
    Wear(Head, Cap);
    EXPECT_EQ(_player->GetCostumeName(Hair), Ponytail + "_02.prefab");

    // The hood hides both parts without taking them off, so the torn body, which has no such
    // effect, brings them back with no new request for either.
    Wear(Body, "Models/PC/Female/Body/f_body_hoody.fbx");
    EXPECT_FALSE(IsShown("Hair") || IsShown("Head"));
    Wear(Body, "Models/PC/Female/Body/f_body_hoody_torn.fbx");
    EXPECT_TRUE(IsShown("Hair") && IsShown("Head"));

    // Removing the cap must switch the hair back to its first variant, although only the head was
    // changed.
    Wear(Head, "none");
    EXPECT_EQ(_player->GetCostumeName(Hair), Ponytail + "_01.prefab");
    Wear(Hair, "none");
    // Changing headwear picks the hair's variant again, which must not bring back hair that was
    // taken off.
    Wear(Head, Cap);
    EXPECT_FALSE(IsShown("Hair"));

    // The wearer is a woman, so the beard is refused: its name stays empty and the player still
    // counts as loaded, or Wear would fail.
    Wear(Beard, "Models/PC/Male/Beard/m_beard_full.fbx");
    EXPECT_EQ(_player->GetCostumeName(Beard), "");
}

TEST_F(Costume, ColoursAndDirtOutlastAChangeOfBodyAndStayWithTheirWearer) {
    // Colours and dirt are set before the farmer body is asked for, so they have to be kept by the
    // wearer and applied to materials that arrive later.
    _player->ChangeCostumeColor(Body, {Red, Green, Blue});
    _player->ChangeCostumeColor(Skin, ItemColor(Green));
    _player->ChangeCostumeColor(Hair, ItemColor(Red));
    _player->ChangeCostumeColor(Eye, ItemColor(Blue));
    _player->ChangeCostumeColor(Lip, ItemColor(Red));
    _player->SetSkinEffect("dirty");
    Wear(Body, Farmer);

    // The body's first material is its cloth and its second the skin. Both handles are held across
    // the colour changes below, which therefore have to alter these same materials and not replace
    // them.
    const auto cloth = Part("Body").Materials().at(0), skin = Part("Body").Materials().at(1);
    EXPECT_EQ(cloth->GetColor("_ThreeColor_3"), Blue);
    EXPECT_TRUE(cloth->HasKeyword("DIRTY_ON"));
    EXPECT_EQ(skin->GetColor("_SubColor"), Green);
    EXPECT_EQ(skin->GetColor("_BrowColor"), Red) << "the brows painted on the skin take the hair's colour";
    EXPECT_EQ(skin->GetColor("_EyeColor"), Blue) << "the eyes painted on the skin take their own";
    EXPECT_EQ(skin->GetColor("_LipColor"), Red);
    _player->ChangeCostumeColor(Eye, ItemColor(Green));
    EXPECT_EQ(skin->GetColor("_EyeColor"), Green);
    EXPECT_EQ(skin->GetColor("_SubColor"), Green) << "the skin keeps its own colour";
    // Hair colour reaches two places, the hair and the brows on the skin. Only the brows may
    // change here; the skin's own green must stay.
    _player->ChangeCostumeColor(Hair, ItemColor(Blue));
    EXPECT_EQ(skin->GetColor("_BrowColor"), Blue);
    EXPECT_EQ(skin->GetColor("_SubColor"), Green);
    EXPECT_THAT(skin->MainTexture()->Name, testing::HasSubstr("f_body_nude01_dirty"));
    EXPECT_TRUE(skin->HasKeyword("GRIME_ON")) << "a clean body's shader reads no picture";
    // The shared material must still be white, or one wearer's colours would show on others using
    // the same cloth.
    EXPECT_EQ(Material::Load("characters/materials/cloth")->GetColor("_ThreeColor_3"), Colors::White);

    _player->SetSkinEffect("");
    // The body is worn again and its materials are fetched afresh, as the handles above may belong
    // to the former ones.
    Wear(Body, Farmer);
    EXPECT_FALSE(Part("Body").Materials().at(0)->HasKeyword("DIRTY_ON"));
    EXPECT_FALSE(Part("Body").Materials().at(1)->HasKeyword("GRIME_ON"));
}

TEST_F(Costume, APonytailSwingsBehindARunAndGoesWithItsHair) {
    Testing::MakeCamera();
    Wear(Hair, Ponytail);
    Testing::RunFor(1);
    // A Ref reads as null once its node is destroyed, which the last check uses to see that the
    // tail went with its hair.
    const Ref<Node> tail = _player->FindTransformByName("Hair_Tail");
    EXPECT_EQ(Part("Hair").Bones.back(), tail);
    // The tail extends against its Right axis, so an axis pointing up means a tail hanging down;
    // 0.97 allows a lean of about 14 degrees.
    EXPECT_GT(tail->Right().y, 0.97f) << "hangs down";

    // Each pass moves the player 8 units and then runs a frame, 160 units in all. Right tilting
    // forward by more than 0.3 means that the tail's end trails behind.
    for (int frame = 0; frame < 20; ++frame, RunFrames())
        _player->SetCurrentPosition(_player->CurrentPosition() + Axis::Forward * 8.0f);
    EXPECT_GT(tail->Right().z, 0.3f);

    Wear(Hair, "Models/PC/Female/Hair/f_hair_bob");
    EXPECT_EQ(tail, nullptr);
}

TEST_F(Costume, AnAccessoryRidesOnItsBoneAndHidesWithItsWearer) {
    // Asked for before the body, so that the wait inside Wear covers the accessory as well.
    _player->ChangeAccessory(CharacterCostume::FlagAttachBone, "Models/Equipment/Melee/knife_onehand_stone.fbx");
    Wear(Body, Farmer);
    const Ref<Node> accessory = _player->FindTransformByName("knife_onehand_stone");
    EXPECT_LT(glm::distance(accessory->Position(), _player->FindTransformByName("Attachment_Flag")->Position()), 0.01f);
    _player->SetVisible(false);
    EXPECT_FALSE(accessory->IsActive());
    _player->ChangeAccessory(CharacterCostume::FlagAttachBone, "");
    // No frame runs after the empty path, so the accessory's node must be gone at once.
    EXPECT_EQ(accessory, nullptr);
}

TEST_F(Costume, EveryPartOfTheTableCanBeWorn) {
    const auto& table = *PlayerCostumeTable::Instance();
    // Wears each entry in turn and expects the mesh to differ from the one before. Neighbouring
    // entries with the same mesh would fail, as would a first entry equal to what is already worn.
    // The enumerator's name doubles as the part's node name.
    const auto tryOn = [this](CostumeType type, const auto& entries) {
        for (const auto& entry : entries) {
            if (entry.AssetBundlePathBase == PlayerCostumeTable::NullCostumeKeyword) continue;
            const auto before = Part(EnumName(type)).GetMesh();
            Wear(type, entry.AssetBundlePathBase);
            EXPECT_NE(Part(EnumName(type)).GetMesh(), before) << entry.BaseName;
        }
    };
    Wear(Body, Farmer);
    tryOn(Body, table.FemaleBodies);
    tryOn(Hair, table.FemaleHairs);
    tryOn(Head, table.FemaleHeads);
    // The lambda captures the fixture and not the player, so tryOn dresses the man from here on.
    _player = &Testing::MakePlayer(true);
    Wear(Body, PlayerCostumeTable::DeaultInnerMaleBody);
    tryOn(Body, table.MaleBodies);
    tryOn(Hair, table.MaleHairs);
    tryOn(Head, table.MaleHeads);
    tryOn(Beard, table.MaleBeards);

    using enum PlayerCostumeTable::ClothState;
    EXPECT_THAT(table.GetPlayerDefaultBodyModelAssetBundlePath(true, 0, Torn),
                testing::EndsWith("m_body_engineer_torn.fbx"));
    // With no clothes left the inner body is returned, even though an index of 3 is given.
    EXPECT_EQ(table.GetPlayerDefaultBodyModelAssetBundlePath(false, 3, Nothing),
              PlayerCostumeTable::DeaultInnerFemaleBody);
}

// Only hairs, and a man's beards, are drawn at random; the creator lists a gender's hairs, or the beards for either.
TEST(PlayerCostumeTable, DrawsHairsAndAMansBeardsAndListsOnlyThose) {
    using Category = PlayerCostumeTable::Category;
    using Datum = PlayerCostumeTable::PreviewableDatum;
    const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
    const auto isIn = [](const std::vector<Datum>& list, const Datum& drawn) {
        return std::ranges::find(list, drawn.BaseName, &Datum::BaseName) != list.end();
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(isIn(table.FemaleHairs, table.GetRandom(Category::Hair, false)));
        EXPECT_TRUE(isIn(table.MaleHairs, table.GetRandom(Category::Hair, true)));
        EXPECT_TRUE(isIn(table.MaleBeards, table.GetRandom(Category::Beard, true)));
    }
    // A category that is not drawn for the gender gives a blank entry and no error; joining the
    // four strings tests them all at once.
    for (const auto [category, isMale] :
         {std::pair{Category::Beard, false}, {Category::Body, true}, {Category::Head, false}}) {
        const Datum drawn = table.GetRandom(category, isMale);
        EXPECT_EQ(drawn.BaseName + drawn.AssetBundlePathBase + drawn.FileDirectory + drawn.PreviewPath, "")
            << int(category) << isMale;
    }
    // Addresses are compared because the table must hand out its own list, not a copy. Beards come
    // back even when a woman's are asked for.
    EXPECT_EQ(&table.GetDataArray(Category::Beard, false), &table.MaleBeards);
    EXPECT_EQ(&table.GetDataArray(Category::Hair, false), &table.FemaleHairs);
    // Unlike GetRandom, which answers with a blank entry, listing an unsupported category throws.
    EXPECT_THROW(table.GetDataArray(Category::Body, true), std::invalid_argument);
    EXPECT_THROW(table.GetPlayerDefaultBodyModelAssetBundlePath(true, 0, PlayerCostumeTable::ClothState(3)),
                 std::invalid_argument);
}

TEST_F(Costume, ATableDressesAlikeForOneKeyAndByItsWeights) {
    Testing::WriteContent("villager.xml", R"(<Node extends="characters/figure_female"><CostumableModel/>
        <CostumableLoader><costume-pairs><Item entity-type="7"><table>
          <body><costumes><Item path=")" + Farmer +
                                              R"("/><Item weight="2" path=")" + Soldier + R"("/></costumes></body>
          <hair><costumes><Item path=")" + Ponytail +
                                              R"(_02.prefab"/></costumes></hair>
          <beard><costumes><Item path="Models/PC/Male/Beard/m_beard_goatee.fbx"/></costumes></beard>
        </table></Item></costume-pairs></CostumableLoader></Node>)");
    // Makes a new character for every call and runs no frame, so the names it reads must be set as
    // soon as the costume is chosen.
    const auto dress = [](int key) {
        auto* loader = Templates::Instantiate<CostumableLoader>("villager");
        loader->LoadCostume(7, key);
        return loader->GetNode()->Get<CostumableModel>();
    };
    EXPECT_EQ(dress(5)->GetCostumeColor(Body), dress(5)->GetCostumeColor(Body));
    // The table names the _02 hair, but it dresses no head, so the variant for a bare head is
    // worn.
    EXPECT_EQ(dress(5)->GetCostumeName(Hair), Ponytail + "_01.prefab");
    // Key 0 dresses nothing, which is why the count below begins at 1.
    EXPECT_EQ(dress(0)->GetCostumeName(Body), "");
    EXPECT_EQ(dress(5)->GetCostumeName(Beard), "");

    int soldiers = 0;
    for (int key = 1; key <= 100; ++key) soldiers += dress(key)->GetCostumeName(Body) == Soldier;
    // Between 63 and 87 soldiers in a hundred pass, centred on three in four.
    EXPECT_NEAR(soldiers, 75, 12);
}

TEST_F(Costume, HeldGearStartsItsTrailAtItsTipAndLetsGoOfItForAnEmptyPath) {
    Testing::WriteContent("villager.xml", R"(<Node extends="characters/figure_female"><CostumableModel/></Node>)");
    auto& model = *Templates::Instantiate<CostumableModel>("villager");
    // With nothing in hand the tip falls back to the mesh object, so callers get a node either
    // way; the wait below uses the change from it as the sign that the gear has arrived.
    EXPECT_EQ(model.WeaponTipTransform(), model.MeshObject());

    model.ChangeEquipment("Models/Equipment/Melee/knife_onehand_stone.fbx");
    ASSERT_TRUE(Testing::RunUntil([&] { return model.WeaponTipTransform() != model.MeshObject(); }));
    EXPECT_EQ(model.WeaponTipTransform()->Name, "Weapon_Tip");
    EXPECT_EQ(model.WeaponTipTransform()->Parent()->Name, "Attachment_RH");

    model.ChangeEquipment("");
    EXPECT_EQ(model.WeaponTipTransform(), model.MeshObject());
    EXPECT_EQ(model.GetEquipmentName(), "");
}

} // namespace
} // namespace Tarvish
