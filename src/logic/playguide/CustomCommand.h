// The guide commands that an event runs when it becomes current: a text such as "Close_Inventory;
// PlaySoundEvent(name:guide_chime)", each command a name, perhaps with parameters, separated by ";".
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarvish {
class NpcAIDog;
class NpcAIK;
class NpcAI_KBike;
struct WorldPosition;
} // namespace Tarvish

namespace Tarvish::Logic::PlayGuide {

class PlayGuideSystem;
struct GuideStorageData;

/// How far the guide dog has got with the player; kept with the guide's progress.
ENUM(DogGuideState, Intro, AfterCpr, Normal, Finished);

class CustomCommand : public Owner {
public:
    using Parameters = std::map<std::string, std::string>;

    struct Parsed {
        std::string Name;
        /// Empty without parentheses, or without a well-formed pair inside them.
        std::map<std::string, std::string> Parameters;
    };

    /// What the tutorial's opening hides, until the player gets up.
    static constexpr std::string_view OpeningHideKey = "BeginMMO";

    CustomCommand();

    /// The dialogue waits for it before it speaks.
    Event<> Ready;
    /// K comes on, and leaves; the character does not doze in between.
    Event<> GuideOfKBegin;
    Event<> GuideOfKEnd;

    void RegisterEventCommand(const std::string& name, std::function<void()> action);
    void RegisterEventCommand(const std::string& name, std::function<void(const Parameters&)> action);
    /// Runs each command of the text in turn; names that are not registered are skipped.
    void DispatchCustomCmd(std::string_view text);
    void ExecuteCustomCmd(const std::string& name, const Parameters& parameters);
    void ExecuteCustomCmd(const std::string& name);
    /// Releases what the commands hold: the movement and zoom locks and the paused music of an opening.
    void ClearAll();

    /// Without "(" the whole text is the name. Otherwise it splits at "(", ")", "," and blanks; a piece is a
    /// parameter only when ":" and blanks cut it in exactly two.
    static Parsed ExtractParameters(std::string_view text);
    /// 0 when missing or not a number.
    static float Number(const Parameters& parameters, const std::string& name);

    /// The main menu, the bottom-left menu and, on the PC interface, the interaction list and the chat.
    static void ShowBottomMenu(bool show);
    static void EnableMagnifyingGlass(bool enable);
    static void ReleaseMoveLock();

    // The guide's characters, K and the dog (CustomCommandCharacters.cpp).

    /// Runs the action on the dog as soon as there is one, asking for a dog when there is none.
    void CallDogCommand(std::function<void(NpcAIDog&)> action);
    /// Asks for the dog once; the intro dog waits beside the player, and a reloaded one plays its intro at once.
    void SpawnNpcDog(bool isIntro, bool isReload, float delay);
    /// K on his bike, set in place beside the player; a K already there leaves the scene first.
    void SpawnBikeK(std::function<void(NpcAI_KBike&)> then = {});
    /// K has brought the player round: the player gets up and turns to him.
    void StandUp();
    /// In the tutorial K rides up on his bike; on other islands he walks up on foot.
    void AppearK();
    /// K rides, or runs, off.
    void DisappearK();
    NpcAIK* WalkingK() const { return _walkingK.Get(); }
    void LoadDogGuideProgress(const GuideStorageData& record);
    /// The tile of a stored point that lies on the island; (0, 0), as if none was stored, for any other.
    static Vector2 StoredDogTile(const WorldPosition& stored);
    void SaveDogGuideProgress(GuideStorageData& record) const;
    /// Brings the dog back as the player left it, when the guide begins.
    void RestoreDogState();
    NpcAIDog* Dog() const { return _npcAiDog.Get(); }
    NpcAI_KBike* K() const { return _npcAiK.Get(); }
    DogGuideState LastDogGuideState() const { return _lastDogGuideState; }

private:
    void RegisterEventCommands();
    void RegisterCharacterCommands();
    /// The player lies by the crashed bike, the dog comes, and K is ready to speak once the curtain has lifted.
    void BeginOpening();
    /// Gives back the movement, the turning, the zoom and the music that a staged scene held.
    void EndStagedScene();
    void ShowWhatTheOpeningHid();
    /// Takes K and the dog off the island, and forgets how far the dog had got.
    void ClearCharacters();

    std::unordered_map<std::string, std::function<void()>> _registeredEvents;
    std::unordered_map<std::string, std::function<void(const Parameters&)>> _registeredEventsWithParams;
    /// A scene of K is playing: between GuideOfKBegin and GuideOfKEnd.
    bool _isKOnStage = false;
    /// A staged scene holds the player's movement and the zoom, and perhaps the music.
    bool _isSceneStaged = false;
    bool _isMusicHeld = false;
    bool _isOpeningHidden = false;
    Ref<NpcAI_KBike> _npcAiK;
    Ref<NpcAIK> _walkingK;
    /// K on foot was asked for and not sent away since: one sent away while his model loads never comes.
    bool _isWalkingKWanted = false;
    Ref<NpcAIDog> _npcAiDog;
    DogGuideState _lastDogGuideState = DogGuideState::Intro;
    Vector2 _dogPOIOnLoaded{0, 0};
    /// The last tile that a command gave the dog, kept while its model loads: a save meanwhile keeps it.
    std::optional<Vector2> _dogPOIAsked;
    bool _isNpcDogSpawned = false;
    RoutineHandle _faceToK;
    /// The dog's delayed spawn and the commands that wait for it, which a clearing of the guide stops.
    std::vector<RoutineHandle> _dogRoutines;
};

} // namespace Tarvish::Logic::PlayGuide
