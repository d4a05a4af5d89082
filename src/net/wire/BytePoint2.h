// A chunk or an estate cell in a record: a Point2 whose coordinates travel as one byte each instead of two.
#pragma once

#include "core/maths/Point2.h"

namespace Tarvish::Messages {

struct BytePoint2 : Point2 {
    using Point2::Point2;
    constexpr BytePoint2(Point2 point) : Point2(point) {}
};

} // namespace Tarvish::Messages

template <>
struct std::hash<Tarvish::Messages::BytePoint2> : std::hash<Tarvish::Point2> {};
