// The command table of the developer console: short commands bound to operations of the client, and cheats, texts
// that a small table of client cheats handles or that go to the game server, whose answer is printed back.
#pragma once

#include "core/scene/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Tarvish::Development {

class Commands : public Singleton<Commands> {
    COMPONENT(Commands, Singleton)

public:
    static constexpr const char* CheatClientAttackRange = "ar";
    static constexpr const char* CheatClientSpawnPet = "pet";
    static constexpr const char* CheatClientCreateGhost50 = "cg50";
    static constexpr const char* CheatClientCreateGhost100 = "cg100";
    static constexpr const char* CheatClientSpawnHotAirBalloon = "shab";
    /// How long "pos" labels the player's tile.
    static constexpr float PositionLabelSeconds = 10;

    /// The cheats that the client itself carries out, by their first word (compared exactly).
    class ClientCheatDispatcher {
    public:
        /// Gets the cheat's pieces, the key first; false lets the cheat go on to the server.
        using DispatchHandler = std::function<bool(std::span<const std::string> pieces)>;

        /// A later registration of the same key replaces the earlier one.
        void RegisterCommand(const std::string& command, DispatchHandler dispatcher);
        /// Splits at every blank, keeping empty pieces. True for no piece at all.
        bool Dispatch(const std::string& cheat) const;

    private:
        std::map<std::string, DispatchHandler, std::less<>> _dispatchers;
    };

    /// A macro's name runs each of its cheats, in order, which are not looked up as macros again.
    void Cheat(const std::string& cheat);
    void DispatchCheat(const std::string& cheat);
    static bool GetAttackRangeState();
    void OpenCheatDocument();

    void InfoReceived(const std::string& text);
    void ErrorReceived(const std::string& typeName, const std::string& text);

    /// Every NUL becomes a blank.
    static std::string ParseStringArgument(const std::string& line);
    /// Split at NULs, blanks and commas, without empty pieces.
    static std::vector<std::string> ParseStringArguments(const std::string& line);

    /// Reads the table of macros: each key may name several macros, joined by "/".
    static std::map<std::string, std::vector<std::string>, std::less<>>
    ReadMacros(const std::vector<std::pair<std::string, std::vector<std::string>>>& definitions);

    /// The address of the page that explains the server's cheats; empty when none is configured.
    static inline std::string CheatDocumentUrl;

private:
    void OnStart() override;
    void RegisterClientCheats();
    void RegisterConsoleCommands();

    // Console commands
    void Request(const std::string& methodAndData);
    void Motion(std::span<const std::string> value);
    void Effect(const std::string& value);
    void PlayAttackedEffect(std::span<const std::string> args);
    void ForceClose();
    void ForceClose_Zevorazoro();
    void ProloguePhase2();
    void ProloguePhase3();
    void ProloguePhase4();
    void PrologueSkip();
    void ColorCorrection(float value);
    void FakeActiveActions();
    void BeginFlow(const std::string& flowName);
    void CheckEventQuests();
    void ShowWarpRushAllRankings();
    void OpenUri(const std::string& uri);
    void HelpUri();
    void PlayCutScene(const std::string& type);
    void OpenWebBrowser();
    /// Adds a member path of the local player to the watch list and prints the list's values.
    void Watch(const std::string& path);
    /// Prints the dump of a member path of the local player, or of the whole player.
    static void Dump(const std::string& path);

    // Client cheats
    static bool QuickMove(const std::string& multiplier);
    bool TeleportOnMap(const std::string& x, const std::string& y);
    bool SpawnHotAirBalloon();
    bool ShowPosition();
    static bool ShowChunkGrid(const std::string& how);
    static bool MeasureDamage(const std::string& what);
    static bool ShowAreaAlert(std::span<const std::string> pieces);
    bool GetQuestState(std::span<const std::string> pieces);
    bool DumpPersonalIsland();
    bool TestDumpedTerrain();
    bool RequestNearestPoi(std::span<const std::string> pieces);

    ClientCheatDispatcher _clientCheatDispatcher;
    std::map<std::string, std::vector<std::string>, std::less<>> _macroCheats;
    std::uint64_t _petId = 666;
};

} // namespace Tarvish::Development
