#include "core/numeric_field.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/cp866.h"
#include "core/powers_of_ten.h"

namespace {

// The conversion of a plain decimal text (a sign, digits with at most one
// point, an exponent) whose value is at most 15 significant digits times a
// power of ten from -22 to 22: the digits and the power are exact doubles,
// so their one rounded product or quotient is the correctly rounded value
// strtod gives, with the same flags (inexact at most). False for any other
// text, which strtod converts.
bool convertPlainDecimal(const char* text, double& value) {
    constexpr int kMostDigits = 15;
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::uint64_t digits = 0;
    int significant = 0, scale = 0, read = 0;
    bool point = false;
    for (;; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (*p < '0' || *p > '9') break;
        ++read;
        if (point) --scale;
        if (digits == 0 && *p == '0') continue;
        if (++significant > kMostDigits) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (read == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        const bool below = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        if (*p < '0' || *p > '9') return false;
        int exponent = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            if ((exponent = exponent * 10 + (*p - '0')) > kExactPowers * 2) return false;
        scale += below ? -exponent : exponent;
    }
    if (*p != '\0' || scale <= -kExactPowers || scale >= kExactPowers) return false;
    const auto d = static_cast<double>(digits);
    const double magnitude = scale >= 0 ? d * kPowersOfTen[static_cast<std::size_t>(scale)]
                                        : d / kPowersOfTen[static_cast<std::size_t>(-scale)];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool parseFieldText(const char* text, double& value) {
    if (convertPlainDecimal(text, value)) return true;
    char* end = nullptr;
    const double converted = std::strtod(text, &end);
    if (static_cast<std::size_t>(end - text) != std::strlen(text)) return false;
    if (end == text) return false;
    value = converted;
    return true;
}

namespace {

// Quiet comparisons: a NaN is refused without raising the invalid flag that
// the next calculation's check would count.
bool withinLimits(double value, double minValue, double maxValue) {
    return !(std::isgreater(value, maxValue) || std::isless(value, minValue) || std::isnan(value));
}

}  // namespace

Outcome checkFieldValue(double value, double minValue, double maxValue) {
    if (!withinLimits(value, minValue, maxValue)) {
        char text[96];
        std::snprintf(text, sizeof text, "Значение '%g' выходит за рамки допустимого"_cp, value);
        return Outcome::error(text);
    }
    return Outcome::ok();
}

namespace {

Outcome checkConverted(const FieldValue& v, double minValue, double maxValue) {
    if (!v.converts) return Outcome::error("Не задано или не верно введено значение"_cp);
    return checkFieldValue(v.value, minValue, maxValue);
}

// Whether a field passes its check: one that is not numeric always.
bool passes(const DialogItem& item, const FieldValue& v) {
    return item.kind != DialogItem::Kind::numericField ||
           (v.converts && withinLimits(v.value, item.minValue, item.maxValue));
}

// Whether the transfer writes the field's slot: a text field always, a
// numeric one when its text converts.
bool writesSlot(const DialogItem& item, const FieldValue& v) {
    return item.kind == DialogItem::Kind::textField ||
           (item.kind == DialogItem::Kind::numericField && v.converts);
}

// One field's transfer into its slot: a text field takes its text,
// zero-filled to the end of its buffer; a numeric field its number.
void transferField(const DialogItem& item, const std::string& text, const FieldValue& v,
                   char* slot) {
    if (!writesSlot(item, v)) return;
    if (item.kind == DialogItem::Kind::textField) {
        std::memset(slot, 0, item.dataSize());
        std::memcpy(slot, text.data(), std::min(text.size(), item.dataSize()));
    } else {
        std::memcpy(slot, &v.value, sizeof v.value);
    }
}

}  // namespace

Outcome checkFieldText(const char* text, double minValue, double maxValue) {
    FieldValue v;
    v.converts = parseFieldText(text, v.value);
    return checkConverted(v, minValue, maxValue);
}

FieldValues convertFieldTexts(const DialogLayout& layout, const FieldTexts& texts) {
    FieldValues values(texts.size());
    std::size_t i = 0;
    forEachField(layout, [&](const LayoutField& f) {
        FieldValue& v = values[i];
        if (f.item.kind == DialogItem::Kind::numericField)
            v.converts = parseFieldText(texts[i].c_str(), v.value);
        ++i;
    });
    return values;
}

namespace {

// The flags of the floating-point check, inexact left out.
constexpr int kCountedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

// One conversion and the counted flags it raised; the flags raised before
// stay, and those of the conversion are added, as without counting.
FieldValue convertCounting(const char* text, int& flags) {
    std::fexcept_t before;
    std::fegetexceptflag(&before, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    FieldValue v;
    v.converts = parseFieldText(text, v.value);
    flags = std::fetestexcept(kCountedFlags);
    std::fesetexceptflag(&before, FE_ALL_EXCEPT);
    if (flags != 0) std::feraiseexcept(flags);
    return v;
}

}  // namespace

namespace {

// The kept texts' transfer as an image of the record with the runs of
// slots it writes, and whether every field passes its check.
void keepTransfer(KeptConversions& kept) {
    std::size_t size = 0;
    for (const KeptConversions::Field& f : kept.fields)
        size = std::max(size, f.offset + f.item->dataSize());
    kept.image.assign(size, 0);
    kept.allPass = true;
    for (std::size_t i = 0; i < kept.fields.size(); ++i) {
        const DialogItem& item = *kept.fields[i].item;
        kept.allPass = kept.allPass && passes(item, kept.values[i]);
        kept.allFlags |= kept.flags[i];
        if (!writesSlot(item, kept.values[i])) continue;
        const std::size_t offset = kept.fields[i].offset;
        transferField(item, kept.texts[i], kept.values[i], kept.image.data() + offset);
        if (!kept.runs.empty() && kept.runs.back().offset + kept.runs.back().size == offset)
            kept.runs.back().size += item.dataSize();
        else
            kept.runs.push_back({offset, item.dataSize()});
    }
}

}  // namespace

KeptConversions keepConversions(const DialogLayout& layout, const FieldTexts& texts) {
    KeptConversions kept;
    kept.texts = texts;
    kept.values.resize(texts.size());
    kept.flags.resize(texts.size());
    std::size_t i = 0;
    forEachField(layout, [&](const LayoutField& f) {
        kept.fields.push_back({&f.item, f.offset});
        if (f.item.kind == DialogItem::Kind::numericField)
            kept.values[i] = convertCounting(texts[i].c_str(), kept.flags[i]);
        ++i;
    });
    keepTransfer(kept);
    return kept;
}

bool transferChangedTexts(const KeptConversions& kept, std::span<const ChangedText> changed,
                          void* record, Outcome& check) {
    if (!kept.allPass) return false;
    // The changed texts converted first: one that does not convert leaves
    // the record as it is.
    if (changed.size() > kMostChangedTexts) return false;
    std::array<FieldValue, kMostChangedTexts> values{};
    bool changedFlags = false;
    for (std::size_t c = 0; c < changed.size(); ++c) {
        const std::size_t i = changed[c].index;
        changedFlags = changedFlags || kept.flags[i] != 0;
        if (kept.fields[i].item->kind != DialogItem::Kind::numericField) continue;
        values[c].converts = parseFieldText(changed[c].text->c_str(), values[c].value);
        if (!values[c].converts) return false;
    }
    // The flags of the kept fields alone, when a changed one had some.
    int keptFlags = kept.allFlags;
    if (changedFlags) {
        keptFlags = 0;
        std::size_t c = 0;
        for (std::size_t i = 0; i < kept.fields.size(); ++i) {
            if (c < changed.size() && changed[c].index == i)
                ++c;
            else
                keptFlags |= kept.flags[i];
        }
    }
    if (keptFlags != 0) std::feraiseexcept(keptFlags);
    char* bytes = static_cast<char*>(record);
    for (const KeptConversions::Slot& run : kept.runs)
        std::memcpy(bytes + run.offset, kept.image.data() + run.offset, run.size);
    check = Outcome::ok();
    for (std::size_t c = 0; c < changed.size(); ++c) {
        const KeptConversions::Field& f = kept.fields[changed[c].index];
        transferField(*f.item, *changed[c].text, values[c], bytes + f.offset);
        // The kept fields pass: the last changed one refused is the refusal,
        // as in table order.
        if (!passes(*f.item, values[c]))
            check = checkConverted(values[c], f.item->minValue, f.item->maxValue);
    }
    return true;
}

FieldValues convertFieldTexts(const DialogLayout& layout, const FieldTexts& texts,
                              const KeptConversions& kept) {
    FieldValues values(texts.size());
    int flags = 0;
    std::size_t i = 0;
    forEachField(layout, [&](const LayoutField& f) {
        FieldValue& v = values[i];
        if (f.item.kind == DialogItem::Kind::numericField) {
            if (i < kept.texts.size() && texts[i] == kept.texts[i]) {
                v = kept.values[i];
                flags |= kept.flags[i];
            } else {
                v.converts = parseFieldText(texts[i].c_str(), v.value);
            }
        }
        ++i;
    });
    if (flags != 0) std::feraiseexcept(flags);
    return values;
}

void transferFieldTexts(const DialogLayout& layout, const FieldTexts& texts,
                        const FieldValues& values, void* record) {
    std::size_t i = 0;
    forEachField(layout, [&](const LayoutField& f) {
        transferField(f.item, texts[i], values[i], static_cast<char*>(record) + f.offset);
        ++i;
    });
}

Outcome checkFieldTexts(const DialogLayout& layout, const FieldValues& values) {
    Outcome refusal = Outcome::ok();
    std::size_t i = 0;
    // Walked in table order, the last refusal is the one the dialog shows.
    forEachField(layout, [&](const LayoutField& f) {
        const FieldValue& v = values[i++];
        if (passes(f.item, v)) return;
        if (Outcome o = checkConverted(v, f.item.minValue, f.item.maxValue); !o.isOk())
            refusal = std::move(o);
    });
    return refusal;
}
