// The ensemble of one bandstand as its record tells it: who leads it, and for each of its six parts who plays which
// sheet on which instrument.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "engine/base/Owner.h"
#include "net/messages/structures/PropKey.h"

#include <array>
#include <memory>
#include <string>

namespace Tarvish {
class PlayerInfo;
namespace Messages {
struct Bandstand;
}
} // namespace Tarvish

namespace Tarvish::Logic::Music {

class Concert {
public:
    static constexpr int MaxTrackCount = 6;
    using PlayerInfoPointer = std::shared_ptr<const PlayerInfo>;

    class Track : public Owner {
    public:
        explicit Track(int index) : Index(index) {}

        void SetPlayer(std::string playerId) { PlayerId.Set(std::move(playerId)); }
        void SetTimbre(std::string timbre) { Timbre.Set(std::move(timbre)); }
        void SetMusicName(std::string name) { MusicName.Set(std::move(name)); }
        /// A part with a player and a sheet; `notReady` when it still lacks an instrument.
        bool IsPlayable(bool& notReady) const;
        /// Answers with none for a free part, and not at all when the player changed meanwhile.
        void GetPlayerInfo(Callback<void(const PlayerInfoPointer&)> callback);

        const int Index;
        Observable<std::string> PlayerId;
        Observable<std::string> Timbre;
        Observable<std::string> MusicName;

    private:
        PlayerInfoPointer _playerInfo;
    };

    explicit Concert(Messages::PropKey bandstand);

    void Set(const Messages::Bandstand& record);
    /// At least one part can play, and none has a player and a sheet without an instrument.
    bool IsPlayable(int& playableCount) const;
    bool IsHost() const;

    Messages::PropKey Bandstand;
    std::string Host;
    std::array<std::unique_ptr<Track>, MaxTrackCount> Tracks;
};

} // namespace Tarvish::Logic::Music
