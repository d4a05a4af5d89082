/*
 * Runs the emoticon and motion lists through one set of templates. Init builds both from the
 * table, Set applies the keys the server allows, and LoadFavorites applies the stored order;
 * player edits arrive through SetMotionFavorite and SetEmoticonFavorite. These steps re-sort the
 * list they touch, because list order decides both what is shown and the order in which favourites
 * are saved. Changes that need storing only set _saveDirty, and SaveFavorites later sends both
 * lists as one value.
 */
#include "logic/social/emotions/Emotional.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "data/social/Emotions.h"
#include "net/Connections.h"
#include "net/messages/structures/Storage.h"

#include <algorithm>
#include <limits>

namespace Tarvish::Logic::Social {

namespace {

// Stable, so entries that Less ranks equal keep their earlier order instead of jumping about at
// each re-sort.
template <class T>
void Sort(std::vector<std::shared_ptr<T>>& emotions) {
    std::ranges::stable_sort(emotions,
                             [](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return T::Less(*a, *b); });
}

template <class T>
int IndexOf(const std::vector<std::shared_ptr<T>>& emotions, const std::string& key) {
    const auto found = std::ranges::find(emotions, key, [](const std::shared_ptr<T>& e) { return e->Key; });
    return found == emotions.end() ? -1 : static_cast<int>(found - emotions.begin());
}

template <class T>
T* Find(const std::vector<std::shared_ptr<T>>& emotions, const std::string& key) {
    const int index = IndexOf(emotions, key);
    return index < 0 ? nullptr : emotions[static_cast<std::size_t>(index)].get();
}

} // namespace

// A key's position becomes the favourite index: with keys B, A, entry B gets 0 and A gets 1.
// Entries not named stop being favourites, unknown keys are skipped but still use up a position,
// and a repeated key counts at its first place.
template <class T>
void Emotional::FromFavorites(const std::vector<std::string>& keys, std::vector<std::shared_ptr<T>>& emotions) {
    for (const auto& emotion : emotions) {
        const auto at = std::ranges::find(keys, emotion->Key);
        if (at == keys.end())
            emotion->SetFavorite(false, std::nullopt);
        else
            emotion->SetFavorite(true, static_cast<int>(at - keys.begin()));
    }
    Sort(emotions);
}

// Tests Favorite rather than FavoriteIndex, so favourites that are not usable at the moment are
// stored as well.
template <class T>
std::vector<std::string> Emotional::ToFavorites(const std::vector<std::shared_ptr<T>>& emotions) {
    std::vector<std::string> keys;
    for (const auto& emotion : emotions)
        if (emotion->Favorite()) keys.push_back(emotion->Key);
    return keys;
}

// Does nothing for an unknown key, an unusable emotion or an unchanged state. Only marks the
// favourites for saving; SaveFavorites has to be called to send them.
template <class T>
void Emotional::SetFavorite(T* emotion, std::vector<std::shared_ptr<T>>& emotions, bool favorite) {
    if (!emotion || !emotion->Available() || emotion->Favorite() == favorite) return;
    if (favorite) {
        int index = 0;
        // Walks from the back to the last entry with an index and goes one past it: after 0, 1, 2
        // the new favourite gets 3, and with none indexed it gets 0.
        for (auto it = emotions.rbegin(); it != emotions.rend(); ++it)
            if (const auto last = (*it)->FavoriteIndex()) {
                index = *last + 1;
                break;
            }
        emotion->SetFavorite(true, index);
    } else {
        emotion->SetFavorite(false, std::nullopt);
    }
    Sort(emotions);
    _saveDirty = true;
    Changed.Raise();
}

// With update false, newly listed entries just become usable; with it true, they also get a badge
// and move to the front of the favourites. Without keys, each entry falls back to its Free flag.
template <class T>
void Emotional::SetAvailables(const std::vector<std::string>* keys, std::vector<std::shared_ptr<T>>& emotions,
                              bool update) {
    // The outer optional tells whether the search has been made, the inner one whether it found an
    // index, so the list is searched at most once per call.
    std::optional<std::optional<int>> lowest;
    for (const auto& emotion : emotions) {
        const bool listed = keys && std::ranges::find(*keys, emotion->Key) != keys->end();
        if (listed) {
            const bool wasAvailable = emotion->Available();
            emotion->SetAvailable(true);
            if (wasAvailable || !update) continue;
            if (!lowest) {
                std::optional<int> found;
                // The entry itself is left out: it is already usable here, so an index left from
                // earlier would count again.
                for (const auto& other : emotions)
                    if (other != emotion && other->FavoriteIndex() && (!found || *other->FavoriteIndex() < *found))
                        found = other->FavoriteIndex();
                lowest = found;
            }
            emotion->Badge().SetOn(true);
            // Counts down below the lowest index. With favourite emoticons at 0 and 1, two new
            // ones get -1 and -2, and the later one ends up first.
            const std::optional<int> index = *lowest ? std::optional<int>(**lowest - 1) : std::nullopt;
            emotion->SetFavorite(true, index);
            lowest = index;
            _saveDirty = true;
        } else if (emotion->Available() != emotion->Free) {
            emotion->SetAvailable(emotion->Free);
            _saveDirty = true;
        }
    }
    Sort(emotions);
    // Renumbers from 0 in sorted order, which removes the negative indexes: -2, -1, 0, 1 become 0,
    // 1, 2, 3.
    int next = 0;
    for (const auto& emotion : emotions)
        if (emotion->Favorite()) emotion->SetFavorite(true, next++);
}

void Emotional::Init(const Yaml::Emotions& table) {
    _emoticons.clear();
    _motions.clear();
    EmoticonNotification.ClearChild();
    MotionNotification.ClearChild();
    EmoticonNotification.BeginSetting();
    for (const auto& row : table.Emoticons) {
        _emoticons.push_back(std::make_shared<Emoticon>(row));
        // The container is given a raw pointer; it stays valid while the vector grows or is
        // sorted, since only the shared pointers move.
        EmoticonNotification.AddChildOf(_emoticons.back().get());
    }
    EmoticonNotification.EndSetting();
    MotionNotification.BeginSetting();
    for (const auto& [key, row] : table.Motions) {
        _motions.push_back(std::make_shared<Motion>(key, row));
        MotionNotification.AddChildOf(_motions.back().get());
    }
    MotionNotification.EndSetting();
    Sort(_emoticons);
    Sort(_motions);
}

// The first call is the baseline, so what the player already owns raises no badges; later calls
// treat additions as new.
void Emotional::Set(const std::vector<std::string>& motionKeys, const std::vector<std::string>& emoticonKeys) {
    const bool update = _availabilityReceived;
    _availabilityReceived = true;
    SetAvailables(&emoticonKeys, _emoticons, update);
    SetAvailables(&motionKeys, _motions, update);
    Changed.Raise();
    SaveFavorites();
}

void Emotional::SetMotionFavorite(const std::string& key, bool favorite) {
    SetFavorite(GetMotion(key), _motions, favorite);
}

void Emotional::SetEmoticonFavorite(const std::string& key, bool favorite) {
    SetFavorite(GetEmoticon(key), _emoticons, favorite);
}

void Emotional::EquipmentsChanged() {
    // All caches must be dropped before sorting, as Motion::Less would otherwise rank by the
    // former equipment.
    for (const auto& motion : _motions) motion->MarkAsChanged();
    Sort(_motions);
    Changed.Raise();
}

int Emotional::EmoticonIndexOf(const std::string& key) const {
    return IndexOf(_emoticons, key);
}

int Emotional::MotionIndexOf(const std::string& key) const {
    return IndexOf(_motions, key);
}

Emoticon* Emotional::GetEmoticon(const std::string& key) const {
    return Find(_emoticons, key);
}

Motion* Emotional::GetMotion(const std::string& key) const {
    return Find(_motions, key);
}

Emoticon* Emotional::FirstAvailableEmoticon() const {
    const auto found = std::ranges::find_if(_emoticons, [](const auto& e) { return e->Available(); });
    return found == _emoticons.end() ? nullptr : found->get();
}

// Motions come first and emoticons second, matching FavoritesValue; changing one side alone would
// swap the lists. Neither raises Changed nor marks anything for saving.
void Emotional::LoadFavorites(const Bytes* stored) {
    if (!stored || stored->empty()) return;
    const auto lists = Json::Read<std::vector<std::vector<std::string>>>(*stored);
    if (!lists || lists->size() < 2) return;
    FromFavorites((*lists)[0], _motions);
    FromFavorites((*lists)[1], _emoticons);
}

Bytes Emotional::FavoritesValue() const {
    const std::vector<std::vector<std::string>> lists{ToFavorites(_motions), ToFavorites(_emoticons)};
    return Json::WriteToBytes(lists);
}

// While the session is not ready the flag stays set, so a later call still sends the change.
void Emotional::SaveFavorites() {
    // The social system calls again when the session gets ready.
    if (!_saveDirty || !GameManager::IsReady) return;
    _saveDirty = false;
    Connections::Frontend().Send(Messages::SetStorageItem{.Key = StorageKey, .Value = FavoritesValue()});
}

} // namespace Tarvish::Logic::Social
