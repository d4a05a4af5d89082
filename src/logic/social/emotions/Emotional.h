// The player's emoticons and motions: the catalogue of the emotions table, which of them the server lets the player
// use, which are favourites and in what order (kept in the server's storage), and their new-badges.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "logic/notification/NotificationContainer.h"
#include "logic/social/emotions/Emotion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct Emotions;
}

namespace Tarvish::Logic::Social {

class Emotional {
public:
    static constexpr auto StorageKey = "Emotional";

    /// Availability or favourites changed.
    Event<> Changed;
    Notification::Container EmoticonNotification;
    Notification::Container MotionNotification;

    const std::vector<std::shared_ptr<Emoticon>>& Emoticons() const { return _emoticons; }
    const std::vector<std::shared_ptr<Motion>>& Motions() const { return _motions; }
    bool HasNewNotifiaction() const { return EmoticonNotification.On() || MotionNotification.On(); }

    void Init(const Yaml::Emotions& table);
    /// The keys that the server lets the player use.
    void Set(const std::vector<std::string>& motionKeys, const std::vector<std::string>& emoticonKeys);
    void SetMotionFavorite(const std::string& key, bool favorite);
    void SetEmoticonFavorite(const std::string& key, bool favorite);
    /// Computes again which motions the equipment brings, and where they sort.
    void EquipmentsChanged();

    /// Its place in the collection, or -1.
    int EmoticonIndexOf(const std::string& key) const;
    int MotionIndexOf(const std::string& key) const;
    Emoticon* GetEmoticon(const std::string& key) const;
    Motion* GetMotion(const std::string& key) const;
    /// The first usable emoticon, in list order.
    Emoticon* FirstAvailableEmoticon() const;

    /// The value stored under StorageKey; a missing or short one leaves the favourites alone.
    void LoadFavorites(const Bytes* stored);
    /// Only when they changed, and only once the session is ready.
    void SaveFavorites();
    Bytes FavoritesValue() const;
    bool SaveDirty() const { return _saveDirty; }

    // The list rules, for a list of either kind.
    template <class T>
    static void FromFavorites(const std::vector<std::string>& keys, std::vector<std::shared_ptr<T>>& emotions);
    template <class T>
    static std::vector<std::string> ToFavorites(const std::vector<std::shared_ptr<T>>& emotions);
    template <class T>
    void SetFavorite(T* emotion, std::vector<std::shared_ptr<T>>& emotions, bool favorite);
    template <class T>
    void SetAvailables(const std::vector<std::string>* keys, std::vector<std::shared_ptr<T>>& emotions, bool update);

private:
    std::vector<std::shared_ptr<Emoticon>> _emoticons;
    std::vector<std::shared_ptr<Motion>> _motions;
    bool _availabilityReceived = false;
    bool _saveDirty = false;
};

} // namespace Tarvish::Logic::Social
