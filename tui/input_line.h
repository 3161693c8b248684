#pragma once

#include <string>

#include "tui/view.h"

// A one-line text editor over a buffer of maxLen bytes (at most maxLen - 1
// characters). Its data is the whole buffer.
class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int maxLen);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;

    void selectAll(bool enable);
    // Replaces the text; cursor and selection stay where they were, as far
    // as the new text reaches.
    void setText(std::string_view text);

    std::string data;  // code page 866, never longer than maxLen - 1
    const int maxLen;
    int curPos = 0;
    int firstPos = 0;
    int selStart = 0;
    int selEnd = 0;

private:
    int textWidth() const { return std::max(size.x - 2, 1); }
    int length() const { return static_cast<int>(data.size()); }
    void adjustFirstPos();
    void deleteSelection();
    void insertChar(char c);
    void moveCursor(int to, bool extend);
    void trackMouse(TEvent& event);
    int mousePos(const TEvent& event) const;

    int anchor = 0;
};
