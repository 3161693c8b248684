#include "design/fill_steam_fields.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/cp866.h"
#include "core/fibonacci_slot.h"
#include "core/number_text.h"
#include "plant/steam_fields.h"
#include "steam/saturation.h"

namespace {

std::string outOfRange(const PlantStage& stage, const PlantField& f, const StatePoint& p,
                       double value) {
    const bool t = p.quantity == StateQuantity::temperature;
    const char* unit = t ? " °C"_cp : " кгс/см2"_cp;
    std::string out(f.key);
    if (stage.find(f.key, 1)) out += " (корпус "_cp + std::to_string(f.element + 1) + ")";
    return out + ": " + (t ? "температура "_cp : "давление "_cp) + pointText(p) + " = " +
           numberText(value) + unit + " вне таблиц воды и пара: "_cp +
           numberText(t ? steam::kMinTemp : steam::kMinPressure) + " .. " +
           numberText(t ? steam::kMaxTemp : steam::kMaxPressure) + unit;
}

}  // namespace

std::optional<double> steamFieldValue(const SteamField& s, const PlantField& f,
                                      const ChainRecords& chain, double& at) {
    at = s.point.at(chain, f);
    const std::optional<double> value = s.of(at);
    if (!value) return std::nullopt;
    return *value * s.scale;
}

namespace {

// The texts the fills typed, by row and state point: the designs of a sweep
// fill the same properties at the same state points again, and a row's text
// at a state point is always the same (steam/ gives the same bits).
struct FilledText {
    const SteamField* row = nullptr;  // none kept when null
    std::uint64_t at = 0;
    std::uint8_t length = 0;
    char text[16];
};
constexpr int kFilledTextBits = 8;
thread_local std::array<FilledText, std::size_t{1} << kFilledTextBits> filledTexts;

FilledText& filledText(const SteamField* row, std::uint64_t at) {
    return filledTexts[fibonacciSlot(at ^ reinterpret_cast<std::uintptr_t>(row), kFilledTextBits)];
}

}  // namespace

bool fillSteamFields(PlantStage& stage, const ChainRecords& chain, std::string& message) {
    for (PlantField& f : stage.fields) {
        const SteamField* s = filledSteamField(f);
        if (!s) continue;
        double at = s->point.at(chain, f);
        const auto atBits = std::bit_cast<std::uint64_t>(at);
        FilledText& kept = filledText(s, atBits);
        if (kept.row == s && kept.at == atBits) {
            f.text.clear();
            f.text.append(kept.text, kept.length);
            continue;
        }
        const std::optional<double> value = steamFieldValue(*s, f, chain, at);
        if (!value) {
            message = outOfRange(stage, f, s->point, at);
            return false;
        }
        f.type(*value);
        if (f.text.size() <= sizeof kept.text) {
            kept.row = s;
            kept.at = atBits;
            kept.length = static_cast<std::uint8_t>(f.text.size());
            std::memcpy(kept.text, f.text.data(), f.text.size());
        }
    }
    return true;
}

void clearSteamFields(PlantStage& stage) {
    for (PlantField& f : stage.fields)
        if (filledSteamField(f)) f.text.clear();
}
