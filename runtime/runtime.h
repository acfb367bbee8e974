// The run time the board stands on: every operation the board may call.
// Deliberately free of Qt types so the board never sees a Qt header.
#pragma once

#include <cstddef>
#include <cstdint>

// A picture handed to a control: the bytes of a PNG, read in place. The owner
// keeps them alive; a control never frees them. size 0 means "no picture".
struct PictureBytes {
    const unsigned char *data;
    std::size_t size;
};

using EventHandler = void (*)();
using PointerEventHandler = void (*)(int x, int y);

// One entry of the list that binds a control's event to a board routine.
// Exactly one of the two handlers is set: pointerHandler for events that
// carry a pointer position (MouseEntered, MouseLeft), handler for the rest.
struct EventBinding {
    const char *control;
    const char *event;
    EventHandler handler;
    PointerEventHandler pointerHandler;
};

// Prepares the run time (working folder, toolkit, fonts) and reads the window
// description. Called once, first.
void InitRuntime();

// Remembers the routine that the clean-up calls once, however the program
// ends. A later call replaces the earlier routine.
void RegisterGlobalCleanup(void (*cleanup)());

// Creates the named window and all its controls from the description, binds
// the listed events, raises the window's Created event once every control
// exists, and shows the window.
void LoadStartWindow(const char *window, const EventBinding *bindings, int count);

// Dispatches window messages until no window of the program is left.
void RunMessageLoop();

// Runs the clean-up and ends the process with the code, from wherever it is
// called, nested waits included.
[[noreturn]] void ExitProgram(int code);

// Property access by control name and property name. A write dispatches no
// window messages; a label's new Caption is on screen before the write returns.
void WriteProperty(const char *control, const char *property, int value);
void WriteProperty(const char *control, const char *property, const char *text);
void WriteProperty(const char *control, const char *property, PictureBytes picture);
int ReadProperty(const char *control, const char *property);

// Appends an item to a drop-down list; returns its 1-based position.
int AddItem(const char *list, const char *text);

// Waits at least ms milliseconds while dispatching window messages; handlers
// may run (and wait again) inside. ms <= 0 returns at once.
void DelayWithEvents(int ms);

// Milliseconds on a monotonic clock.
std::int64_t TickCount();

// A picture built into the program, read in place (never copied).
// An unknown name yields the empty picture.
PictureBytes BuiltInPicture(const char *name);
