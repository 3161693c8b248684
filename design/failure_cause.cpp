#include "design/failure_cause.h"

#include <cmath>
#include <cstring>
#include <map>

#include "core/cp866.h"
#include "core/number_text.h"

namespace {

// The index of element of a member of count values: per effect, and per
// effect and side for six.
std::string elementIndex(int element, int count) {
    constexpr int kEffects = 3;
    if (count <= 1) return {};
    if (count == kEffects) return "[" + std::to_string(element + 1) + "]";
    const int perEffect = count / kEffects;
    return "[" + std::to_string(element / perEffect + 1) + "][" +
           std::to_string(element % perEffect + 1) + "]";
}

// A field's key; every field of a layout has one.
std::string_view keyOf(const LayoutField& f) { return f.item.key ? f.item.key : ""; }

}  // namespace

std::string failureCause(std::string_view recordName, const DialogLayout& layout,
                         const void* record, const std::string& exceptions,
                         const std::string& ownStop) {
    std::map<std::string_view, int> counts;
    forEachField(layout, [&](const LayoutField& f) { ++counts[keyOf(f)]; });
    std::string cause;
    forEachField(layout, [&](const LayoutField& f) {
        if (!cause.empty() || f.item.kind == DialogItem::Kind::textField) return;
        double v;
        std::memcpy(&v, static_cast<const char*>(record) + f.offset, sizeof v);
        if (std::isfinite(v)) return;
        cause = std::string(recordName) + "." + std::string(keyOf(f)) +
                elementIndex(f.element, counts[keyOf(f)]) + " = " + shortestText(v);
    });
    if (!cause.empty()) return cause;
    std::string out = "все значения "_cp + std::string(recordName) + " конечны; "_cp;
    if (!exceptions.empty()) return out + "исключения плавающей точки: "_cp + exceptions;
    return out + "исключений плавающей точки нет"_cp + (ownStop.empty() ? "" : ": " + ownStop);
}
