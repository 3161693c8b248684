#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "tui/dialog.h"
#include "tui/driver/memory_terminal.h"
#include "tui/program.h"

// A bare program (desktop only) on a memory terminal; the script falls back
// to Esc, so every modal loop ends.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        program =
            std::make_unique<TProgram>(term, TProgInit{nullptr, nullptr, &TProgram::initDeskTop});
        TGroup::execViewObserver = [this](TView& v) {
            if (auto* w = dynamic_cast<TWindow*>(&v))
                openedTitles.push_back(cp866::toUtf8(w->title));
        };
    }
    void TearDown() override {
        TGroup::execViewObserver = nullptr;
        program.reset();
    }

    std::uint16_t run(TView* dialog) { return TProgram::deskTop->execView(dialog); }
    void key(std::uint16_t code, std::uint8_t mods = 0) { term.pushKey(code, 0, mods); }
    void type(std::string_view utf8) { term.pushText(cp866::fromUtf8(utf8)); }
    // The screen position of a point of a view, for a dialog that is about
    // to run on the desktop.
    static TPoint at(const TView* v, int x, int y) {
        const TView* root = v;
        while (root->owner) root = root->owner;
        const TPoint p = v->makeGlobal({x, y});
        return root == TProgram::application ? p : p + TProgram::deskTop->makeGlobal({0, 0});
    }

    MemoryTerminal term{{80, 25}};
    std::unique_ptr<TProgram> program;
    std::vector<std::string> openedTitles;
};

// A dialog that logs the broadcasts it receives.
struct BroadcastLog : TDialog {
    BroadcastLog() : TDialog({0, 0, 40, 10}, "B") {}
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && e.message.command == cmGiven) {
            received.push_back(e.message.infoPtr);
            clearEvent(e);
        }
        TDialog::handleEvent(e);
    }
    std::vector<void*> received;
};
