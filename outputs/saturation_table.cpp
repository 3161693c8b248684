#include "outputs/saturation_table.h"

// Failures end the program instead of throwing; the calls below cannot
// fail (no parsing, ASCII names and finite numbers).
#define JSON_NOEXCEPTION
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/number_text.h"
#include "outputs/csv.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

namespace {

struct Column {
    const char* name;     // of csv and json
    const char* heading;  // of the aligned table
    double (*value)(const SaturationRow& row);
};

constexpr Column kColumns[] = {
    {"t_C", "t, °C", [](const SaturationRow& r) { return r.t; }},
    {"p_kgf_cm2", "p, кгс/см2", [](const SaturationRow& r) { return r.p; }},
    {"liquidDensity_kg_m3", "ρ', кг/м3", [](const SaturationRow& r) { return r.liquidDensity; }},
    {"vaporDensity_kg_m3", "ρ'', кг/м3", [](const SaturationRow& r) { return r.vaporDensity; }},
    {"liquidEnthalpy_kJ_kg", "h', кДж/кг", [](const SaturationRow& r) { return r.liquidEnthalpy; }},
    {"vaporEnthalpy_kJ_kg", "h'', кДж/кг", [](const SaturationRow& r) { return r.vaporEnthalpy; }},
    {"vaporizationHeat_kJ_kg", "r, кДж/кг", [](const SaturationRow& r) { return r.heat; }},
    {"vaporizationHeat_J_kg", "r, Дж/кг", [](const SaturationRow& r) { return r.heat * 1000; }},
};

// Fixed notation with six significant digits or more (all of the integer
// part), so that the trailing zeros of a figure show too.
std::string sixDigits(double v) {
    const int e = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", e < 5 ? 5 - e : 0, v);
    return text;
}

// Right-aligns cells of UTF-8 text in columns of this width.
constexpr std::size_t kColumn = 13;
void cell(std::string& line, const std::string& text) {
    std::size_t shown = 0;
    for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (shown < kColumn) line.append(kColumn - shown, ' ');
    line += text;
}

std::string aligned(std::span<const SaturationRow> rows) {
    std::string out;
    for (const Column& c : kColumns) cell(out, c.heading);
    out += '\n';
    for (const SaturationRow& row : rows) {
        for (const Column& c : kColumns) cell(out, sixDigits(c.value(row)));
        out += '\n';
    }
    return out;
}

std::string csv(std::span<const SaturationRow> rows) {
    std::string out;
    std::vector<std::string> record;
    for (const Column& c : kColumns) record.emplace_back(c.name);
    appendCsvRecord(out, record);
    for (const SaturationRow& row : rows) {
        record.clear();
        for (const Column& c : kColumns) record.push_back(shortestText(c.value(row)));
        appendCsvRecord(out, record);
    }
    return out;
}

std::string json(std::span<const SaturationRow> rows) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const SaturationRow& row : rows) {
        Json object = Json::object();
        for (const Column& c : kColumns) object[c.name] = c.value(row);
        list.push_back(std::move(object));
    }
    const Json doc = {{"schema", "evaporator-steam/1"},
                      {"program", "evaporator"},
                      {"version", EVAP_VERSION},
                      {"rows", std::move(list)}};
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string saturationTable(std::span<const SaturationRow> rows, SaturationFormat format) {
    switch (format) {
        case SaturationFormat::csv:
            return csv(rows);
        case SaturationFormat::json:
            return json(rows);
        case SaturationFormat::aligned:
            break;
    }
    return aligned(rows);
}
