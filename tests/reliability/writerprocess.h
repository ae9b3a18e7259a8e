// Starts the writer process of the fault tests and collects what it reports.
#pragma once

#include "reliability/writerprotocol.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

class WriterProcess {
public:
    // Starts the writer with args; its reports arrive through a pipe.
    explicit WriterProcess(const std::vector<std::string>& args);
    // Kills a writer still running.
    ~WriterProcess();
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // True once a report is waiting, false when none came within timeout.
    bool WaitForReport(std::chrono::milliseconds timeout) const;
    // Kills the writer with SIGKILL and waits for it; its wait status.
    int Kill();
    // Waits for the writer to end by itself; its wait status.
    int Wait();
    // Every report sent, once the writer has ended.
    std::vector<writerprotocol::Report> Reports();

    // "killed by signal 9", "exit code 103" …
    static std::string Describe(int status);

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};
