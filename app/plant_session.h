#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/open_plant.h"
#include "dialogs/stage_dialog.h"

// The plant file the interactive program opened. Its texts go into each
// stage's dialog as the dialog is created, as if typed; its automatic
// fields are filled as their dialog opens; and what the fields hold at the
// end is written back into the file in place.
class PlantSession {
public:
    explicit PlantSession(OpenedPlant opened);

    bool readOnly() const { return file.readOnly; }

    // Types the file's texts into the new dialog of the stage with this
    // index (0 for stage 1).
    void typeInto(int index, TStageDialog& dialog) const;
    // Shows in the dialog's automatic fields, those not edited since they
    // were last filled, the values filled from the records of the stages
    // before it (as --batch types them), or nothing where the stage they
    // come from has not computed.
    void fill(int index, const StageDialogs& dialogs);
    // The file's text with the texts the fields hold, each in place of the
    // old value; an automatic field showing what was filled stays automatic.
    std::string editedText(const StageDialogs& dialogs) const;
    // Writes the edited text back where it differs from the file, through a
    // temporary file and a rename. Where the file cannot be written, or has
    // changed since it was read, writes it to FILE.unsaved instead and
    // returns false with error saying so (UTF-8).
    bool save(const StageDialogs& dialogs, std::string& error) const;

private:
    // Stage n's fields with its automatic solution values typed as --batch
    // types them, where the stages they are taken from have run; empty
    // otherwise.
    PlantStage solutionValues(int n, const StageDialogs& dialogs, const ChainRecords& chain) const;

    OpenedPlant file;  // every stage there, those the file lacks with no field given
    // The text last filled into each field of each stage; empty for the others.
    std::array<std::vector<std::string>, kStageCount> filled;
};
