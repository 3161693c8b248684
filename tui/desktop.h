#pragma once

#include "tui/group.h"

// The area between menu bar and status line, patterned, holding the windows.
class TDeskTop : public TGroup {
public:
    explicit TDeskTop(const TRect& bounds);

    void draw() override;
};
