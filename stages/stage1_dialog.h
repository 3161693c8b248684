#pragma once

#include <cstdint>

#include "stages/stage1.h"
#include "ui/stage_dialog.h"

// Set once a press of "Задано" has passed the input checks; "Продолж" is
// refused until then.
extern std::int16_t stage1Calculated;

// The material balance: its results show in its own display-only fields.
class TStage1Dialog : public TStageDialog {
public:
    TStage1Dialog(const TRect& bounds, std::string_view title);

    void handleEvent(TEvent& event) override;

    Stage1Data data;

private:
    bool checkInputs();
};

TStage1Dialog* buildStage1Dialog();
