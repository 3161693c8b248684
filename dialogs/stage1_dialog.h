#pragma once

#include <cstdint>

#include "dialogs/stage_dialog.h"
#include "stages/stage1.h"

// Set once a press of "Задано" has passed the input checks; "Продолж" is
// refused until then.
extern std::int16_t stage1Calculated;

// The material balance: its results show in its own display-only fields, and
// "Продолж" continues the chain.
class TStage1Dialog final : public TStageDialog, public Stage1::Model {
public:
    TStage1Dialog();

    void handleEvent(TEvent& event) override;
};
