// A stand-in for the run time that records every operation the board makes,
// on a virtual millisecond clock. Waits run scripted user actions and timer
// ticks that fall due inside them, so walks, nesting and fades run in
// microseconds and always the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime.h"

namespace rec {

struct Op {
    std::int64_t time;    // virtual ms when the operation was made
    std::string kind;     // "write", "read", "add", "delay", "load", "cleanup", "exit"
    std::string control;  // control or list name ("" where none)
    std::string property; // property name ("" where none)
    std::string value;    // the value written or read, the item text, the delay count
};

// Thrown by ExitProgram so a test can see the process "end".
struct ProgramExit {
    int code;
};

// Forgets every control, binding, action and log entry; the clock goes to 0.
void reset();

const std::vector<Op> &log();
void clearLog();
// The log entries of one kind, or of one kind on one control and property.
std::vector<Op> ops(const std::string &kind, const std::string &control = {}, const std::string &property = {});

std::int64_t now();

// Test-side property access: neither logged nor raising anything.
void setInt(const std::string &control, const std::string &property, int value);
int getInt(const std::string &control, const std::string &property);
std::string getText(const std::string &control, const std::string &property);
const std::vector<std::string> &items(const std::string &list);

// How picture writes appear in the log and in getText: "picture:<name>"
// for a built-in picture, "picture:none" for the empty one.
std::string pictureValue(PictureBytes picture);

// Runs action at virtual time `time`, inside whatever wait covers it (or
// from runFor when no wait does). Actions at the same time run in the order
// they were added.
void at(std::int64_t time, std::function<void()> action);

// Raises a bound event as the control would; does nothing if unbound.
void raise(const std::string &control, const std::string &event);
// A mouse pick of item `index` in a list: SelectedIndex, then ItemChosen.
void pick(const std::string &list, int index);

// The idle message loop: advances the clock by ms, running due actions and
// timer ticks. Not logged.
void runFor(std::int64_t ms);

// Timer state as the Period writes left it.
bool timerRunning(const std::string &timer);

} // namespace rec
