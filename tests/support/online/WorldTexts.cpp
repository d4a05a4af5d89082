/*
 * Puts Korean texts into another language by exact lookup in a word table that is loaded once for
 * each locale. A single text is looked up directly, while a record is copied first and the copy is
 * then walked along its wire form, each string replaced where the table has it. The source record
 * stays as it was, because whatever it shares through pointers is copied before the walk changes
 * it.
 */
#include "support/online/WorldTexts.h"

#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "net/wire/WireForm.h"
#include "support/online/Fixture.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace Tarvish::Testing::Online {
namespace {

using Network::ValueAt;
using Network::WireForm;
using Words = std::map<std::string, std::string, std::less<>>;
using Shape = WireForm::Shape;

constexpr std::string_view SourceLocale = "ko_KR";

/// A locale's words, read once; none for the source locale or one without a file.
const Words& WordsOf(std::string_view locale) {
    static std::map<std::string, Words, std::less<>> read;
    if (const auto found = read.find(locale); found != read.end()) return found->second;
    // The entry is made before anything is read, so the source locale and a locale without a file
    // are remembered as empty too. References into a std::map outlive later insertions, so callers
    // may keep theirs.
    Words& words = read[std::string(locale)];
    if (locale == SourceLocale) return words;
    std::ifstream stream(Fixture::Folder() / Concat("texts.", locale, ".json"));
    if (!stream) return words;
    const JsonValue json = JsonValue::Parse(std::string(std::istreambuf_iterator(stream), {}));
    for (const auto& [korean, said] : json.Members()) words.emplace(korean, said.AsString());
    return words;
}

/// A copy of the record; what it shares through pointers is copied too as the walk reaches it.
std::shared_ptr<void> Copy(const Reflect::Type& type, const void* value) {
    std::shared_ptr<void> copy = type.Create();
    type.Copy(copy.get(), value);
    return copy;
}

// Declared ahead because it and TranslatedRecord call each other for records held inside records.
void Translate(const WireForm& form, void* value, const Words& words);

Messages::AnyRecord TranslatedRecord(Messages::RecordView record, const Words& words) {
    std::shared_ptr<void> copy = Copy(record.Type(), record.Data());
    Translate(WireForm::Of(record.Type()), copy.get(), words);
    return {record.Type(), std::move(copy)};
}

// Changes the value in place, so it must be given a copy. A text without an entry keeps its
// Korean.
void Translate(const WireForm& form, void* value, const Words& words) {
    switch (form.Kind) {
    case Shape::String:
    case Shape::Text: {
        auto& text = ValueAt<std::string>(value);
        if (const auto found = words.find(text); found != words.end()) text = found->second;
        return;
    }
    case Shape::Any: {
        auto& held = ValueAt<Messages::AnyRecord>(value);
        // The held record is replaced by a translated copy, not changed where it is.
        if (held) held = TranslatedRecord(held.View(), words);
        return;
    }
    case Shape::Optional:
    case Shape::List:
        for (std::size_t index = 0; index < form.Type->Count(value); ++index) {
            // The element of a shared pointer is the original's too: the copy gets one of its own.
            if (form.Type->SharesElement) {
                const Reflect::Type& element = *form.Element->Type;
                const std::shared_ptr<void> own = Copy(element, form.Type->At(value, index));
                // Emptying the pointer and filling it again gives it a new element, into which the
                // saved contents go. They are copied out beforehand, since the first Resize lets
                // go of the old element.
                form.Type->Resize(value, 0);
                form.Type->Resize(value, 1);
                element.Copy(form.Type->At(value, index), own.get());
            }
            Translate(*form.Element, form.Type->At(value, index), words);
        }
        return;
    case Shape::Map:
        // Only the values are translated; the keys stay as they are, so lookups by key still work.
        form.Type->ForEach(value, [&](const void*, void* element) { Translate(*form.Element, element, words); });
        return;
    case Shape::Fields:
        for (const auto& member : form.Members) Translate(*member.Form, member.In(value), words);
        return;
    default: return;
    }
}

} // namespace

std::string Said(std::string_view text, std::string_view locale) {
    const Words& words = WordsOf(locale);
    const auto found = words.find(text);
    return found == words.end() ? std::string(text) : found->second;
}

Messages::AnyRecord InLanguage(Messages::RecordView record, std::string_view locale) {
    const Words& words = WordsOf(locale);
    // Without words there is nothing to replace, so the copy is spared. A locale whose file is
    // missing ends here as well.
    if (words.empty()) return {};
    return TranslatedRecord(record, words);
}

} // namespace Tarvish::Testing::Online
