// The command-line rules every platform shares.
#include "toolkit/files/processservices.h"

#include "toolkit/files/hostpath.h"

WString ProcessServices::CommandArgumentsOf(const WString& commandLine)
{
    const int length = commandLine.GetLength();
    int p = 0;
    if (commandLine.GetChar(0) == '"') {
        // An unclosed quote takes the rest of the line as the program name.
        p = 1;
        while (p < length && commandLine.GetChar(p) != '"') {
            ++p;
        }
    }
    while (p < length && commandLine.GetChar(p) != ' ') {
        ++p;
    }
    // The blank right after the program name is dropped: for "\"a b\" x y" (length 9), p stops at
    // the blank at 5, so Right(9 - 5 - 1) gives "x y". A line with no blank after the name gives
    // an empty text.
    return p < length ? commandLine.Right(length - p - 1) : commandLine.Right(0);
}

WString ProcessServices::ComposeCommandLine(const std::vector<std::string>& argv)
{
    WString line("");
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const WString part = HostPath::ToWStringKeeping(argv[i]);
        // Only the program path is quoted; an argument holding a blank is joined as it stands.
        const bool quote = (i == 0 && argv[i].find(' ') != std::string::npos);
        if (i > 0) {
            line.Append(" ");
        }
        line.Append(quote ? WString("\"") + part + "\"" : part);
    }
    return line;
}
