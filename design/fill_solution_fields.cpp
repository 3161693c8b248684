#include "design/fill_solution_fields.h"

#include <cmath>
#include <limits>

#include "core/cp866.h"
#include "core/number_text.h"
#include "plant/solution_fields.h"

namespace {

// The state point of one value.
struct Point {
    double conc, temp;
    const SolutionField& field;
    int concStage;     // whose effectConc the effect's concentration is
    bool temperature;  // the value depends on the temperature
};

bool within(double x, double lo, double hi) {
    return std::isgreaterequal(x, lo) && std::islessequal(x, hi);
}

std::string fieldName(const PlantStage& stage, const PlantField& f) {
    std::string out(f.key);
    if (stage.find(f.key, 1)) out += " (корпус "_cp + std::to_string(f.element + 1) + ")";
    return out;
}

// "концентрации effectConc расчета 1 = 12.8571 % и температуре boilingTemp
// расчета 2 = 105.3 °C"
std::string stateText(const Point& p) {
    std::string out = "концентрации "_cp;
    out += p.field.feed ? "initialConc расчета 1"_cp
                        : "effectConc расчета "_cp + std::to_string(p.concStage);
    out += " = " + numberText(p.conc) + " %";
    if (p.temperature)
        out += " и температуре "_cp + pointText(*p.field.temperature) + " = " + numberText(p.temp) +
               " °C"_cp;
    return out;
}

}  // namespace

std::string solutionRangeText(const solution::Range& r, bool temperature) {
    std::string out = numberText(r.minConc) + " .. " + numberText(r.maxConc) + " %";
    if (temperature)
        out += ", " + numberText(r.minTemp) + " .. " + numberText(r.maxTemp) + " °C"_cp;
    return out;
}

bool fillSolutionFields(int n, PlantStage& stage, const solution::Solute& solute,
                        const EffectConcentrations& conc, const ChainRecords& chain,
                        std::string& message, std::vector<std::string>& warnings) {
    for (PlantField& f : stage.fields) {
        const SolutionField* s = filledSolutionField(n, f);
        if (!s) continue;
        const double c0 =
            s->feed ? chain.stage1.initialConc : conc.values[static_cast<std::size_t>(f.element)];
        const double t0 = s->temperature ? s->temperature->at(chain, f)
                                         : std::numeric_limits<double>::quiet_NaN();
        const solution::Value v = solution::evaluate(solute, s->property, c0, t0);
        const solution::Correlation* c = v.correlation;
        const Point p{c0, t0, *s, conc.stage, s->temperature && c && c->usesTemperature};
        if (v.validity == solution::Validity::refused) {
            message = fieldName(stage, f) + ": при "_cp + stateText(p) + " корреляция "_cp +
                      std::string(solute.key);
            if (!c)
                message += " не дает значения: "_cp + std::string(v.reason);
            else if (within(c0, c->limit.minConc, c->limit.maxConc) &&
                     (!p.temperature || within(t0, c->limit.minTemp, c->limit.maxTemp)))
                message += " не дает физического значения"_cp;
            else
                message += " не дает значения: она определена при "_cp +
                           solutionRangeText(c->limit, p.temperature);
            return false;
        }
        f.type(v.value);
        if (v.validity == solution::Validity::extrapolated)
            warnings.push_back("Предупреждение: Расчет "_cp + std::to_string(n) + ": " +
                               fieldName(stage, f) + ": " + s->what + ", при "_cp + stateText(p) +
                               " вне области, по которой подобрана корреляция ("_cp +
                               solutionRangeText(c->validated, p.temperature) + "): набрано "_cp +
                               f.text);
    }
    return true;
}

void clearSolutionFields(int n, PlantStage& stage) {
    for (PlantField& f : stage.fields)
        if (filledSolutionField(n, f)) f.text.clear();
}
