#include "design/fill_solution_fields.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"

namespace {

bool within(double x, double lo, double hi) {
    return std::isgreaterequal(x, lo) && std::islessequal(x, hi);
}

void appendFieldName(std::string& out, const SolutionPoint& p) {
    out += p.field->key;
    if (p.perEffect) {
        out += " (корпус "_cp;
        out += static_cast<char>('1' + p.element);
        out += ')';
    }
}

bool usesTemperature(const SolutionPoint& p) {
    return p.field->temperature && p.correlation && p.correlation->usesTemperature;
}

// "концентрации effectConc расчета 1 = 12.8571 % и температуре boilingTemp
// расчета 2 = 105.3 °C"
void appendState(std::string& out, const SolutionPoint& p) {
    out += "концентрации "_cp;
    if (p.field->feed) {
        out += "initialConc расчета 1"_cp;
    } else {
        out += "effectConc расчета "_cp;
        out += std::to_string(p.concStage);
    }
    out += " = ";
    out += numberText(p.conc);
    out += " %";
    if (!usesTemperature(p)) return;
    out += " и температуре "_cp;
    out += pointText(*p.field->temperature);
    out += " = ";
    out += numberText(p.temp);
    out += " °C"_cp;
}

// The range text of a warning: the same few ranges are told in every
// design, so each thread keeps the texts it made.
const std::string& keptRangeText(const solution::Range& r, bool temperature) {
    struct Kept {
        solution::Range range;
        bool temperature;
        std::string text;
    };
    thread_local std::vector<Kept> kept;
    for (const Kept& k : kept)
        if (k.temperature == temperature && k.range.minConc == r.minConc &&
            k.range.maxConc == r.maxConc && k.range.minTemp == r.minTemp &&
            k.range.maxTemp == r.maxTemp)
            return k.text;
    kept.push_back({r, temperature, solutionRangeText(r, temperature)});
    return kept.back().text;
}

}  // namespace

std::string solutionRangeText(const solution::Range& r, bool temperature) {
    std::string out = numberText(r.minConc) + " .. " + numberText(r.maxConc) + " %";
    if (temperature)
        out += ", " + numberText(r.minTemp) + " .. " + numberText(r.maxTemp) + " °C"_cp;
    return out;
}

std::string solutionWarningText(const SolutionPoint& p) {
    std::string out;
    out.reserve(400);
    out += "Предупреждение: Расчет "_cp;
    out += std::to_string(p.field->stage);
    out += ": ";
    appendFieldName(out, p);
    out += ": ";
    out += p.field->what;
    out += ", при "_cp;
    appendState(out, p);
    out += " вне области, по которой подобрана корреляция ("_cp;
    out += keptRangeText(p.correlation->validated, usesTemperature(p));
    out += "): набрано "_cp;
    out += numberText(p.value);
    return out;
}

bool fillSolutionFields(PlantStage& stage, const solution::Solute& solute,
                        const EffectConcentrations& conc, const ChainRecords& chain,
                        std::string& message, std::vector<SolutionPoint>& warnings) {
    for (PlantField& f : stage.fields) {
        const SolutionField* s = filledSolutionField(f);
        if (!s) continue;
        SolutionPoint p{s, f.element, false, 0, 0, 0, conc.stage, nullptr};
        p.conc =
            s->feed ? chain.stage1.initialConc : conc.values[static_cast<std::size_t>(f.element)];
        p.temp = s->temperature ? s->temperature->at(chain, f)
                                : std::numeric_limits<double>::quiet_NaN();
        const solution::Value v = solution::evaluate(solute, s->property, p.conc, p.temp);
        p.correlation = v.correlation;
        p.value = v.value;
        if (v.validity == solution::Validity::inRange) {
            f.type(v.value);
            continue;
        }
        // The fields of a per-effect key follow each other.
        const PlantField* next = &f + 1;
        p.perEffect = f.element > 0 ||
                      (next != stage.fields.data() + stage.fields.size() && next->key == f.key);
        if (v.validity == solution::Validity::extrapolated) {
            f.type(v.value);
            warnings.push_back(p);
            continue;
        }
        const solution::Correlation* c = p.correlation;
        message.clear();
        appendFieldName(message, p);
        message += ": при "_cp;
        appendState(message, p);
        message += " корреляция "_cp;
        message += solute.key;
        if (!c)
            message += " не дает значения: "_cp + std::string(v.reason);
        else if (within(p.conc, c->limit.minConc, c->limit.maxConc) &&
                 (!usesTemperature(p) || within(p.temp, c->limit.minTemp, c->limit.maxTemp)))
            message += " не дает физического значения"_cp;
        else
            message += " не дает значения: она определена при "_cp +
                       solutionRangeText(c->limit, usesTemperature(p));
        return false;
    }
    return true;
}

void clearSolutionFields(PlantStage& stage) {
    for (PlantField& f : stage.fields)
        if (filledSolutionField(f)) f.text.clear();
}
