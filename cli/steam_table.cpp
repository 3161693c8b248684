#include "cli/steam_table.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"
#include "steam/saturation.h"
#include "sweep/range.h"

namespace {

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

std::string shortest(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", v);
    return text;
}

struct Row {
    double t, p, liquidDensity, vaporDensity, liquidEnthalpy, vaporEnthalpy, heat;
};

std::optional<Row> rowAt(double t) {
    const auto p = steam::saturationPressure(t);
    const auto rho1 = steam::liquidDensity(t), rho2 = steam::vaporDensity(t);
    const auto h1 = steam::liquidEnthalpy(t), h2 = steam::vaporEnthalpy(t);
    const auto r = steam::vaporizationHeat(t);
    if (!p || !rho1 || !rho2 || !h1 || !h2 || !r) return {};
    return Row{t, *p, *rho1, *rho2, *h1, *h2, *r};
}

// Right-aligns cells of UTF-8 text in columns of this width.
constexpr std::size_t kColumn = 13;
void cell(std::string& line, const std::string& text) {
    std::size_t shown = 0;
    for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (shown < kColumn) line.append(kColumn - shown, ' ');
    line += text;
}

}  // namespace

bool steamTable(std::string_view argument, std::string& table, std::string& error) {
    const auto fail = [&](const char* cp866Reason) {
        error = "--steam " + std::string(argument) + ": " + utf8(cp866Reason);
        return false;
    };
    const bool byPressure = argument.starts_with("p=");
    if (!byPressure && !argument.starts_with("t=")) return fail("ожидается t=... или p=..."_cp);
    const std::string_view text = argument.substr(2);
    std::vector<double> points;
    if (text.find(':') == std::string_view::npos) {
        double value = 0;
        if (!readFiniteNumber(text, value)) return fail("не число"_cp);
        points.push_back(value);
    } else {
        std::string_view badPart;
        switch (readRange(text, kMaxSteamRows, points, badPart)) {
            case RangeStatus::ok:
                break;
            case RangeStatus::notFromToStep:
                return fail("ожидается одно значение или ОТ:ДО:ШАГ"_cp);
            case RangeStatus::notANumber:
                return fail("не число"_cp);
            case RangeStatus::zeroStep:
            case RangeStatus::stepAwayFromTo:
                return fail("шаг должен быть не равен нулю и вести от ОТ к ДО"_cp);
            case RangeStatus::tooManyValues:
                return fail("больше 10000 строк"_cp);
        }
    }

    std::string out;
    for (const char* heading : {"t, °C", "p, кгс/см2", "ρ', кг/м3", "ρ'', кг/м3", "h', кДж/кг",
                                "h'', кДж/кг", "r, кДж/кг", "r, Дж/кг"})
        cell(out, heading);
    out += '\n';
    for (const double x : points) {
        std::optional<double> t = byPressure ? steam::saturationTemperature(x) : x;
        const std::optional<Row> row = t ? rowAt(*t) : std::nullopt;
        if (!row) {
            char range[96];
            if (byPressure)
                std::snprintf(range, sizeof range, "%s %g .. %g %s",
                              utf8("давление вне"_cp).c_str(), steam::kMinPressure,
                              steam::kMaxPressure, utf8("кгс/см2"_cp).c_str());
            else
                std::snprintf(range, sizeof range, "%s %g .. %g °C",
                              utf8("температура вне"_cp).c_str(), steam::kMinTemp, steam::kMaxTemp);
            error = "--steam " + std::string(argument) + ": " + shortest(x) + ": " + range;
            return false;
        }
        for (const double v :
             {row->t, row->p, row->liquidDensity, row->vaporDensity, row->liquidEnthalpy,
              row->vaporEnthalpy, row->heat, row->heat * 1000})
            cell(out, sixDigitsText(v));
        out += '\n';
    }
    table = std::move(out);
    return true;
}
