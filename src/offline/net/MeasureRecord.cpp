/*
 * Walks a record along its wire form and adds up a rough size, in which one unsound part makes the
 * whole unsound. Measure calls itself for members, elements and held records, and leaves numbers,
 * texts and gauges to the helpers above it.
 */
#include "offline/net/MeasureRecord.h"

#include "core/maths/WorldPosition.h"
#include "core/text/Utf8.h"
#include "core/values/Gauge.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Unpacker.h"
#include "net/wire/WireForm.h"

#include <cmath>

namespace Tarvish::Offline {
namespace {

using Network::ValueAt;
using Network::WireForm;
using Shape = WireForm::Shape;

// Leaves room for the records that will carry this one.
constexpr int MaxDepth = Network::Unpacker::MaxDepth / 2;
constexpr size_t NumberSize = 5;

size_t MeasureNumber(double number) {
    return std::isfinite(number) ? NumberSize : Unsound;
}

size_t MeasureText(std::string_view text) {
    return Utf8::IsValid(text) ? 1 + text.size() : Unsound;
}

// A bound may itself be a gauge that changes, hence the recursion. Two fixed bounds and one node
// make 5 + 5 + 5 + 5 = 20.
size_t MeasureGauge(const Gauge& gauge) {
    size_t size = 0;
    for (const auto* bound : {&gauge.MaxBound(), &gauge.MinBound()})
        size += bound->Changing ? MeasureGauge(*bound->Changing) : MeasureNumber(bound->Fixed);
    for (const auto& node : gauge.Determination()) size += MeasureNumber(node.Time) + MeasureNumber(node.Value);
    return size;
}

size_t Measure(const WireForm& form, const void* value, int depth) {
    size_t size = 1;
    const auto add = [&](const WireForm& part, const void* at, int deeper = 0) {
        // Capped at each step, so the sum cannot overflow however many unsound parts there are,
        // and never falls back below Unsound.
        size = std::min(size + Measure(part, at, depth + deeper), Unsound);
    };

    switch (form.Kind) {
    case Shape::Float: return MeasureNumber(ValueAt<float>(value));
    case Shape::Double: return MeasureNumber(ValueAt<double>(value));
    case Shape::String: return MeasureText(ValueAt<std::string>(value));
    case Shape::Text: return MeasureText(ValueAt<Messages::LocalizedText>(value));
    case Shape::Binary: return 1 + ValueAt<Bytes>(value).size();
    // One test serves both coordinates, since a sum with an infinity or a NaN in it is never
    // finite.
    case Shape::Position: return MeasureNumber(ValueAt<WorldPosition>(value).x + ValueAt<WorldPosition>(value).y);
    case Shape::Gauge: return MeasureGauge(ValueAt<Gauge>(value));
    case Shape::Any:
        if (const auto& held = ValueAt<Messages::AnyRecord>(value))
            add(WireForm::Of(held.View().Type()), held.View().Data());
        return size;
    case Shape::Optional:
    case Shape::List:
        for (size_t i = 0, count = form.Type->Count(value); i < count; ++i) add(*form.Element, form.Type->At(value, i));
        return size;
    case Shape::Map:
        form.Type->ForEach(value, [&](const void* key, void* element) {
            add(*form.Key, key);
            add(*form.Element, element);
        });
        return size;
    case Shape::Fields:
        // Only records deepen the count, not the lists or maps between them. Checking before the
        // members are visited is what ends the recursion.
        if (depth == MaxDepth) return Unsound;
        // A record of one float and the text "abc" comes to 1 + 5 + 4 = 10.
        for (const auto& member : form.Members) add(*member.Form, member.In(value), 1);
        return size;
    default: return size;
    }
}

} // namespace

size_t MeasureRecord(Messages::RecordView record) {
    return Measure(WireForm::Of(record.Type()), record.Data(), 0);
}

} // namespace Tarvish::Offline
