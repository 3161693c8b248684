#include "plant/plant.h"

#include "core/number_text.h"

void PlantField::type(double value) { assignNumberText(text, value); }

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
