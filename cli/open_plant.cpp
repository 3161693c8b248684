#include "cli/open_plant.h"

#include <unistd.h>

#include "cli/messages.h"
#include "core/echoed_text.h"
#include "design/automatic_fields.h"

bool openPlant(const Options& options, OpenedPlant& opened, std::string& error) {
    opened.path = options.inputFile;
    if (!readPlantBytes(opened.path, opened.text, error)) {
        error = programMessage(echoedText(plantFileName(opened.path)) + ": " + error);
        return false;
    }
    if (!parsePlantText(opened.text, plantFileName(opened.path), opened.plant, error) ||
        !checkAutomaticFields(opened.plant, false, error))
        return false;
    opened.readOnly = options.readOnly || access(opened.path.c_str(), W_OK) != 0;
    return true;
}
