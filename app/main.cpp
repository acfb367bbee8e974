/*
 * Runs the program through ProgramStart and returns its status as the process exit code.
 */
#include "board.h"

int main()
{
    return ProgramStart();
}
