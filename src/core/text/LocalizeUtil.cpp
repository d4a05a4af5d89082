/*
 * Builds small shared texts on top of the key table and the catalogue. An enumerator goes through
 * `GetKey` to `LocalizeSystem::Get`, the other texts come from `L10N::T`, and the probability page
 * is chosen by the current locale. `FormatLevel` alone keeps state between calls, a cache of
 * finished texts for one pattern and culture.
 */
#include "core/text/LocalizeUtil.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "core/web/OutsideAddresses.h"

#include <unordered_map>

namespace Tarvish::LocalizeUtil {

std::string GetKey(AnyEnum value) {
    const std::string type = Strings::Replace(Strings::RemoveFromBegin(value.Type->Name, "Tarvish::"), "::", ".");
    return "#" + type + "." + value.ToString();
}

std::string Get(AnyEnum value) {
    return LocalizeSystem::Get(GetKey(value));
}

std::string FormatLevel(int level) {
    // A grid of items writes hundreds of these at once, and a level's text changes only with the catalogue.
    static std::string pattern;
    static const Culture* culture = nullptr;
    static std::unordered_map<int, std::string> texts;
    std::string current = L10N::T::_("{0:lv:}");
    // The null `culture` makes the first call refresh. Later a changed pattern or another culture
    // object empties the cache, so no level keeps its old wording.
    if (current != pattern || culture != &L10N::T::CurrentCulture()) {
        pattern = std::move(current);
        culture = &L10N::T::CurrentCulture();
        texts.clear();
    }
    auto [text, added] = texts.try_emplace(level);
    if (added) text->second = L10N::T::Format(pattern, level);
    return text->second;
}

std::string GetNameRoleHelpText() {
    return L10N::T::_("한글 10자, 영문 20자, 띄어쓰기, 특수문자 <em>-</em>및 <em>.</em> 사용 가능");
}

std::string GetNameRoleDescription() {
    return L10N::T::_("<em>띄어쓰기와 특수문자 제한</em>\n처음과 마지막 글자가 될 수 없습니다.\n"
                      "띄어쓰기는 한 번만 사용할 수 있습니다.\n특수문자는 연이어 쓸 수 없습니다.");
}

std::string GetProbabilityLink() {
    const std::string& locale = LocalizeSystem::Locale();
    // Other locales, an unset one included, get the last page.
    const char* page = locale == "ko_KR"   ? "/terms/271"
                       : locale == "th_TH" ? "/terms/492"
                       : locale == "zh_TW" ? "/terms/493"
                                           : "/terms/484";
    // `AddPostfix` keeps an empty site empty instead of returning a bare path.
    return Strings::AddPostfix(OutsideAddresses::Current().PublisherSite, page);
}

} // namespace Tarvish::LocalizeUtil
