/*
 * Types numbers into fields, finds a field by linear search and copies a stage's texts in field
 * order.
 */
#include "batch/plant_fields.h"

#include <cstdio>

void PlantField::type(double value) {
    char buf[32];
    // 1234567 becomes "1.23457e+06"; the longest finite result, such as "-1.23457e-300", has 13
    // characters.
    std::snprintf(buf, sizeof buf, "%g", value);
    text = buf;
}

PlantField* PlantStage::find(std::string_view key, int element) {
    for (PlantField& f : fields)
        if (f.key == key && f.element == element) return &f;
    return nullptr;
}

const PlantField* PlantStage::find(std::string_view key, int element) const {
    for (const PlantField& f : fields)
        if (f.key == key && f.element == element) return &f;
    return nullptr;
}

FieldTexts PlantStage::texts() const {
    FieldTexts texts;
    texts.reserve(fields.size());
    for (const PlantField& f : fields) texts.push_back(f.text);
    return texts;
}
