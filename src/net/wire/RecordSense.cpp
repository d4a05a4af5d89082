/*
 * Walks a record that has already been read, led by its WireForm, and describes the first number
 * that is not finite or the first text or collection over its limit. Each check returns true to go
 * on; a failure writes its message to Found through Fail, and the false then passes up through the
 * callers, ending the walk. FindAbsurdity starts with an empty name and returns Found, which is
 * still empty if everything passed.
 */
#include "net/wire/RecordSense.h"

#include "core/maths/WorldPosition.h"
#include "core/values/Gauge.h"
#include "engine/base/Strings.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/WireForm.h"

#include <cmath>

namespace Tarvish::Network {
namespace {

using Shape = WireForm::Shape;

/// Walks a value as its form describes it, and stops at the first absurdity, which names the way to it.
class Checker {
public:
    std::string Found;

    bool Check(const WireForm& form, const void* value, std::string_view name) {
        switch (form.Kind) {
        case Shape::Float: return Finite(ValueAt<float>(value), name);
        case Shape::Double: return Finite(ValueAt<double>(value), name);
        case Shape::String: return Short(ValueAt<std::string>(value).size(), name);
        case Shape::Text: return Short(std::string_view(ValueAt<Messages::LocalizedText>(value)).size(), name);
        case Shape::Position: {
            const auto& position = ValueAt<WorldPosition>(value);
            return Finite(position.x, Concat(name, ".x")) && Finite(position.y, Concat(name, ".y"));
        }
        case Shape::Gauge: return CheckGauge(ValueAt<Gauge>(value), name);
        case Shape::Any: {
            const auto& held = ValueAt<Messages::AnyRecord>(value);
            // An empty holder passes. Otherwise the fields of the held record are named under the
            // field that holds it.
            return !held || CheckFields(WireForm::Of(held.View().Type()), held.View().Data(), name);
        }
        case Shape::Optional:
            return form.Type->Count(value) == 0 || Check(*form.Element, form.Type->At(value, 0), name);
        case Shape::List: {
            const size_t count = form.Type->Count(value);
            // Counted before the walk, so an overlong list is refused without visiting its
            // elements.
            if (!Few(count, name)) return false;
            for (size_t i = 0; i < count; ++i) {
                if (!Check(*form.Element, form.Type->At(value, i), name)) return false;
            }
            return true;
        }
        case Shape::Map: {
            if (!Few(form.Type->Count(value), name)) return false;
            bool sensible = true;
            form.Type->ForEach(value, [&](const void* key, void* element) {
                // The callback cannot stop ForEach, so once `sensible` is false it skips the
                // checks; a later failure would overwrite Found.
                sensible = sensible && Check(*form.Key, key, name) && Check(*form.Element, element, name);
            });
            return sensible;
        }
        case Shape::Fields: return CheckFields(form, value, name);
        default: return true;
        }
    }

    bool CheckFields(const WireForm& form, const void* value, std::string_view name) {
        for (const auto& member : form.Members) {
            // At the top the path is just "Position", one level down "Position.x". A joined name
            // is a temporary that lives until Check returns, which is enough because Fail copies
            // it into Found.
            if (!Check(*member.Form, member.In(value), name.empty() ? member.Name : Concat(name, ".", member.Name)))
                return false;
        }
        return true;
    }

private:
    bool Fail(std::string_view name, std::string_view what) {
        Found = Concat(name, " ", what);
        return false;
    }

    // Infinities fail too, under the same message as NaN.
    bool Finite(double number, std::string_view name) { return std::isfinite(number) || Fail(name, "is not a number"); }

    // The limit counts bytes, not characters, and is itself allowed: 1048576 pass, 1048577 fail.
    bool Short(size_t bytes, std::string_view name) {
        return bytes <= RecordSense::MaxTextBytes || Fail(name, Concat("holds ", bytes, " bytes"));
    }

    bool Few(size_t count, std::string_view name) {
        return count <= RecordSense::MaxCount || Fail(name, Concat("holds ", count, " elements"));
    }

    bool CheckBound(const Gauge::Bound& bound, std::string_view name) {
        // A bound is either a gauge in its own right, checked recursively, or a fixed number.
        return bound.Changing ? CheckGauge(*bound.Changing, name) : Finite(bound.Fixed, name);
    }

    bool CheckGauge(const Gauge& gauge, std::string_view name) {
        if (!CheckBound(gauge.MaxBound(), name) || !CheckBound(gauge.MinBound(), name)) return false;
        if (!Few(gauge.Determination().size(), name)) return false;
        for (const GaugeNode& node : gauge.Determination()) {
            if (!Finite(node.Time, name) || !Finite(node.Value, name)) return false;
        }
        return true;
    }
};

} // namespace

std::string RecordSense::FindAbsurdity(Messages::RecordView record) {
    Checker checker;
    checker.CheckFields(WireForm::Of(record.Type()), record.Data(), {});
    return checker.Found;
}

} // namespace Tarvish::Network
