#pragma once
// What every benchmark of the program sets up: the one application, a fresh
// working folder with fresh project variables, and the windows shown as the
// user has them, painted as the user sees them.
//
// With DISPLAY set the benchmarks run on that X server (the window manager
// maximises the windows); otherwise on the offscreen platform with one
// full-HD screen at 96 dpi, where a maximised window takes the whole screen.
// QT_QPA_PLATFORM, when set, decides instead.
#include "common/Module1.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace benchsupport {

// Creates the application on the first call.
QApplication* application();

// The platform the benchmarks paint on: "xcb", "offscreen", ...
QString platformName();

// A temporary working folder, in `repertoire` of fresh project variables.
struct WorkFolder {
    QTemporaryDir dir;

    WorkFolder();
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

// Waits until a window just shown is on screen at its final size (the
// window manager maps, maximises and exposes it in several steps), its
// first paint done.
void settle(QWidget* window);

// What the user sees after a step: the events the step left pending are
// handled, so every part of the window it changed is painted and put on
// the screen; on an X server, until the server has taken the pixels.
void paintPending();

// The budget of a step under the mouse with its paint: half a 60 Hz frame.
inline constexpr double kStepBudgetMs = 8;

// Times each iteration itself, to count the steps slower than a budget
// (the median alone hides the frames a drag drops).
class StepClock {
public:
    explicit StepClock(double budgetMs) : budget_(budgetMs) {}
    void start() { t0_ = std::chrono::steady_clock::now(); }
    void stop()
    {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count();
        ++steps_;
        over_ += ms > budget_ ? 1 : 0;
    }
    // The share of steps over the budget, as a counter.
    void report(benchmark::State& state, const char* name) const
    {
        state.counters[name] = steps_ ? double(over_) / double(steps_) : 0.0;
    }

private:
    double budget_;
    std::chrono::steady_clock::time_point t0_;
    long steps_ = 0;
    long over_ = 0;
};

} // namespace benchsupport
