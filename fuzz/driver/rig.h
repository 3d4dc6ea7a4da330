#pragma once

#include <veladraw/headless.h>
#include <veladraw/panel.h>
#include <veladraw/velascr/data_ctrl.h>
#include <veladraw/velascr/data_track.h>

#include <iostream>
#include <memory>
#include <string>

#include "fuzz/driver/dice.h"

namespace vela::driver {

// Writes each call before it is made, so that the last line is the one that failed.
struct Trace {
    bool on = false;
    int depth = 0;  // of calls made from within notices and dialogs

    void Line(const auto&... words) const {
        if (!on)
            return;
        std::cout << std::string(2 * depth, ' ');
        (Word(words), ...);
        std::cout << std::endl;
    }

private:
    static void Word(const auto& word) { std::cout << word << ' '; }
    static void Word(const char* text) { std::cout << (text ? text : "null") << ' '; }
    static void Word(const CString& text) { std::cout << text.Std() << ' '; }
    static void Word(CPoint point) { std::cout << point.x << ',' << point.y << ' '; }
};

// A panel with all that a host lends it. It is small, so that steps are quick.
struct Rig {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    Rig(const char* rigName, Dice& sharedDice, Trace& sharedTrace);

    const char* name;
    Dice& dice;
    Trace& trace;

    HeadlessHost host{kWidth, kHeight};
    CScrollBar scrollBar;
    CSliderCtrl slider;
    CFrmDataTrack dataTrack;
    CDataCtrl dataGrid;
    std::unique_ptr<SPanel> panel;

    CPoint mouse;            // where it was last
    int tickSecond = 0;      // of the day, at the last tick
    double price = 10000.0;  // the market's random walk
};

}  // namespace vela::driver
