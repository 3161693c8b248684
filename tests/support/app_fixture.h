#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/evaporator_app.h"
#include "core/cp866.h"
#include "core/fp_env.h"
#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"
#include "tui/static_text.h"
#include "tui/window.h"

// What a modal view showed when it opened: its title and its static texts,
// as UTF-8.
struct OpenedView {
    std::string title;
    std::string text;
};

inline OpenedView describe(TView& v) {
    OpenedView o;
    if (auto* w = dynamic_cast<TWindow*>(&v)) {
        o.title = cp866::toUtf8(w->title);
        for (TView* p : w->subViews())
            if (auto* s = dynamic_cast<TStaticText*>(p)) o.text += cp866::toUtf8(s->text);
    }
    return o;
}

// A whole application on a memory terminal. Every modal view that opens is
// recorded; the script falls back to Esc, so every modal loop ends.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clearFpFlags();
        stageContinue = 0;
        app = std::make_unique<TEvaporatorApp>(term);
        TGroup::execViewObserver = [this](TView& v) { opened.push_back(describe(v)); };
    }
    void TearDown() override {
        TGroup::execViewObserver = nullptr;
        app.reset();
    }

    // The texts of the message boxes shown so far (titled by their kind).
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const OpenedView& o : opened)
            if (o.title == "Error" || o.title == "Warning" || o.title == "Information")
                out.push_back(o.text);
        return out;
    }

    // The titles of the modal views opened so far.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const OpenedView& o : opened) out.push_back(o.title);
        return out;
    }

    // Types the values into the fields of a fresh input dialog, whose focus
    // is on its second field (stage 7: on "Задано"), and presses "Задано".
    void fillAndGive(const std::vector<const char*>& values) {
        key(kbShiftTab);
        for (const char* v : values) {
            type(v);
            key(kbTab);
        }
        key(kbEnter);
    }

    // Types UTF-8 text as key presses.
    void type(std::string_view utf8) { term.pushText(cp866::fromUtf8(utf8)); }
    void key(std::uint16_t code, std::uint8_t mods = 0) { term.pushKey(code, 0, mods); }

    MemoryTerminal term{{80, 25}};
    std::unique_ptr<TEvaporatorApp> app;
    std::vector<OpenedView> opened;
};
