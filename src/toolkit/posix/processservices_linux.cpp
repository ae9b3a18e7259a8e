// Program directory and command line, read from the host.
#include "toolkit/files/processservices.h"

#include "toolkit/files/hostpath.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Host texts are UTF-8; the program's are code page 932. The program's folder and its
// arguments are never refused: they keep naming their host files.
WString FromHost(const std::string& utf8)
{
    return HostPath::ToWStringKeeping(utf8);
}

}  // namespace

WString ProcessServices::ProgramDirectory()
{
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    path.erase(path.rfind('/') + 1);  // npos + 1 == 0 leaves nothing
    return FromHost(path.empty() ? "./" : path);
}

std::string ProcessServices::EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

WString ProcessServices::GetCommandArguments()
{
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> argv;
    for (std::size_t start = 0; start < raw.size();) {
        const std::size_t end = raw.find('\0', start);
        argv.push_back(raw.substr(start, end - start));
        start = (end == std::string::npos) ? raw.size() : end + 1;
    }
    return CommandArgumentsOf(ComposeCommandLine(argv));
}

void ProcessServices::ShowCommandLineAnswer(const std::string& utf8)
{
    std::fputs(utf8.c_str(), stdout);
    std::fflush(stdout);
}
