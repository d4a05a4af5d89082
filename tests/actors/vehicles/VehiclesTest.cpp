/*
 * Takes an air balloon through a whole ride and dresses and bends ridden pets, with the real
 * templates but without logging in. The balloon tests act through the rider's Driver, which joins
 * balloon and rider in the scene tree, and then let time run while the balloon goes from TakeOff
 * through Landing and DoNotReuse to Farewell. The spans given to RunFor are therefore tied to the
 * balloon's own timing, and a change of its speed or altitude moves them. The pet tests share no
 * fixture: each makes its own nodes or animals and reads the bones' positions and turns, or the
 * length of a clip.
 */
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/model/props/Rope.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "actors/vehicles/VehiclePet.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvish {
namespace {

using State = VehicleAirBalloon::AirBalloonState;

// The fixture is an Owner because the handlers and callbacks that the tests give to the driver are
// each passed together with one.
class Balloon : public testing::Test, public Owner {
protected:
    // The members below are made before this body runs, so both frames already pass with the
    // player and the balloon in the scene.
    Balloon() { Testing::RunFrames(2); }

    // Must stay the first member: Seat is read from it, and members are initialised in the order
    // of their declaration.
    PlayerBehavior& Rider = Testing::MakePlayer(true, {300, 0, 0});
    Driver& Seat = *Rider.Driver;
    VehicleAirBalloon& Ride =
        *Templates::Instantiate<VehicleAirBalloon>("Models/Prop/vehicle/hot_airballoon/hot_airballoon_01");
};

TEST_F(Balloon, ARiderIsCarriedUpToFlightAltitudeAndBobsThere) {
    int changes = 0;
    Seat.VehicleChanged.Add(this, [&] { ++changes; });
    Seat.Mount(&Ride);
    EXPECT_TRUE(Seat.IsRiding());
    EXPECT_EQ(Seat.Vehicle(), &Ride);
    EXPECT_EQ(Ride.State(), State::TakeOff);
    EXPECT_EQ(Ride.GetNode()->Parent(), Rider.GetNode()) << "it moves with its rider";
    EXPECT_TRUE(Rider.Bip001Transform()->IsUnder(Ride.GetNode())) << "the rider stands in the basket";
    EXPECT_FALSE(Seat.IsWarpAllowed());
    EXPECT_FALSE(Ride.IsHovering()) << "only the local player's balloon hovers";

    bool called = false;
    Seat.Mount(&Ride, {this, [&] { called = true; }});
    EXPECT_FALSE(called) << "a second mount does nothing";

    Testing::RunFor(3.75);
    // Halfway up: 750 in 3.75 s is a pace that reaches 1500 after 7.5 s. The second look comes at
    // 8.25 s in all, when the climb is over and the bobbing may lift the balloon by up to 50 but
    // not drop it below 1500.
    EXPECT_NEAR(Ride.Altitude(), 750, 60);
    Testing::RunFor(4.5);
    EXPECT_GE(Ride.Altitude(), 1500);
    EXPECT_LE(Ride.Altitude(), 1550);
    // Neither the refused second mount nor the end of the climb counts as a change of vehicle.
    EXPECT_EQ(changes, 1);
}

TEST_F(Balloon, LandsOnlyWhenAskedInFlightAndRisesAwayEmpty) {
    EXPECT_FALSE(Seat.ReserveUnmount({})) << "nothing to land while on foot";
    Seat.Mount(&Ride);
    Testing::RunFor(8);
    bool landed = false;
    ASSERT_TRUE(Seat.ReserveUnmount({this, [&] { landed = true; }}));
    EXPECT_EQ(Ride.State(), State::Landing);
    EXPECT_FALSE(Seat.ReserveUnmount({})) << "a landing balloon lands once";
    Testing::RunFor(7.6);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(Seat.IsRiding());
    EXPECT_EQ(Ride.State(), State::DoNotReuse);
    // During the ride the balloon hangs under the rider's node and the bones under the balloon, so
    // this check would hold even then. The next one shows that the bones have left the basket.
    EXPECT_TRUE(Rider.Bip001Transform()->IsUnder(Rider.GetNode()));
    EXPECT_FALSE(Rider.Bip001Transform()->IsUnder(Ride.GetNode()));

    // The balloon destroys its own node in the end, after which Ride must not be touched. The Ref
    // turns empty instead, so it can still be asked.
    const Ref<Node> balloon = Ride.GetNode();
    Testing::RunFor(1.2);
    EXPECT_EQ(Ride.State(), State::Farewell);
    // With the 1.2 s before, this makes 8.7 s since the rider left, just past the 8.5 s at which
    // the balloon goes.
    Testing::RunFor(7.5);
    EXPECT_FALSE(balloon) << "gone 8.5 s after its rider left";
}

TEST_F(Balloon, ADismountWhileOnFootOrOfAnotherPlayerEndsAtOnce) {
    bool called = false;
    Seat.Unmount({this, [&] { called = true; }});
    EXPECT_TRUE(called);

    Seat.Mount(&Ride);
    called = false;
    Seat.Unmount({this, [&] { called = true; }}, false);
    EXPECT_TRUE(called) << "another player's dismount has no motion to wait for";
    EXPECT_FALSE(Seat.IsRiding());
    // A dismount ends the ride but leaves the balloon with the driver; ReturnVehicle is what lets
    // go of it.
    EXPECT_EQ(Seat.Vehicle(), &Ride);

    // The flag works the other way round here: it is still true from the dismount, so false
    // afterwards proves that the callback ran.
    Seat.ReturnVehicle(true, {this, [&] { called = false; }});
    EXPECT_FALSE(called);
    EXPECT_EQ(Seat.Vehicle(), nullptr);
}

// The local player's own ride, from its display, is played by the balloon journey.
TEST_F(Balloon, AnotherPlayersDisplayThatNamesABalloonSeatsItInNone) {
    Rider.SetBoardingOn(Shared::Display::BoardingOn::AirBalloon, "", true);
    Testing::RunFor(1);
    EXPECT_FALSE(Seat.IsRiding()) << "another player is seen where its moves put it";
    EXPECT_EQ(Seat.Vehicle(), nullptr);
}

TEST_F(Balloon, WithoutASaddleTheMountEndsOnFoot) {
    // The attachment is only switched off, not removed; the mount treats that as having no saddle.
    Ride.GetNode()->Find("Axis/Attachment_Mount_01")->SetActive(false);
    bool mounted = false;
    Seat.Mount(&Ride, {this, [&] { mounted = true; }});
    EXPECT_NE(Testing::TakeErrors().find("No Attachment_Mount_01"), std::string::npos);
    EXPECT_FALSE(Seat.IsRiding());
    // A failed mount does not run its callback, so a caller that waits for it alone would not
    // learn of the failure.
    EXPECT_FALSE(mounted);
    EXPECT_EQ(Ride.State(), State::Landed);
}

/// The yaw by which a bone has turned about the world's up axis.
float TurnOf(const Node& bone) {
    // The yaw is 0 for a bone that faces along z and 90 for one that faces along x.
    const Vector3 forward = bone.Rotation() * Axis::Forward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// A ridden pet's lean fades along its bones: each turns by 0.8 of the one before; the head's stops at the neck.
TEST(PetLean, EachBoneOfAChainTurnsByFourFifthsOfTheOneBefore) {
    std::vector<Node*> tail{Node::Create("Tail1")};
    for (int index = 2; index <= 5; ++index) tail.push_back(Node::Create(Concat("Tail", index), tail.back()));
    // The bones' own turns are 20, 16, 12.8, 10.24 and 8.192 degrees, and the expected yaws are
    // their running sums: 20 + 16 = 36, 36 + 12.8 = 48.8 and so on. The walk ends where the
    // function returns null, at the last bone.
    VehiclePet::TurnChain(tail.front(), 20, nullptr,
                          [](Node& bone) { return bone.ChildCount() ? bone.Child(0) : nullptr; });
    // A child carries its parent's turn as well as its own.
    const float expected[] = {20, 36, 48.8f, 59.04f, 67.232f};
    for (std::size_t index = 0; index < tail.size(); ++index) EXPECT_NEAR(TurnOf(*tail[index]), expected[index], 0.01f);

    Node* neck = Node::Create("Neck");
    Node* head = Node::Create("Head", neck);
    // This walk goes up the tree, from child to parent, and the neck given as its end is still
    // turned. The neck gets 0.8 of 10, which is 8, and the head shows its own 10 on top of that.
    VehiclePet::TurnChain(head, 10, neck, [](Node& bone) { return bone.Parent(); });
    EXPECT_NEAR(TurnOf(*neck), 8, 0.01f);
    EXPECT_NEAR(TurnOf(*head), 18, 0.01f) << "the head and then the neck, and no further";
}

// A ridden pet wears a headstall whose parts follow its head and back; only its own master's pet shows the reins, which
// hang from the bit rings to the saddle's horn. A cage's pet wears the headstall without a saddle.
TEST(PetHelmet, AHeadstallFollowsTheHeadAndTheLocalRidersPetHasReinsToTheSaddle) {
    for (const char* kind : {"mossback", "reedrunner"}) {
        SCOPED_TRACE(kind);
        auto& pet = *Templates::Instantiate<AnimalBehavior>(Concat("Models/Animals/", kind));
        // Away from the origin, so that a headstall which stayed where it was made would be found
        // out below.
        pet.GetNode()->SetPosition({200, 0, 100});
        VehiclePet& vehicle = *pet.GetNode()->Get<VehiclePet>();
        EXPECT_FALSE(vehicle.SetupSaddle(true, true, true));
        EXPECT_FALSE(vehicle.SetupSaddle(true, true, true)) << "once";
        ASSERT_NE(vehicle.Saddle(), nullptr);
        ASSERT_NE(vehicle.Helmet(), nullptr);
        const auto reins = vehicle.Helmet()->GetAllInChildren<Rope>();
        ASSERT_EQ(reins.size(), 2u);
        Testing::RunFor(1);

        const Node& head = *pet.GetBodyPartTransform(Shared::Battle::BodyPart::Head);
        EXPECT_LT(glm::distance(vehicle.Helmet()->Find("Bip001_Head")->Position(), head.Position()), 0.01f);
        for (const char* side : {"L", "R"}) {
            // Relies on the left rein coming first among the helmet's ropes.
            Node* rein = reins[std::string_view(side) == "L" ? 0 : 1]->GetNode();
            const Vector3 grip = vehicle.Helmet()->Find(Concat("Bip001/Grip_", side))->Position();
            const Vector3 bit = vehicle.Helmet()->Find(Concat("Bip001_Head/Bit_", side))->Position();
            EXPECT_LT(glm::distance(rein->Find("Rein_0")->Position(), grip), 0.01f) << side;
            EXPECT_LT(glm::distance(rein->Find("Rein_6")->Position(), bit), 0.01f) << side;
            // Rein_3 is the middle one of Rein_0 to Rein_6, so on a straight rope it would lie at
            // the mean height of both ends.
            EXPECT_LT(rein->Find("Rein_3")->Position().y, (grip.y + bit.y) / 2) << "it sags";
        }
    }

    auto& visitors = *Templates::Instantiate<AnimalBehavior>("Models/Animals/mossback");
    VehiclePet& ridden = *visitors.GetNode()->Get<VehiclePet>();
    ridden.SetupSaddle(true, true, false);
    ASSERT_NE(ridden.Helmet(), nullptr);
    EXPECT_TRUE(ridden.Helmet()->GetAllInChildren<Rope>().empty()) << "another player's pet";

    auto& caged = *Templates::Instantiate<AnimalBehavior>("Models/Animals/reedrunner");
    VehiclePet& inCage = *caged.GetNode()->Get<VehiclePet>();
    inCage.SetupSaddle(false, true, false);
    EXPECT_NE(inCage.Helmet(), nullptr);
    EXPECT_EQ(inCage.Saddle(), nullptr);
}

// The rider's clip keeps step with the gait of the pet that carries it: the pet tells the length of what it plays.
TEST(PetGait, APetTellsTheLengthOfTheClipThatItPlaysNow) {
    auto& pet = *Templates::Instantiate<AnimalBehavior>("Models/Animals/mossback");
    const VehiclePet& vehicle = *pet.GetNode()->Get<VehiclePet>();
    const AnimalFrameworkResource* motions = pet.FrameworkResource();
    ASSERT_NE(motions, nullptr);
    int played = 0;
    for (const char* gait : {"walk", "run", "idle"}) {
        const std::string clip = motions->FirstClipOf(gait);
        if (clip.empty()) continue;
        ++played;
        const float length = pet.Play(clip, true);
        EXPECT_GT(length, 0) << gait;
        EXPECT_FLOAT_EQ(vehicle.GetVehicleMotionLength(), length) << gait;
    }
    // Keeps the test from passing empty: a gait without a clip is skipped above, and with all
    // three skipped nothing would have been compared.
    EXPECT_GT(played, 0) << "the mossback walks, runs or stands";
    EXPECT_EQ(Node::Create("Stray")->Add<VehiclePet>()->GetVehicleMotionLength(), 0) << "no animal, no clip";
}

} // namespace
} // namespace Tarvish
