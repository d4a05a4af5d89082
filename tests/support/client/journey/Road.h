// The steps from the title to the island, for every journey and benchmark that plays there:
//
//     Road::ReachIsland(player);
#pragma once

#include "support/client/journey/Player.h"

#include <cstdint>
#include <string>

namespace Tarvish::Testing::Online {
class OnlineWorld;
}

namespace Tarvish::Testing::Road {

struct Castaway {
    std::string Name = "Robin";
    /// Among those that character creation offers.
    int Island = 0;
    /// The play guide talks the new player through the island; other journeys find it gone through already.
    bool KeepGuide = false;
};

/// From the title to standing on the island with the curtain gone. Without a saved character, it makes this one.
void ReachIsland(Player& player, const Castaway& castaway = {});

/// Lists the online test world on the title, picks it, and plays on to standing on its island with the fixture's
/// character. The world must serve during frames.
void ReachOnlineIsland(Player& player, Online::OnlineWorld& world);
/// Waits until the online world's game or chat server has heard that request so many times, and then expects the screen
/// not to tell the player that it cannot be granted: for a request whose grant shows nothing by itself.
void ExpectNotRefused(Player& player, const Online::OnlineWorld& world, std::string_view request, long times = 1);
/// Waits until the system message or notice, a label of the alarms, stands whole: each fades in, and a picture taken
/// as it appears catches it dim.
void AwaitWholeMessage(Player& player, const Node& message);
/// Waits for a system message or notice that shows that text, markup and all, to stand whole; its label.
Node& AwaitWholeMessage(Player& player, const std::string& text);
/// Waits until the system message has faded in, and expects it drawn over the open screen at that path and its
/// backdrop: what was just refused or done stays readable while the screen is open.
void ExpectMessageOver(Player& player, Node& message, std::string_view screen);
/// Whether a system message or a notice shows that text, markup and all, as the game wrote it.
bool Announces(const std::string& text);

// Its parts.
/// Waits until the title offers its choices, or shows an error.
void AwaitTitle(Player& player);
/// Picks the cluster of that name in the title's list.
void ChooseCluster(Player& player, std::string_view name);
/// Starts with the character that the title shows.
void PressStart(Player& player);
/// Goes through the pages of character creation.
void CreateCharacter(Player& player, const Castaway& castaway);
/// Waits for the land, and lifts the curtain.
void StepAshore(Player& player);
/// Goes through the play guide at once, as the developer command does, so that it says and points at nothing.
void PassGuide(Player& player);
/// After a voyage or a warp: waits for the player to be let in on that island, then steps ashore and passes the guide.
void LandOn(Player& player, const std::string& regionId);
/// From an error on the title to the island.
void TryAgain(Player& player);

/// Has the server put a finished structure of that blueprint beside the player, waits for it, and touches it as the
/// interface does (the PC pointer rests on it first); the structure's node.
Node* TouchNewStructure(Player& player, Online::OnlineWorld& world, const std::string& id, uint16_t entityType,
                        const std::string& blueprint);

/// Up the screen, by the keys or by the stick.
void Walk(Player& player, double seconds);
/// For a moment, by the keys or by the stick, along the ground's axis on which the target lies farther from `from`.
void StepToward(Player& player, Vector3 from, Vector3 target, double seconds);
/// Opens the main menu and picks the entry of that MenuType.
void ChooseFromMenu(Player& player, std::string_view entry);
/// Folds the mobile menu list away if it is open, as a tap beside it does, so that the world takes taps again.
void CloseMenu(Player& player);
void ReturnToTitle(Player& player);

/// Whether a pointer on the widget's middle lands on it, or on what it lies in: it is shown and nothing covers it.
bool IsReachable(const Node* widget);
/// Drags the list's view, up or down, until the widget in it takes a pointer, as a player scrolls to what lies beyond
/// its edge: the list keeps where it was dragged to.
void ScrollIntoView(Player& player, std::string_view view, std::string_view widget);
void ScrollIntoView(Player& player, const Node& view, const Node& widget);
/// Clicks the widget of a strip that runs across the screen, such as a row of tabs, dragged along first where the
/// widget lies past its edge, as on a phone held upright.
void ClickAlongStrip(Player& player, std::string_view strip, std::string_view widget);

/// Whether the widget shows a picture of its own shape, as a model's preview must: a square one stretched to a panel of
/// another shape draws the model out of proportion.
bool ShowsPictureOfItsShape(const Node* widget);

/// Opens the chat window, mobile or PC, unless it is open already.
void OpenChat(Player& player);
/// The rows that the chat window shows now, each line with its name, one a line.
std::string ChatRows();
/// Finds the host of the journey's local network from the menu, connects, and steps ashore on its island.
void SailToHost(Player& player, double patience);
/// Asks the game to end, as far as confirming that.
void QuitFromMenu(Player& player);
/// Picks the host at that address in the finder of the menu's Connect, agrees to the voyage and steps ashore there.
void SailTo(Player& player, std::string_view address, double patience);

} // namespace Tarvish::Testing::Road
