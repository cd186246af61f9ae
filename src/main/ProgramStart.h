#pragma once

#include <functional>

// What the start-up program hands the program library once its splash is on the screen. The
// library makes the main window and the screens and runs the event loop; the start-up program
// keeps only the splash, the single-copy lock and the application object.
struct ProgramStart
{
    bool probe = false;                        // --startup-probe: print the marks, then quit
    std::function<void(const char *)> mark;    // prints one probe mark with the time since launch
    std::function<void()> closeSplash;         // the main window exists: the splash goes
    std::function<void()> started;             // start-up's part is done: the main window has
                                               // painted and what it needs at once exists
};

// The program library's one entry point: runs the program and returns its exit code.
using RunProgram = int (*)(const ProgramStart &start);
inline constexpr char kRunProgramEntry[] = "qorivoRunProgram1";
// The library's file name, looked for beside the start-up program and in the installed library folder.
inline constexpr char kProgramLibraryName[] = "libqorivo-program.so";
