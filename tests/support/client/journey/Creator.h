// The steps through the four pages of character creation, by pointer and keys.
#pragma once

#include "core/shared/Player.h"
#include "support/client/journey/Player.h"

namespace Tarvish {
class PlayerBehavior;
}

namespace Tarvish::Testing::Creator {

/// From the prologue's curtain to confirming the character: a farmer with a hair style and a skin colour of her choice.
/// `island` counts from 0 among those on offer.
void MakeCharacter(Player& player, std::string_view name, int island);

// Its parts. Each acts on the page that is showing, and only Next and GiveName leave it.
/// Past the curtain, the prologue skipped from its menu and its movie watched.
void AwaitFirstPage(Player& player);
void SkipPrologue(Player& player);
/// Once the train is over, by its end or by a skip at any time, nothing of it is drawn under the film and the creation
/// screen, the character who played it is gone with it, and the T-rex's hold on the walk is let go.
void ExpectTrainPutAway(Player& player);
void ChooseIsland(Player& player, int island);
void ChooseGender(Player& player, bool isMale);
void ChooseJob(Player& player, Shared::Player::Job job);
/// `tab` is "PortraitTab", "DisplayTab" or "ColorTab".
void ChooseLook(Player& player, std::string_view tab, int subTab, int item);
/// From 0, the smallest, to 1.
void ChooseBodySize(Player& player, float ratio);
/// The figure that the creator dresses, or none while it has none.
const PlayerBehavior* Figure();
/// On the looks page: the portrait at its corner is a face that wears the figure's own hair and beard.
void ExpectPortraitWearsFigure(Player& player);
void Next(Player& player);
/// Types it, and answers the question that follows with yes; the question names it as `shown`, by default as typed.
void GiveName(Player& player, std::string_view name, std::string_view shown = {});

} // namespace Tarvish::Testing::Creator
