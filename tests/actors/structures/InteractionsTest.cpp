/*
 * Feeds structure records to the frontend connection as if they had come over the network, then
 * checks how the pointer picks the resulting structures, what the interaction handlers send or
 * ask, what finishing early costs and which attachment point a player is given. The fixture
 * collects the handlers that the interactions register, so a test runs one by its code without any
 * menu. A connection hook writes down the structure requests those handlers make, and the tests
 * compare that list instead of a server's answer.
 */
#include "actors/ObjectManager.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/StructureRecords.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "app/GameManager.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/math/Bounds.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/Renderer.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "render/camera/MainCamera.h"
#include "support/client/GameScreens.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <gmock/gmock.h>

#include <optional>
#include <regex>
#include <set>
#include <string>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Interactions::ArtifactInteractions;
using Shared::System::Interaction;

constexpr uint16_t House = 6001, Gate = 6011, Table = 6041, Oak = 10001;
constexpr Point2 Ground{60, 72};

// The id has to be the same in three places, the record and its nested Display and States, so it
// is copied into both. Stories and Floor stay empty unless given: a house passes its stories, a
// thing standing inside one passes its floor.
Messages::AppearArtifact Appear(std::string id, uint16_t type, Point2 tile, std::optional<int> stories = {},
                                std::optional<int> floor = {}) {
    Messages::AppearArtifact record{
        .EntityId = id, .EntityType = type, .Tile = tile, .Floor = floor, .Stories = stories};
    record.Display.EntityId = record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    return record;
}

/// The structure requests that the client sends, by entity id, in their order; none reaches a server.
class SentRequests final : public Network::IConnectionHook {
public:
    SentRequests() { Connections::Frontend().AddHook(this); }
    ~SentRequests() { Connections::Frontend().RemoveHook(this); }

    std::vector<std::string> Names;

private:
    // As gives null for a message of another type, so a message falls through to the one branch
    // that fits and is written down once. True is returned for the four kinds recorded here and
    // false for the rest. Opening the gate "g" adds "OpenGate g".
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* destruct = msg.As<Messages::DestructArtifact>())
            Names.push_back("Destruct " + destruct->EntityId);
        else if (const auto* open = msg.As<Messages::OpenGate>())
            Names.push_back("OpenGate " + open->EntityId);
        else if (const auto* display = msg.As<Messages::Display>())
            Names.push_back("Display " + display->EntityId);
        else if (const auto* complete = msg.As<Messages::CompleteArtifact>())
            Names.push_back("Complete " + complete->EntityId);
        else
            return false;
        return true;
    }
};

class StructureInteractions : public testing::Test {
protected:
    // The managers' results are dropped: the calls are there so that the managers exist before the
    // island arrives and a record is handled. The members are already built here, so the hook
    // listens from the start and Init can fill the handler map.
    StructureInteractions() {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        _stage.Arrive();
        _stage.Settle();
        // Init hands each code and its handler to this function, which keeps them in the map for
        // Choose. A second handler for the same code would replace the first.
        _interactions.Init([this](Interaction code, ArtifactInteractions::InteractionHandler handler) {
            _handlers[code] = std::move(handler);
        });
        GameManager::ClusterMode = ClusterMode::Editable;
    }
    ~StructureInteractions() override { GameManager::ClusterMode = ClusterMode::Online; }

    // Goes the way a server's record does and then gives the client three frames to build the
    // structure. The result of Find is dereferenced, so the record must have produced a structure
    // by then; the reference is good until that structure is removed.
    Artifact& Receive(const Messages::AppearArtifact& record) {
        Connections::Frontend().Handle(record);
        RunFrames(3);
        return *ArtifactManager::Instance()->Find(record.EntityId);
    }

    void Choose(Interaction code, Node* target) { _handlers.at(code)(target); }

    IslandStage _stage;
    SentRequests _sent;
    ArtifactInteractions _interactions;
    std::map<Interaction, ArtifactInteractions::InteractionHandler> _handlers;
};

TEST_F(StructureInteractions, APointerOnAHouseBeforeATreePicksTheHouseNotTheTree) {
    // The tree's middle lies nearer the pointer on the screen than the house's does, but the house is drawn in front.
    Artifact& house = Receive(Appear("house", House, Ground, 2));
    _stage.MoveTo(Vector2(Ground.x, Ground.y - 3));
    RunFrames(3);
    const Node* tree = nullptr;
    Ray ray;
    // Which tile hides a tree's middle depends on the camera, so up to six are tried, each cleared
    // and planted anew. The first whose ray meets both the house and the tree ends the loop, and
    // ray keeps its value for the checks after it. A tile that came out without a natural object
    // is skipped.
    for (int behind = 1; behind <= 6 && !tree; ++behind) {
        const Point2 tile = Ground + Point2(0, behind);
        IslandStage::Remove(tile);
        IslandStage::Plant(tile, Oak);
        _stage.Settle();
        const NaturalObject* natural = _stage.Terrain().GetTileObject(tile)->NaturalObject;
        if (!natural) continue;
        ray = MainCamera::WorldToScreenRay(InteractionObject::GetInteractionPosition(natural->GetNode()));
        std::set<const Node*> hit;
        for (const PhysicsHit& each : Collisions::RayCast(ray, Physics::Unlimited, LayerHelper::InteractionMask()))
            hit.insert(InteractionUtil::GetInteractionObject(each.Collider->GetNode()));
        if (hit.contains(house.GetNode()) && hit.contains(natural->GetNode())) tree = natural->GetNode();
    }
    ASSERT_TRUE(tree) << "no tile behind the house where it hides a tree's middle";
    const Vector2 pointer(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
    bool passed = false;
    EXPECT_EQ(InteractionUtil::PickingObject(nullptr, ray, pointer, passed), house.GetNode());
    // Touched again while it is chosen, the house gives way to the tree behind it.
    EXPECT_EQ(InteractionUtil::PickingObject(house.GetNode(), ray, pointer, passed), tree);
    EXPECT_TRUE(passed);
}

/// Whether a pointer over that point of the world meets the structure, whatever else its ray meets.
bool PointerMeets(const Artifact& structure, Vector3 point) {
    for (const PhysicsHit& each :
         Collisions::RayCast(MainCamera::WorldToScreenRay(point), Physics::Unlimited, LayerHelper::InteractionMask()))
        if (InteractionUtil::GetInteractionObject(each.Collider->GetNode()) == structure.GetNode()) return true;
    return false;
}

/// What the structure draws, as a box of the world.
Bounds DrawnBounds(const Artifact& structure) {
    // Starts empty instead of with a default box, which would stretch the result to wherever that
    // default lies. The first renderer sets the box, and including it a second time changes
    // nothing; a structure without renderers gives a default Bounds.
    std::optional<Bounds> drawn;
    for (const Renderer* part : structure.GetNode()->GetAllInChildren<Renderer>()) {
        if (!drawn) drawn = part->WorldBounds();
        drawn->Include(part->WorldBounds());
    }
    return drawn.value_or(Bounds{});
}

TEST_F(StructureInteractions, APointerMeetsAHouseWhereverItIsDrawnUpToItsRoof) {
    _stage.MoveTo(Vector2(Ground.x, Ground.y - 6));
    // Trees close behind it, which a pointer that passed the house would meet.
    for (const Point2 behind : {Point2(-1, 3), Point2(0, 4), Point2(1, 4), Point2(2, 3)}) {
        IslandStage::Remove(Ground + behind);
        IslandStage::Plant(Ground + behind, Oak);
    }
    for (const int stories : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << stories << " storeys");
        const std::string id = Concat("house", stories);
        // Built a storey at a time, as the ring's "Add a storey" does it.
        Artifact* house = nullptr;
        // The same id comes in again with one more storey on each pass, so three storeys arrive as
        // records of 1, 2 and 3. The pointer is taken anew from each Receive.
        for (int storey = 1; storey <= stories; ++storey)
            house = &Receive(AppearFinished(id, ModularHouse, Ground, {2, 3}, storey));
        _stage.Settle();
        const Bounds drawn = DrawnBounds(*house);
        ASSERT_GT(drawn.Size().y, stories * 200.f) << "walls of every storey and a roof";
        const Vector3 middle = drawn.Center();
        for (const float height : {0.25f, 0.5f, 0.75f, 0.95f}) {
            const float y = drawn.Min.y + drawn.Size().y * height;
            EXPECT_TRUE(PointerMeets(*house, {middle.x, y, middle.z})) << "the middle at " << y;
        }
        // All over the two walls that face the camera, the house is what the pointer picks.
        const float top = drawn.Min.y + 200.f * static_cast<float>(stories);
        // Ten places along each side, from 0.05 to 0.95, and for one storey eight heights, from 10
        // to 185 above the bottom. Both stay clear of the corners and of the walls' upper edge at
        // 200.
        for (float along = 0.05f; along < 1; along += 0.1f)
            for (float y = drawn.Min.y + 10; y < top; y += 25) {
                const Vector3 points[] = {{Lerp(drawn.Min.x, drawn.Max.x, along), y, drawn.Min.z + 2},
                                          {drawn.Min.x + 2, y, Lerp(drawn.Min.z, drawn.Max.z, along)},
                                          {Lerp(drawn.Min.x, drawn.Max.x, along), y, drawn.Max.z - 2},
                                          {drawn.Max.x - 2, y, Lerp(drawn.Min.z, drawn.Max.z, along)}};
                for (const Vector3& point : points) {
                    const Ray ray = MainCamera::WorldToScreenRay(point);
                    // Only where that side faces the camera, and nothing else stands before it.
                    const Vector3 side = point.z < drawn.Min.z + 5   ? Vector3(0, 0, -1)
                                         : point.z > drawn.Max.z - 5 ? Vector3(0, 0, 1)
                                         : point.x < drawn.Min.x + 5 ? Vector3(-1, 0, 0)
                                                                     : Vector3(1, 0, 0);
                    // A side faces the camera when its outward normal runs against the ray. With a
                    // ray whose z is 0.5, the side (0, 0, -1) gives -0.5 and is tested, while (0,
                    // 0, 1) gives 0.5 and is passed over. The normal comes from the margin of 5
                    // above: points begin 20 in from the corner on a side 400 long, so none is
                    // taken for the neighbouring side's.
                    if (glm::dot(side, ray.Direction) >= 0) continue;
                    const float there = glm::distance(ray.Origin, point);
                    float nearest = there;
                    for (const PhysicsHit& each :
                         Collisions::RayCast(ray, Physics::Unlimited, LayerHelper::InteractionMask()))
                        if (InteractionUtil::GetInteractionObject(each.Collider->GetNode()) != house->GetNode())
                            nearest = std::min(nearest, each.Distance);
                    // Something counts as standing before the house only when it is more than 60
                    // nearer than the point. With the point at 1000, a tree hit at 930 leaves it
                    // out, while one hit at 950 still has to lose to the house.
                    if (nearest < there - 60) continue;
                    const Vector2 pointer(MainCamera::WorldToScreenPos(point));
                    bool passed = false;
                    const Node* picked = InteractionUtil::PickingObject(nullptr, ray, pointer, passed);
                    EXPECT_EQ(picked, house->GetNode()) << "at " << point.x << " " << point.y << " " << point.z << ": "
                                                        << (picked ? picked->Name : std::string("nothing"));
                }
            }
        ArtifactManager::Instance()->Remove(house);
        RunFrames(3);
    }
}

TEST_F(StructureInteractions, RunOnlyOnAStructure) {
    EXPECT_TRUE(_handlers.contains(Interaction::Rest));
    EXPECT_TRUE(_handlers.contains(Interaction::ToUpstair));
    Artifact& gate = Receive(Appear("gate", Gate, Ground));
    Choose(Interaction::OpenGate, gate.GetNode());
    Choose(Interaction::OpenGate, nullptr);
    Choose(Interaction::OpenGate, _stage.Terrain().GetNode());
    Choose(Interaction::ChangeDecoration, gate.GetNode());
    EXPECT_THAT(_sent.Names, testing::ElementsAre("OpenGate gate", "Display gate"));
}

TEST_F(StructureInteractions, FinishingAStructureWhoseMaterialsAreInAsksTheServer) {
    auto record = Appear("tent", 6003, Ground);
    record.States.BuildingState = Shared::Building::BuildingState::Built;
    Artifact& tent = Receive(record);
    Choose(Interaction::CompleteArtifact, tent.GetNode());
    Choose(Interaction::CompleteArtifact, nullptr);
    EXPECT_THAT(_sent.Names, testing::ElementsAre("Complete tent"));
}

TEST_F(StructureInteractions, RemovingAHouseOnTheLocalServerTakesWhatStandsInsideFirst) {
    Artifact& house = Receive(Appear("house", House, Ground, 2));
    Receive(Appear("table", Table, Ground + Point2(1, 1), {}, 1));
    Receive(Appear("table2", Table, Ground, {}, 0));

    // A building asks first, since what stands in it goes too.
    Choose(Interaction::DestructArtifact, house.GetNode());
    EXPECT_THAT(_sent.Names, testing::IsEmpty());
    // Called directly to go past the question, as a yes would. The tables may go in either order,
    // but the house has to be last, so its place is checked in a second step.
    ArtifactInteractions::SendDestructArtifact(house);
    EXPECT_THAT(_sent.Names, testing::UnorderedElementsAre("Destruct table", "Destruct table2", "Destruct house"));
    EXPECT_EQ(_sent.Names.back(), "Destruct house");

    // What has no room inside goes at once.
    _sent.Names.clear();
    Artifact& gate = Receive(Appear("gate", Gate, Ground + Point2(6, 0)));
    Choose(Interaction::DestructArtifact, gate.GetNode());
    EXPECT_THAT(_sent.Names, testing::ElementsAre("Destruct gate"));
}

/// A question as the message box shows it, without its markup.
std::string Shown(const std::string& text) {
    // Takes out tags, and an icon mark with the one space after it, so "[icon=a] Gate" becomes
    // "Gate". The text read from the labels carries no markup, so the expected text must lose it
    // too.
    static const std::regex markup(R"(<[^>]*>|\[icon=[^\]]*\] ?)");
    return std::regex_replace(text, markup, "");
}

TEST_F(StructureInteractions, RemovingAsksAboutWhatWouldGoWithTheStructure) {
    using L10N::T::_;
    using testing::HasSubstr;
    using testing::Not;
    StartScreens({"messagebox/"});
    MessageBox& box = *UIManager::GetMessageBox();
    // Chooses removal and returns what the box then says, its labels joined one to a line, or an
    // empty string when no box is shown. Any other label of the box is in that text as well, hence
    // the substring checks. The list of requests is emptied first, so what is read after the
    // answer belongs to this one question.
    const auto asked = [&](Artifact& artifact) {
        _sent.Names.clear();
        Choose(Interaction::DestructArtifact, artifact.GetNode());
        RunFrames(2);
        std::string shown;
        if (box.IsShow()) {
            for (UILabel* label : box.GetNode()->GetAllInChildren<UILabel>())
                shown += label->Tokens().ToRawText() + "\n";
        }
        return shown;
    };
    const auto answer = [&](bool yes) {
        yes ? box.ClickOkButton() : box.ClickCancelButton();
        RunFrames(2);
    };

    Artifact& house = Receive(Appear("house", House, Ground, 2));
    const std::string name = house.LocalizedName();
    EXPECT_THAT(asked(house), HasSubstr(Shown(_("<em>{0}</em>{0:-을} 제거하시겠습니까?", name))));
    answer(false);
    EXPECT_THAT(_sent.Names, testing::IsEmpty()) << "no is no";

    Receive(Appear("table", Table, Ground + Point2(1, 1), {}, 1));
    EXPECT_THAT(
        asked(house),
        HasSubstr(Shown(_("{0:을} 제거하면 <em>안에 있는 물건들도 파괴됩니다.</em> 정말 제거하시겠습니까?", name))));
    answer(true);
    EXPECT_THAT(_sent.Names, testing::ElementsAre("Destruct table", "Destruct house"));

    auto pen = Appear("pen", Gate, Ground + Point2(6, 0));
    // The cage is what makes this gate ask at all; a plain gate goes at once. The question and the
    // warning about the animals are both looked for in the same joined text.
    pen.States.DomesticCage = Messages::DomesticCage{.Size = 2, .Reins = {{}}};
    Artifact& cage = Receive(pen);
    const std::string gate = cage.LocalizedName();
    const std::string animals = asked(cage);
    EXPECT_THAT(animals, HasSubstr(Shown(_("{0:을} 파괴하시겠습니까?", gate))));
    EXPECT_THAT(
        animals,
        HasSubstr(Shown(_(
            "<alert>[icon=icon_make_alert] {0} 안의 동물들도 같이 사라집니다. 정말 제거하시겠습니까?</alert>", gate))));
    answer(true);
    EXPECT_THAT(_sent.Names, testing::ElementsAre("Destruct pen"));
}

TEST_F(StructureInteractions, FinishingAtOnceCostsAlongThePriceCurve) {
    Artifact& house = Receive(Appear("house", House, Ground));
    EXPECT_EQ(ArtifactInteractions::GetSkipPostprocessCost(house), -1) << "no post-process";
    // Puts a running timer on the house that began 10 seconds ago and ends the given seconds from
    // now, in place of the one before it, and returns the price for the time that is left.
    const auto remaining = [&](float seconds) {
        const float now = Logic::Timer::Timer::Now();
        house.PostProcessTimer = std::make_shared<Logic::Timer::Timer>(now - 10, now + seconds);
        house.PostProcessTimer->IsStop = false;
        return ArtifactInteractions::GetSkipPostprocessCost(house);
    };
    // The shipped curve: [0, 0], [60, 1], [600, 5], [3600, 20], [86400, 200]; the price is cut to whole gems.
    EXPECT_EQ(remaining(30), 0);
    // 360 lies between 60 and 600, so the price is 1 + 4 x 300 / 540, about 3.22, cut to 3. In the
    // same way the 30 above gives 0.5, cut to 0.
    EXPECT_EQ(remaining(360), 3);
    // 5 + 15 x 300 / 3000 is 6.5, cut to 6 and not rounded to 7.
    EXPECT_EQ(remaining(900), 6);
    // 200 + 180 x 13600 / 82800 is about 229.6, cut to 229.
    EXPECT_EQ(remaining(100000), 229) << "past the last row the last segment goes on";
    house.PostProcessTimer->IsStop = true;
    EXPECT_EQ(ArtifactInteractions::GetSkipPostprocessCost(house), -1) << "a stopped post-process";
}

TEST_F(StructureInteractions, ThePlayerTakesAFreePointOfTheStructure) {
    Artifact& house = Receive(Appear("bench", Table, Ground));
    Node& root = *house.GetNode();
    Node* plain = Node::Create(ArtifactInteractions::PlayerAttachmentName, &root);
    Node* seat = Node::Create("Attachment_Player_Rest_2", Node::Create("seat", &root));
    Node* basin = Node::Create("Attachment_Player_Wash", &root);

    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Rest, root), seat);
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Wash, root), basin);
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Sprinkle, root), plain)
        << "other uses take only the plain point";
    // An inactive point is not available, so Rest falls back to the plain point and does not
    // borrow the basin.
    seat->SetActive(false);
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Rest, root), plain);

    // The type is what follows the use in the name: "Attachment_Player_Rest_2" gives "2", and
    // "Attachment_Player_Wash" has nothing after it. An empty optional means that there was no
    // point at all, which is not the same as a point without a type.
    EXPECT_EQ(ArtifactInteractions::GetAttachmentType(seat), "2");
    EXPECT_EQ(ArtifactInteractions::GetAttachmentType(basin), "");
    EXPECT_EQ(ArtifactInteractions::GetAttachmentType(nullptr), std::nullopt);
}

// A seat where another player sits is passed over for a free one, whichever order the points are walked in; one who
// only stands there takes none; with every seat taken the plain point serves. The reacting props' use looks for points
// named for the use.
TEST_F(StructureInteractions, ASeatWhereAnotherPlayerSitsIsTaken) {
    Artifact& bench = Receive(Appear("long-bench", Table, Ground));
    Node& root = *bench.GetNode();
    Node* taken = Node::Create("Attachment_Player_Rest_1", &root);
    Node* free = Node::Create("Attachment_Player_Rest_2", &root);
    taken->SetLocalPosition({-60, 0, 0});
    free->SetLocalPosition({60, 0, 0});
    Node* plain = Node::Create(ArtifactInteractions::PlayerAttachmentName, &root);
    plain->SetLocalPosition({0, 0, 80});

    const Vector3 seat = taken->Position();
    PlayerManager::Instance();
    RunFrames(2);
    Connections::Frontend().Handle(PlayerManager::CreateAppearPlayer(
        "sitter", true, "Sitter", Terrain::Util::ClientPositionToWorldPosition(seat)));
    ASSERT_TRUE(RunUntil([] { return PlayerManager::Instance()->GetPlayer("sitter") != nullptr; }));
    PlayerBehavior& sitter = *PlayerManager::Instance()->GetPlayer("sitter");
    // The position made a round trip through world units in the record, so it is set exactly here.
    // Whether the player sits is told from the motion being played.
    sitter.SetCurrentPosition(seat);
    sitter.Play("M_Craft_Sit", true, 0, 1);
    // Repeated because the order of the walk may differ from call to call; a single right pick
    // would prove little.
    for (int walk = 0; walk < 12; ++walk)
        EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Rest, root), free) << "walk " << walk;
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Wash, root), plain) << "a seat is no basin";

    sitter.Play("M_Barehand_Stand", true, 0, 1);
    bool tookTheStandersSeat = false;
    // Either seat may come back here, so it is enough that the stander's own turns up once in 24
    // tries.
    for (int walk = 0; walk < 24; ++walk)
        tookTheStandersSeat |= ArtifactInteractions::FindAvailableAttachment(Interaction::Rest, root) == taken;
    EXPECT_TRUE(tookTheStandersSeat) << "one who only stands there takes no seat";

    sitter.Play("M_Craft_Sit", true, 0, 1);
    // -55 is 5 from the sitter at -60, so this seat counts as occupied as well.
    free->SetLocalPosition({-55, 0, 0});
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction::Rest, root), plain)
        << "both seats within reach of the sitter";

    Node* use = Node::Create("Attachment_Player_Use_1", &root);
    use->SetLocalPosition({0, 0, -300});
    Node::Create("Attachment_Player_GetStatusEffect", &root)->SetLocalPosition({0, 0, -400});
    // With the plain point off, the answer has to come from a name. The use point is chosen over
    // the GetStatusEffect one, and both lie far from the sitter, so occupancy plays no part.
    plain->SetActive(false);
    EXPECT_EQ(ArtifactInteractions::FindAvailableAttachment(Interaction{10224}, root), use);
}

} // namespace
} // namespace Tarvish
