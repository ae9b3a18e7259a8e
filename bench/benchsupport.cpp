// Folders, generated input and timed child processes for the benchmarks.
#include "benchsupport.h"

#include "toolkit/text/wstring.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string Cp932(const char8_t* utf8)
{
    return std::string(WString(utf8).Bytes());
}

bool ReadFully(int fd, char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteFully(int fd, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, bytes + done, size - done);
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

BenchFolder::BenchFolder()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six trailing X's in place, so the pattern must be a writable buffer
    // ending in exactly "XXXXXX". An unset or empty TMPDIR both fall back to /tmp.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/mok-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("mkdtemp " + pattern);
    }
    path_ = pattern;
}

BenchFolder::~BenchFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails or the folder
    // is already gone.
    std::filesystem::remove_all(path_, ignored);
}

void WriteHostFile(const std::string& path, std::string_view bytes, bool flush)
{
    // O_TRUNC makes shorter content leave no old tail behind. The mode 0644 applies only when the
    // file is created.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("open " + path);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            Fail("write " + path);
        }
        done += static_cast<std::size_t>(put);
    }
    // The flush happens only when asked, so files that no measurement follows skip the cost of
    // fsync.
    if (flush && ::fsync(fd) != 0) {
        Fail("fsync " + path);
    }
    ::close(fd);
}

long long FileSize(const std::string& path)
{
    struct stat st {};
    // Any stat failure gives -1, not just a missing file.
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

void FlushFileSystem(const std::string& path)
{
    // syncfs flushes the whole file system that holds the descriptor. If open fails, nothing is
    // flushed and no error is raised.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

void PrepareProgramFolder(const BenchFolder& folder, bool windowsPaths)
{
    // Without an error_code, create_directory throws on failure. It only returns false when the
    // folder already exists.
    std::filesystem::create_directory(folder.File("kori"));
    const std::string ini = folder.File("kori/KORIMAIL.ini");
    WriteHostFile(ini, "[Global Parameters]\r\n");
    // For example, if folder is /tmp/mok-bench-abc123 and windowsPaths is set, the line reads
    // KorimailiniPlace=Z:\tmp\mok-bench-abc123\kori\KORIMAIL.ini.
    WriteHostFile(folder.File("mokxxx.ini"),
                  "[Global]\r\nKorimailiniPlace=" + (windowsPaths ? WineZPath(ini) : ini) + "\r\n");
}

std::string WineZPath(const std::string& hostPath)
{
    // For example, /tmp/a/b becomes Z:\tmp\a\b.
    std::string path = "Z:" + hostPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string DefinitionFileContent(std::size_t size)
{
    const char* const headers[] = {"SUBJECT:", "FROM:", "TO:", "CC:"};
    const std::string words[] = {Cp932(u8"定例会議"), Cp932(u8"見積依頼"), Cp932(u8"請求書"),
                                 Cp932(u8"①連絡"), Cp932(u8"ﾒｰﾙﾏｶﾞｼﾞﾝ"), "report"};
    const std::string folders[] = {Cp932(u8"営業部"), Cp932(u8"総務"), Cp932(u8"個人"), "lists"};
    std::string content;
    content.reserve(size);
    char number[16];
    // The rule lines are at most 56 bytes. Because the loop stops once fewer than 130 bytes
    // remain, content never passes size. For any size of 130 or more, it ends with 74 to 129 bytes
    // left over.
    for (unsigned i = 0; size - content.size() >= 130; ++i) {
        std::snprintf(number, sizeof number, "%04u", i % 10000);
        content += std::string("/^") + headers[i % 4] + ".*" + words[i % 6] + number + "/ ";
        // One line in three has a single blank before the folder path and the others have two.
        // This gives the parser both spacings.
        content += std::string(i % 3 ? " " : "") + "C:\\kori\\fld\\" + folders[i % 4] + number + ".fld\r\n";
    }
    // Whole lines to the exact size: one or two filler lines of 30 to 130 bytes.
    const std::size_t rest = size - content.size();
    // At 66 bytes or more, the rest is split into two lines so each stays within the range. For
    // example, rest 100 gives "#", 47 x's and CR LF (50 bytes), then the same with 50 y's.
    const std::size_t first = rest >= 66 ? rest / 2 : rest;
    content.append("#").append(first - 3, 'x').append("\r\n");
    if (first < rest) {
        content.append("#").append(rest - first - 3, 'y').append("\r\n");
    }
    return content;
}

std::string RuleLine()
{
    return "/^SUBJECT:.*" + Cp932(u8"新しい規則") + "/ C:\\kori\\fld\\" + Cp932(u8"新規") + ".fld\r\n";
}

std::string MailText(int headerLines)
{
    const std::string subject = Cp932(u8"Re: 見積書の件（第二版）について");
    const std::string name = Cp932(u8"山田 太郎");
    std::string mail;
    char line[200];
    // The line kinds repeat every eight lines. Kind 1 starts with a tab, which makes it a
    // continuation of the Received line before it. Kind 6 has no blank after its colon.
    for (int i = 0; i < headerLines; ++i) {
        switch (i % 8) {
        case 0:
            std::snprintf(line, sizeof line, "Received: from mx%05d.example.jp (mx%05d.example.jp [192.0.2.%d])",
                          i, i, i % 256);
            break;
        case 1:
            std::snprintf(line, sizeof line, "\tby mail.example.jp with ESMTP id %08X for <user@example.jp>", i);
            break;
        case 2:
            std::snprintf(line, sizeof line, "Subject: %s %d", subject.c_str(), i);
            break;
        case 3:
            std::snprintf(line, sizeof line, "From: %s <taro%d@example.jp>", name.c_str(), i);
            break;
        case 4:
            std::snprintf(line, sizeof line, "X-Mailing-List-%d: <list%d@lists.example.jp>", i, i);
            break;
        case 5:
            // The multiplication is unsigned, so it wraps modulo 2^32 instead of overflowing.
            std::snprintf(line, sizeof line, "Message-Id: <%08X.%d@mail.example.jp>", i * 2654435761u, i);
            break;
        case 6:
            std::snprintf(line, sizeof line, "X-Note%d:without-a-blank-after-the-colon", i);
            break;
        default:
            std::snprintf(line, sizeof line, "Date: Mon, %d Apr 2001 12:%02d:%02d +0900", 1 + i % 28, i % 60, i % 59);
            break;
        }
        mail += line;
        mail += "\r\n";
    }
    // The empty line closes the header block, and MailHeaderBlockSize looks for it.
    mail += "\r\n" + Cp932(u8"本文です。") + "\r\n--\r\n";
    return mail;
}

std::size_t MailHeaderBlockSize(const std::string& mail)
{
    const std::size_t end = mail.find("\r\n\r\n");
    // The header block includes the empty line's CR LF. For example, "A: b\r\n\r\nbody" gives find
    // 4 and a size of 8. A mail with no empty line counts whole.
    return end == std::string::npos ? mail.size() : end + 4;
}

std::string HeaderListText(int entries)
{
    // The fixed seed makes every run produce the same names in the same order.
    std::mt19937 random(20010401);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(entries));
    char number[16];
    for (int i = 0; i < entries; ++i) {
        // Odd entries get an X- prefix. The "-i:" suffix keeps every name distinct even when the
        // random letters repeat, so i = 3 gives something like "X-QRTB-3:".
        std::string name = i % 2 ? "X-" : "";
        const int letters = 3 + static_cast<int>(random() % 10);
        for (int k = 0; k < letters; ++k) {
            name += static_cast<char>('A' + random() % 26);
        }
        std::snprintf(number, sizeof number, "-%d:", i);
        names.push_back(name + number);
    }
    // The shuffle draws from the same engine, so the order also repeats from run to run.
    std::shuffle(names.begin(), names.end(), random);
    std::string text;
    for (const std::string& name : names) {
        text += name + "\r\n";
    }
    return text;
}

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        // posix_spawnp takes char* const arrays. The strings stay owned by argv, which outlives
        // the spawn.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> environment;
    // An inherited variable is dropped when extraEnvironment has an entry with the same name
    // followed by '='. The extras are appended after, so "LC_ALL=C" replaces any inherited LC_ALL.
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        const bool replaced = std::any_of(extraEnvironment.begin(), extraEnvironment.end(), [name](const std::string& extra) {
            return extra.size() > name.size() && extra.compare(0, name.size(), name) == 0 && extra[name.size()] == '=';
        });
        if (!replaced) {
            environment.push_back(*variable);
        }
    }
    for (const std::string& variable : extraEnvironment) {
        environment.push_back(const_cast<char*>(variable.c_str()));
    }
    environment.push_back(nullptr);

    ProcessRun run;
    // The clock starts before the spawn, so seconds include process creation and exec.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    // posix_spawnp reports failure by its return value. The run comes back as it was made: exit
    // code -1 and zero times.
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environment.data()) != 0) {
        return run;
    }
    int status = 0;
    struct rusage usage {};
    // wait4 is retried when a signal interrupts it. Its rusage is that of the waited child alone.
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            return run;
        }
    }
    run.seconds = SecondsSince(start);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    // A child ended by a signal reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool ReadOnceWriteOnce(const std::string& path, const std::string& folder)
{
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0) {
        return false;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // The whole file is held in memory. For an empty file, ReadFully returns true at once.
    const std::unique_ptr<char[]> bytes(new char[size]);
    const bool read = ReadFully(in, bytes.get(), size);
    ::close(in);
    const std::string temporary = path + ".floor";
    // O_EXCL makes the call fail if a .floor file is left over from an earlier run.
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (!read || out < 0) {
        return false;
    }
    // The data reaches disk before the rename, so a crash leaves either the old file or the
    // complete new one. The && chain stops at the first failure.
    const bool written = WriteFully(out, bytes.get(), size) && ::fchmod(out, st.st_mode & 07777) == 0 &&
                         ::fsync(out) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    ::close(out);
    // Flushing the folder makes the rename itself durable. Its outcome does not change the result.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
    return written;
}


}  // namespace bench
