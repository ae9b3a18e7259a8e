// Texts the running process gives the program (its own folder and its command line), and
// the answer it gives back to a command line.
#pragma once

#include "toolkit/text/wstring.h"

#include <string>
#include <vector>

class ProcessServices {
public:
    // Folder of the running executable, ending in its separator, whatever the working
    // directory is. Computed afresh at each call.
    static WString ProgramDirectory();

    // The value of an environment variable as a host text (UTF-8); empty when unset.
    static std::string EnvironmentText(const char* name);

    // The process command line without the program name (see CommandArgumentsOf).
    static WString GetCommandArguments();

    // Shows the text a command line asked for (UTF-8, lines ended by LF) where its user sees
    // it: the standard output. A program with windows on Windows has no console of its own,
    // so there the text goes to a redirected output, else to the console of the command
    // prompt that started it, else into a message box.
    static void ShowCommandLineAnswer(const std::string& utf8);

    // Skips the program name (a leading quoted part up to its closing quote, then up to the
    // first blank) and that one blank; the rest is kept as it stands, quotes and blanks
    // included.
    static WString CommandArgumentsOf(const WString& commandLine);

    // The one-line command text a POSIX argv stands for: the program path, quoted when it
    // holds a blank, then the arguments joined by single blanks.
    static WString ComposeCommandLine(const std::vector<std::string>& argv);
};
