// The writer process: fork, exec and a pipe.
#include "reliability/writerprocess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

WriterProcess::WriterProcess(const std::vector<std::string>& args)
{
    // Everything exec needs is ready before the fork: the test process runs threads, so
    // the child may only make async-signal-safe calls.
    std::vector<std::string> words{RULE_WRITER};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        // dup2 onto itself would keep close-on-exec, so that case clears it by hand.
        const bool kept = pipe[1] == writerprotocol::kReportDescriptor
                              ? ::fcntl(pipe[1], F_SETFD, 0) == 0
                              : ::dup2(pipe[1], writerprotocol::kReportDescriptor) >= 0;
        if (!kept) {
            ::_exit(writerprotocol::kUsage);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    reports_ = pipe[0];
    if (pid_ < 0) {
        ::close(reports_);
        reports_ = -1;
    }
}

WriterProcess::~WriterProcess()
{
    if (pid_ > 0) {
        Kill();
    }
    if (reports_ >= 0) {
        ::close(reports_);
    }
}

bool WriterProcess::WaitForReport(std::chrono::milliseconds timeout) const
{
    pollfd ready{reports_, POLLIN, 0};
    int result;
    do {
        result = ::poll(&ready, 1, static_cast<int>(timeout.count()));
    } while (result < 0 && errno == EINTR);
    return result == 1 && (ready.revents & POLLIN);
}

int WriterProcess::Kill()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
    }
    return Wait();
}

int WriterProcess::Wait()
{
    int status = -1;
    if (pid_ > 0) {
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    return status;
}

std::vector<writerprotocol::Report> WriterProcess::Reports()
{
    std::vector<writerprotocol::Report> reports;
    writerprotocol::Report report;
    for (;;) {
        const ssize_t got = ::read(reports_, &report, sizeof report);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Each report was written whole, so a short read is the end as much as 0 is.
        if (got != static_cast<ssize_t>(sizeof report)) {
            break;
        }
        reports.push_back(report);
    }
    return reports;
}

std::string WriterProcess::Describe(int status)
{
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    return "status " + std::to_string(status);
}
