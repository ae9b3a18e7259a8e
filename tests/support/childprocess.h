// Runs a program (a test program again, as a child) with environment variables of its own.
#pragma once

#include "support/tempfolder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using EnvironmentVariables = std::vector<std::pair<const char*, std::string>>;

#ifdef _WIN32
inline std::filesystem::path ThisProgram()
{
    wchar_t path[MAX_PATH + 1] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    return path;
}
#else
inline std::filesystem::path ThisProgram()
{
    return "/proc/self/exe";
}
#endif

// A child that runs beside the test until Wait; values are UTF-8.
class StartedProgram {
public:
    StartedProgram(const std::filesystem::path& program, const EnvironmentVariables& variables)
    {
#ifdef _WIN32
        for (const auto& [name, value] : variables) {
            ::SetEnvironmentVariableW(std::filesystem::path(name).wstring().c_str(),
                                      TempFolder::FsPath(value).wstring().c_str());
        }
        std::wstring line = L"\"" + program.wstring() + L"\"";
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process {};
        if (::CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process)) {
            ::CloseHandle(process.hThread);
            process_ = process.hProcess;
        }
        for (const auto& variable : variables) {
            ::SetEnvironmentVariableW(std::filesystem::path(variable.first).wstring().c_str(), nullptr);
        }
#else
        pid_ = ::fork();
        if (pid_ == 0) {
            for (const auto& [name, value] : variables) {
                ::setenv(name, value.c_str(), 1);
            }
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
#endif
    }
    ~StartedProgram() { Wait(); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Ends the child at once, as a crash would; Wait still follows.
    void Kill()
    {
#ifdef _WIN32
        if (process_) {
            ::TerminateProcess(process_, 137);
        }
#else
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
        }
#endif
    }

    // The child's exit code, or -1 when it could not start or did not exit normally.
    int Wait()
    {
#ifdef _WIN32
        if (process_) {
            ::WaitForSingleObject(process_, INFINITE);
            DWORD code = 0;
            ::GetExitCodeProcess(process_, &code);
            ::CloseHandle(process_);
            process_ = nullptr;
            code_ = static_cast<int>(code);
        }
#else
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
#endif
        return code_;
    }

private:
#ifdef _WIN32
    HANDLE process_ = nullptr;
#else
    pid_t pid_ = -1;
#endif
    int code_ = -1;
};

// Runs the program to its end: its exit code, or -1.
inline int RunProgram(const std::filesystem::path& program, const EnvironmentVariables& variables)
{
    return StartedProgram(program, variables).Wait();
}
