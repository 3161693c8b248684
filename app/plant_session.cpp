#include "app/plant_session.h"

#include <cstring>
#include <utility>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "design/fill_solution_fields.h"
#include "design/fill_steam_fields.h"
#include "dialogs/field_texts.h"
#include "dialogs/stage_dialogs.h"
#include "plant/edit_plant.h"
#include "report/printer_file.h"

PlantSession::PlantSession(OpenedPlant opened) : file(std::move(opened)) {
    for (int n = 1; n <= kStageCount; ++n) {
        auto& stage = file.plant.stages[static_cast<std::size_t>(n - 1)];
        if (!stage) stage = emptyStage(n);
        filled[static_cast<std::size_t>(n - 1)].resize(stage->fields.size());
    }
}

void PlantSession::typeInto(int index, TStageDialog& dialog) const {
    const std::vector<PlantField>& fields =
        file.plant.stages[static_cast<std::size_t>(index)]->fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].given() && !fields[i].automatic) setFieldText(dialog, i, fields[i].text);
}

void PlantSession::fill(int index, const StageDialogs& dialogs) {
    TStageDialog& dialog = *dialogs[static_cast<std::size_t>(index)];
    const int n = index + 1;
    const std::vector<PlantField>& fields =
        file.plant.stages[static_cast<std::size_t>(index)]->fields;
    std::vector<std::string>& shown = filled[static_cast<std::size_t>(index)];
    const FieldTexts texts = fieldTexts(dialog);
    const ChainRecords chain = ownRecords(dialogs);
    const PlantStage solutionTyped = solutionValues(n, dialogs, chain);
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        if (texts[i] != shown[i]) continue;
        PlantField typed = fields[i];
        if (const SteamField* s = filledSteamField(fields[i])) {
            double at = 0;
            if (s->takesPressure() || holdsResults(dialogs, s->point.stage))
                if (const auto value = steamFieldValue(*s, typed, chain, at)) typed.type(*value);
        } else if (filledSolutionField(fields[i])) {
            typed.text = solutionTyped.fields[i].text;
        } else {
            continue;
        }
        setFieldText(dialog, i, typed.text);
        shown[i] = typed.text;
    }
}

PlantStage PlantSession::solutionValues(int n, const StageDialogs& dialogs,
                                        const ChainRecords& chain) const {
    PlantStage stage = *file.plant.stages[static_cast<std::size_t>(n - 1)];
    clearSolutionFields(stage);
    const solution::Solute* solute = file.plant.solute;
    // The effects' concentrations are stage 1's; the temperatures those of
    // the stage the field names. Until those have run, nothing is typed.
    bool reached = solute && holdsResults(dialogs, 1);
    for (const PlantField& f : stage.fields)
        if (const SolutionField* s = filledSolutionField(f); s && s->temperature)
            reached = reached && holdsResults(dialogs, s->temperature->stage);
    if (!reached) return stage;
    const EffectConcentrations conc{
        {chain.stage1.effectConc[0], chain.stage1.effectConc[1], chain.stage1.effectConc[2]}, 1};
    std::string message;
    std::vector<SolutionPoint> warnings;
    if (!fillSolutionFields(stage, *solute, conc, chain, message, warnings))
        clearSolutionFields(stage);
    return stage;
}

std::string PlantSession::editedText(const StageDialogs& dialogs) const {
    PlantFile now = file.plant;
    for (int n = 1; n <= kStageCount; ++n) {
        const TStageDialog* dialog = dialogs[static_cast<std::size_t>(n - 1)];
        if (!dialog) continue;
        std::vector<PlantField>& fields = now.stages[static_cast<std::size_t>(n - 1)]->fields;
        const std::vector<std::string>& shown = filled[static_cast<std::size_t>(n - 1)];
        const FieldTexts texts = fieldTexts(*dialog);
        for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
            PlantField& f = fields[i];
            if (f.kind == DialogItem::Kind::resultField ||
                ((filledSteamField(f) || filledSolutionField(f)) && texts[i] == shown[i]))
                continue;
            f.text = texts[i];
            f.automatic = false;
            f.pressure = 0;
        }
    }
    return editPlantText(file.text, file.plant, now);
}

bool PlantSession::save(const StageDialogs& dialogs, std::string& error) const {
    const std::string text = editedText(dialogs);
    if (text == file.text) return true;
    // What someone else wrote into the file meanwhile is not overwritten.
    std::string reason, now;
    if (!readPlantBytes(file.path, now, reason) || now != file.text)
        reason = cp866::toUtf8("файл изменен или удален после открытия"_cp);
    else if (const int why = writePrinterFile(file.path, text); why != 0)
        reason = std::strerror(why);
    else
        return true;
    const std::string unsaved = file.path + ".unsaved";
    error =
        cp866::toUtf8("Исходные данные не записаны в "_cp) + echoedText(file.path) + ": " + reason;
    if (const int why = writePrinterFile(unsaved, text); why != 0)
        error +=
            cp866::toUtf8("; не записан и "_cp) + echoedText(unsaved) + ": " + std::strerror(why);
    else
        error += cp866::toUtf8("; набранное записано в "_cp) + echoedText(unsaved);
    return false;
}
