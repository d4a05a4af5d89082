/*
 * Builds, names and compares the tag requirements that items are checked against. OrTagFilter
 * reports the level and id of its first entry as its own, so the order in which a constructor
 * leaves Tags decides both. Names and messages come from the tag table through TagData, while
 * equality works on ids and levels.
 */
#include "logic/items/TagFilter.h"

#include "core/text/L10N.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagData.h"

#include <algorithm>

namespace Tarvish {

std::string TagFilterBase::Tag::GetName() const {
    return TagData::GetTagName(Id);
}

std::string SingularTagFilter::GetName() const {
    return TagData::GetTagName(Id);
}

OrTagFilter::OrTagFilter(std::vector<Tag> tags) : Tags(std::move(tags)) {
    std::stable_sort(Tags.begin(), Tags.end());
}

// A null map gives an empty filter too. "bare_hands" is dropped only when it stands alone:
// {bare_hands: 1, axe: 2} keeps both entries, and sorting puts axe first, so RequiredLevel() is 2.
OrTagFilter::OrTagFilter(const OrderedMap<std::string, int>* levels) {
    if (!levels || (levels->size() == 1 && levels->begin()->first == "bare_hands")) return;
    for (const auto& [id, level] : *levels) Tags.push_back({id, level});
    std::stable_sort(Tags.begin(), Tags.end());
}

OrTagFilter::OrTagFilter(const std::vector<std::string>& ids, int level) {
    for (const std::string& id : ids) Tags.push_back({id, level});
}

std::string OrTagFilter::GetName() const {
    return ItemUtil::LocalizedTagRequiredMsg(this, true);
}

std::vector<std::string> OrTagFilter::GetIdArray() const {
    std::vector<std::string> ids;
    for (const Tag& tag : Tags) ids.push_back(tag.Id);
    return ids;
}

// The tags win as soon as they hold one entry, even at level 0; the materials count only when
// there are no tags.
int OrTagFilter::GetLevelFromFirstTag(const OrTagFilter* tags, const OrTagFilter* materials) {
    if (tags && tags->Count() > 0) return tags->RequiredLevel();
    if (materials && materials->Count() > 0) return materials->RequiredLevel();
    return 0;
}

bool OrTagFilter::operator==(const OrTagFilter& other) const {
    return TagFilterComparer::CheckEqual(this, &other);
}

// Two filters of different classes are equal only when both are empty. Ids are compared position
// by position, so the order of Tags matters.
bool TagFilterComparer::CheckEqual(const TagFilterBase* x, const TagFilterBase* y) {
    if (x == y) return true;
    const auto empty = [](const TagFilterBase* filter) { return !filter || filter->Count() == 0; };
    if (empty(x)) return empty(y);
    if (empty(y) || x->Count() != y->Count()) return false;
    const auto* orX = dynamic_cast<const OrTagFilter*>(x);
    const auto* orY = dynamic_cast<const OrTagFilter*>(y);
    if (!orX != !orY) return false;
    if (!orX) return x->FirstElementId() == y->FirstElementId() && x->RequiredLevel() == y->RequiredLevel();
    return x->RequiredLevel() == y->RequiredLevel() &&
           std::ranges::equal(orX->Tags, orY->Tags, {}, &TagFilterBase::Tag::Id, &TagFilterBase::Tag::Id);
}

// Levels 0 and 1 print the bare name even when levels are asked for; from level 2 on the level is
// shown.
std::string ItemUtil::LocalizedTagRequiredMsg(const TagFilterBase* filter, bool showLevel) {
    if (!filter || filter->Count() == 0) return "";
    std::vector<std::string> names;
    if (const auto* tags = dynamic_cast<const OrTagFilter*>(filter)) {
        for (const auto& tag : tags->Tags)
            names.push_back(showLevel && tag.Level > 1 ? TagData::GetTagNameWithLevel(tag.Id, tag.Level)
                                                       : TagData::GetTagName(tag.Id));
    } else {
        const int level = filter->RequiredLevel();
        const std::string id = filter->FirstElementId();
        names.push_back(showLevel && level > 1 ? TagData::GetTagNameWithLevel(id, level) : TagData::GetTagName(id));
    }
    return L10N::T::_("{0:l:{}|, }", names);
}

} // namespace Tarvish
