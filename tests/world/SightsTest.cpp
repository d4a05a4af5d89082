// What the player sees of the island: the hours, the weather, and whatever stands in the way.
#include "actors/ObjectManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/StructureRecords.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "render/materials/Outline.h"
#include "render/particles/ParticleManager.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "world/environment/AmbientLighting.h"
#include "world/environment/AmbientLightingManager.h"
#include "world/environment/NightLight.h"
#include "world/environment/OccluderVisibleManager.h"
#include "world/environment/OvercastShadows.h"
#include "world/environment/WeatherManager.h"
#include "world/sprites/Sprite.h"
#include "world/sprites/SpriteView.h"
#include "world/terrain/TileObject.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Region::Biome;

constexpr uint16_t Oak = 10001, Boulder = 10024;
constexpr Point2 Entry{63, 71};

float Difference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Color ColorAt(const Image& picture, Vector3 position) {
    const Vector3 pixel = MainCamera::WorldToScreenPos(position);
    return picture.Pixel(int(pixel.x), int(pixel.y));
}

class Sights : public testing::Test {
protected:
    Sights() {
        // So that a structure that the host announces stands on the island.
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        _stage.Arrive();
        _player = &_stage.AddFigure();
        _stage.Settle();
    }

    Display _display;
    IslandStage _stage;
    Ref<PlayerBehavior> _player;
};

TEST_F(Sights, TheHoursAndWeathersAllLookDifferent) {
    const std::tuple<const char*, float, const char*> moods[] = {{"dawn", 6, "sunny"},        {"noon", 12, "sunny"},
                                                                 {"dusk", 19.8f, "sunny"},    {"midnight", 0, "sunny"},
                                                                 {"rain", 12, "heavy_rainy"}, {"snow", 12, "snowy"}};
    std::map<std::string, Color> seen;
    for (const auto& [name, hour, weather] : moods) {
        IslandStage::SetHour(hour);
        IslandStage::AnnounceWeather(weather);
        _display.Skip(3);
        const Color average = AverageColor(_display.Shoot(std::string("island_") + name));
        for (const auto& [other, color] : seen)
            EXPECT_GT(Difference(average, color), 0.04f) << name << " and " << other;
        seen[name] = average;
    }
}

TEST_F(Sights, TheWeatherFollowsTheServersTexts) {
    WeatherManager& manager = *WeatherManager::Instance();
    std::vector<std::string> announced;
    manager.WeatherChanged.Add(&_stage, [&](const std::string& text) { announced.push_back(text); });
    for (const char* text : {"sunny", "rainy", "rainy", "pvp_rain", "RAINY", "../../offline"})
        IslandStage::AnnounceWeather(text);
    EXPECT_THAT(announced, testing::ElementsAre("sunny", "rainy", "pvp_rain", "RAINY", "../../offline"));
    EXPECT_EQ(manager.CurrentWeather(), WeatherManager::Weather::Rainy);
    EXPECT_EQ(TakeErrors(), "Refused the unknown weather RAINY\n") << "told once";

    for (const auto weather : EnumValues<WeatherManager::Weather>()) {
        if (weather != WeatherManager::Weather::Invalid) manager.SetWeather(weather);
        _display.Skip(0.1);
    }
    IslandStage::AnnounceWeather("sunny");
    _display.Skip(2.1);
    EXPECT_EQ(CustomColorCorrectionEffect::Instance()->Cloudiness, 0);
    EXPECT_FALSE(MainCamera::Instance()->TargetTransform->ChildCount()) << "nothing falls any more";
}

TEST_F(Sights, CloudsSoftenTheShadows) {
    // The figure's shadow falls away from the sun, onto the grass beside it.
    const Vector3 feet = _player->CurrentPosition();
    // Rain falls across both patches now and then, by the time the program has run: the middle of a few pictures
    // is the shadow's.
    const auto darkness = [&](const char* weather) {
        IslandStage::AnnounceWeather(weather);
        _display.Skip(3);
        std::vector<float> seen;
        for (int shot = 0; shot < 5; ++shot) {
            _display.Skip(0.3);
            const Image picture = _display.Shoot(std::string("island_shadow_") + weather);
            const auto patch = [&](Vector3 position) {
                const Vector3 pixel = MainCamera::WorldToScreenPos(position);
                float sum = 0;
                for (int i = 0; i < 49; ++i) {
                    const Color color = picture.Pixel(int(pixel.x) + i % 7 - 3, int(pixel.y) + i / 7 - 3);
                    sum += color.r + color.g + color.b;
                }
                return sum;
            };
            seen.push_back(1 - patch(feet + Vector3(60, 0, -3)) / patch(feet + Vector3(-60, 0, -3)));
        }
        std::ranges::sort(seen);
        return seen[2];
    };
    const float clear = darkness("sunny");
    EXPECT_GT(clear, 0.1f);
    EXPECT_LT(darkness("heavy_rainy"), clear * 0.6f);
    EXPECT_NEAR(darkness("sunny"), clear, 0.03f);

    // The props' shadow is shared beyond the scene: what comes after must not inherit the rain.
    const auto props = Material::Load("shader: Tarvish/World/PropShadow");
    const float clearProps = props->GetColor("_ShadowColor").a;
    darkness("heavy_rainy");
    EXPECT_LT(props->GetColor("_ShadowColor").a, clearProps);
    Scene::Find<OvercastShadows>()->DestroyNow();
    EXPECT_EQ(props->GetColor("_ShadowColor").a, clearProps);
}

TEST_F(Sights, ATreeInFrontOfThePlayerThinsOut) {
    const Vector3 chest = _player->CurrentPosition() + Axis::Up * 110.0f;
    const Color inTheOpen = ColorAt(_display.Shoot(), chest);
    IslandStage::Plant(Entry - Point2::one * 2, Oak);
    EXPECT_LT(Difference(ColorAt(_display.Shoot("island_behind_a_tree"), chest), inTheOpen), 0.25f);

    // With the player in front of it, the same leaves are solid.
    _stage.MoveTo(Entry.ToVector2() - 2.5f);
    RunFrames();
    const Color crown = ColorAt(_display.Shoot(), chest);
    EXPECT_GT(crown.g, std::max(crown.r, crown.b));
}

TEST_F(Sights, TreesThinOutOnlyWhereItShowsAndLookTheSameForIt) {
    // Away from the sea, whose foam moves by the clock. Trees in front of the player near and far, beside it and
    // behind it.
    const Point2 inland = Entry + Point2::one * 6;
    _stage.MoveTo(inland.ToVector2());
    for (const Point2 offset : {Point2(-2, -2), Point2(-1, -3), Point2(-6, -6), Point2(3, -2), Point2(2, 2)})
        IslandStage::Plant(inland + offset, Oak);
    // The breeze stands still, and so do the island's own animals, whose walks follow the server's clock: a mossback
    // behind the shrub beside the trees showed through its leaves a little further on in the second picture. So two
    // pictures differ only by how they are drawn.
    Time::SetScale(0);
    RunFrames();
    const Image chosen = _display.ShootStill();
    int thinning = 0;
    for (SpriteView* view : Scene::FindAll<SpriteView>()) {
        thinning += view->IsVisible() && view->SharedMaterial()->HasKeyword("COVERING");
        view->AlwaysThinsOut = true;
    }
    const Image always = _display.ShootStill();
    int turned = 0;
    for (SpriteView* view : Scene::FindAll<SpriteView>())
        turned += view->IsVisible() && view->SharedMaterial()->HasKeyword("COVERING");
    Time::SetScale(1);
    EXPECT_GT(thinning, 0) << "the tree before the player";
    EXPECT_GT(turned, thinning) << "the others were drawn plain";
    // A sprite drawn apart from its neighbours of one material may land a rounding away from where it lands among
    // them; thinning out moves a pixel by far more.
    int differing = 0;
    for (int y = 0; y < chosen.Height(); ++y) {
        for (int x = 0; x < chosen.Width(); ++x)
            differing += !IsNear(chosen.Pixel(x, y), always.Pixel(x, y), 3 / 255.0f);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Sights, ARockInFrontOfThePlayerFadesAndComesBack) {
    IslandStage::Plant(Entry, Boulder);
    const Sprite& rock = *_stage.Terrain().GetTileObject(Entry)->NaturalObject->GetNode()->Get<Sprite>();
    for (int frame = 0; frame < 30; ++frame) {
        OccluderVisibleManager::Instance()->PushRayCastPosition(rock.GetNode()->Position() + Vector3(70, 20, 70));
        RunFrames();
    }
    EXPECT_FLOAT_EQ(rock.GetColor().a, 0.5f);
    EXPECT_FALSE(OccluderVisibleManager::Instance()->IsOccluded());
    _display.Skip(0.3);
    EXPECT_EQ(rock.GetColor().a, 1);
}

TEST_F(Sights, AHouseInFrontOfThePlayerLetsItsOutlineThrough) {
    const Vector3 head = _player->CurrentPosition() + Axis::Up * 120.0f;
    auto seen = [&] {
        OccluderVisibleManager::Instance()->PushRayCastPosition(head);
        RunFrames();
        return OccluderVisibleManager::Instance()->IsOccluded();
    };
    auto outlined = [&](bool selected, std::string_view shot = {}) {
        _player->Select(selected, Colors::White, 1);
        _display.Skip(0.6);
        return ColorAt(_display.Shoot(shot), head);
    };
    // In the open the outline is a rim alone, and nothing of it lies over the figure.
    EXPECT_FALSE(seen());
    EXPECT_LT(Difference(outlined(true), outlined(false)), 0.02f);

    Connections::Frontend().Handle(AppearFinished("house", ModularHouse, Entry - Point2(4, 4), {3, 3}, 3));
    RunFrames(3);
    ASSERT_NE(ArtifactManager::Instance()->Find("house"), nullptr);
    EXPECT_TRUE(seen()) << "three storeys stand between the camera and the player";
    const Color hidden = outlined(false);
    // What the player's controller does while the player is hidden.
    const Color through = outlined(true, "island_behind_a_house");
    EXPECT_GT(through.r + through.g + through.b, hidden.r + hidden.g + hidden.b + 0.3f);

    // Inside the house its walls open up and hide no one.
    ArtifactManager::Instance()->Find("house")->GetArtifactComponent<EnterableArtifact>()->SetVisible(
        EnterableArtifact::VisibleState::PlayerInside);
    EXPECT_FALSE(seen());
}

// A selected animal that stands behind the player, as the camera sees them, is hidden by the player: its red outline
// drew a likeness of it over the player's own figure, as the player's own outline shows them through a house.
TEST_F(Sights, ATargetBehindThePlayerIsHiddenByThem) {
    PlayerBehavior::SetLocalPlayer(_player);
    const Vector3 feet = _player->CurrentPosition();
    // Where the line from the camera through the player's chest passes the height of the animal's back.
    auto& animal = *Templates::Instantiate<AnimalBehavior>("Models/Animals/mossback");
    animal.SetCurrentPosition(MainCamera::RayToWorldPos(MainCamera::WorldToScreenRay(feet + Axis::Up * 100.0f), 60));
    animal.TurnToYaw(90, true);
    _display.Skip(0.3);
    // Held still, so that the pictures differ only by the selection and the player; the outline's fade is skipped.
    Time::SetScale(0);
    const auto shot = [&](bool selected, std::string_view name = {}) {
        animal.Select(selected, Color(1, 0, 0, 1), 1);
        animal.GetNode()->Get<Outline>()->SkipFade();
        RunFrames(2);
        return _display.Shoot(name);
    };
    const Image plain = shot(false);
    const Image selected = shot(true, "island_target_behind_the_player");
    _player->SetVisible(false);
    const Image withoutThePlayer = shot(false);
    // Of the pixels that the player's figure covers, those that the animal's selection changed; about the player, away
    // from the sea's foam, which moves by the clock.
    const Vector3 low = MainCamera::WorldToScreenPos(feet),
                  high = MainCamera::WorldToScreenPos(feet + Axis::Up * 200.0f);
    int figure = 0, overdrawn = 0;
    for (int y = int(low.y) - 40; y < int(high.y) + 40; ++y) {
        for (int x = int(low.x) - 120; x < int(low.x) + 120; ++x) {
            if (Difference(plain.Pixel(x, y), withoutThePlayer.Pixel(x, y)) < 0.1f) continue;
            ++figure;
            overdrawn += Difference(selected.Pixel(x, y), plain.Pixel(x, y)) > 0.1f;
        }
    }
    EXPECT_GT(figure, 1000) << "the player stands in the picture";
    EXPECT_LT(overdrawn, figure / 100) << overdrawn << " of " << figure;
    Time::SetScale(1);
}

// A fence is a lattice lower than a figure: standing behind one, or in its row, the player is seen and needs no
// likeness drawn through it.
TEST_F(Sights, AFenceHidesNoOne) {
    const Point2 tile = _player->CurrentTile();
    // On the player's own tile and between the camera and the player, with a gate in the corner.
    for (const Point2 fence : {tile, tile - Point2(1, 0), tile - Point2(0, 1)})
        Connections::Frontend().Handle(AppearFinished(Concat("fence ", fence.ToString()), 6010, fence));
    Connections::Frontend().Handle(AppearFinished("gate", 6011, tile - Point2(1, 1)));
    RunFrames(3);
    ASSERT_EQ(ArtifactManager::Instance()->GetArtifacts().size(), 4u);
    for (const float height : {60.f, 120.f, 160.f}) {
        OccluderVisibleManager::Instance()->PushRayCastPosition(_player->CurrentPosition() + Axis::Up * height);
        RunFrames();
        EXPECT_FALSE(OccluderVisibleManager::Instance()->IsOccluded()) << height;
    }
    _display.Shoot("island_behind_a_fence");
}

TEST_F(Sights, TheGroundDoesNotBreakAtChunkBorders) {
    // Four chunks meet here.
    _stage.MoveTo({80, 80});
    _stage.Settle();
    const Image picture = _display.Shoot("island_chunk_corner");
    const auto medianContrastAcross = [&](float line) {
        std::vector<float> contrasts;
        for (float along = -300; along < 300; along += 2) {
            for (const auto& [across, lengthwise] :
                 {std::pair(Axis::Right, Axis::Forward), {Axis::Forward, Axis::Right}}) {
                const Vector3 point = _stage.Terrain().PlayerPosition + across * line + lengthwise * along;
                contrasts.push_back(
                    Difference(ColorAt(picture, point - across * 2.0f), ColorAt(picture, point + across * 2.0f)));
            }
        }
        std::ranges::sort(contrasts);
        return contrasts[contrasts.size() / 2];
    };
    EXPECT_LT(medianContrastAcross(0), 1.5f * std::max(medianContrastAcross(-25), medianContrastAcross(25)));
}

TEST_F(Sights, ThePlayerTakesOnTheColourOfTheGround) {
    const auto groundAmbient = [this] {
        _display.Skip(1.2);
        return _player->GetNode()->Get<AmbientLighting>()->CurAmbientColor();
    };
    const AmbientLightingManager& manager = *AmbientLightingManager::Instance();
    _stage.MoveTo({64.5f, 72.5f});
    EXPECT_TRUE(IsNear(groundAmbient(), manager.GetAmbientColor(Biome::Grassland)));
    _stage.MoveTo({62.5f, 70.5f});
    EXPECT_TRUE(IsNear(groundAmbient(), manager.GetAmbientColor(Biome::SandBeach)));
}

TEST_F(Sights, AWetCharacterDripsFromHalfWetAndItsClothesShowHowWet) {
    auto& lighting = *_player->GetNode()->Get<AmbientLighting>();
    const ParticleManager& particles = *ParticleManager::Instance();
    const auto wetnessShown = [this] {
        std::vector<float> shown;
        for (auto* renderer : _player->GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
            for (const auto& material : renderer->OwnMaterials()) {
                if (material->GetShader()->Name().find("LitSphere") != std::string::npos)
                    shown.push_back(material->GetFloat("_Wetness"));
            }
        }
        return shown;
    };
    const std::size_t dry = particles.LiveCount();
    ASSERT_THAT(wetnessShown(), testing::Not(testing::IsEmpty()));

    lighting.Wetness = 0.5f;
    _display.Skip(0.1);
    EXPECT_EQ(particles.LiveCount(), dry + 1);
    EXPECT_THAT(wetnessShown(), testing::Each(0.5f));
    lighting.Wetness = 0.49f;
    _display.Skip(0.1);
    EXPECT_EQ(particles.LiveCount(), dry);
    EXPECT_THAT(wetnessShown(), testing::Each(0.49f));
}

// A lamp that passes south of the player, from one side of due south to the other, swings the light the short way
// round, through south, and not back across the north.
TEST_F(Sights, TheLightTurnsTheShortWayAfterALampThatPassesSouthOfThePlayer) {
    const auto rotationShown = [this] {
        std::vector<float> shown;
        for (auto* renderer : _player->GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
            for (const auto& material : renderer->OwnMaterials()) {
                if (material->GetShader()->Name().find("LitSphere") != std::string::npos)
                    shown.push_back(material->GetFloat("_RotAngle"));
            }
        }
        return shown;
    };
    auto* lamp = Node::Create("Lamp")->Add<NightLight>();
    const auto headTo = [&](float heading) {
        lamp->GetNode()->SetPosition(_player->CurrentPosition() +
                                     100.0f * Vector3(std::sin(heading), 0, std::cos(heading)));
    };
    ASSERT_THAT(rotationShown(), testing::Not(testing::IsEmpty()));
    headTo(3);
    _display.Skip(1.2);
    EXPECT_THAT(rotationShown(), testing::Each(testing::FloatNear(3, 0.001f)));

    headTo(-3);
    _display.Skip(0.05);
    // A moment later it has passed south, short of the lamp yet; the long way round would read less than 3.
    EXPECT_THAT(rotationShown(),
                testing::Each(testing::ResultOf([](float angle) { return std::abs(angle); }, testing::Gt(3))));
    _display.Skip(1.2);
    EXPECT_THAT(rotationShown(), testing::Each(testing::FloatNear(-3, 0.001f)));
    lamp->GetNode()->Destroy();
}

} // namespace
} // namespace Tarvish
