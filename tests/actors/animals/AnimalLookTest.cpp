/*
 * Stands four kinds of animal in a grid on a test display, one for each of four motions, and
 * photographs them before and after the motions start. It expects each Play to report more than
 * zero and the average colour of the picture to change.
 */
#include "actors/animals/AnimalBehavior.h"
#include "engine/templates/Templates.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

constexpr const char* Kinds[] = {"mossback", "reedrunner", "tuftling", "thorntail"};

TEST(AnimalLook, EveryAnimalIsDrawnInEachOfItsMotions) {
    Testing::Display display;
    Testing::MakeCamera({0, 60, 0}, 1500, 35);
    const char* motions[] = {"Stand", "Walk", "Sleep", "Dead"};
    std::vector<AnimalBehavior*> animals;
    for (int kind = 0; kind < 4; ++kind) {
        for (int motion = 0; motion < 4; ++motion) {
            auto* animal = Templates::Instantiate<AnimalBehavior>(std::string("Models/Animals/") + Kinds[kind]);
            ASSERT_NE(animal, nullptr);
            // Motions run along x from -630 to 630 and kinds along z from 495 to -495, so the grid
            // is centred under the camera.
            animal->SetCurrentPosition({(motion - 1.5f) * 420, 0, (1.5f - kind) * 330});
            animal->TurnToYaw(-60, true);
            animals.push_back(animal);
        }
    }
    display.Skip(0.2);
    const Image standing = display.Shoot();
    // Animals were added kind by kind, so the remainder gives the motion: index 6 is a reedrunner,
    // and 6 % 4 = 2 is "Sleep".
    for (std::size_t index = 0; index < animals.size(); ++index)
        EXPECT_GT(animals[index]->Play(motions[index % 4], true), 0) << motions[index % 4];
    display.Skip(0.8);
    const Image picture = display.Shoot("animals");
    EXPECT_NE(Testing::AverageColor(picture), Testing::AverageColor(standing));
}

} // namespace
} // namespace Tarvish
