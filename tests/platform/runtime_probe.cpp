// A tiny program for the run time's ending rules, run by tst_runtime as a
// child process. It prints what its clean-up routines and its code do.
//   runtime_probe exit-in-nested-wait | return-normally | exit-with-3
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "runtime.h"

namespace {

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void firstCleanup() { say("first clean-up"); }
void secondCleanup() { say("second clean-up"); }

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    InitRuntime();
    RegisterGlobalCleanup(firstCleanup);
    // A later registration replaces the earlier one.
    RegisterGlobalCleanup(secondCleanup);

    if (std::strcmp(mode, "return-normally") == 0) {
        say("returning");
        return 0;
    }
    const int code = std::strcmp(mode, "exit-with-3") == 0 ? 3 : 0;
    QTimer::singleShot(0, [] {
        DelayWithEvents(5000);
        say("outer wait ended");
    });
    QTimer::singleShot(20, [] {
        DelayWithEvents(5000);
        say("inner wait ended");
    });
    QTimer::singleShot(40, [code] {
        say("exiting");
        ExitProgram(code);
    });
    QCoreApplication::exec();
    say("loop ended");
    return 0;
}
