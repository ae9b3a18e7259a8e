// What the benchmarks share: private folders, generated input in code page 932, and child
// processes timed from start to end.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A private folder under TMPDIR (or /tmp), removed with its content at the end.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

// Writes the whole file; with flush it is on disk before the call returns, so that its
// write-back does not fall into the next measured operation.
void WriteHostFile(const std::string& path, std::string_view bytes, bool flush = false);
// Size in bytes, -1 when the file is missing.
long long FileSize(const std::string& path);
// Flushes everything written to the file system that holds path.
void FlushFileSystem(const std::string& path);

// A program folder as the program finds it after its first start: the locator file pointing
// at an existing INI file of the mail client, so that start-up asks nothing.
// With windowsPaths, the locator names the INI file by the path a program under Wine sees
// (drive Z: is the host's root).
void PrepareProgramFolder(const BenchFolder& folder, bool windowsPaths = false);
// The path a program under Wine sees for a host path: Z: and backslashes.
std::string WineZPath(const std::string& hostPath);

// The floor of every rewrite: read the file once, write it once to a new file in the same
// folder, flush that, rename it over the old one and flush the folder. Nothing that survives
// a crash does less.
bool ReadOnceWriteOnce(const std::string& path, const std::string& folder);

// A definition file of exactly size bytes: rule lines of about 60 bytes in CR LF, with
// double-byte text in headers' patterns and folder names.
std::string DefinitionFileContent(std::size_t size);
// The rule line the main form writes for a subject and a folder file, CR LF included.
std::string RuleLine();
// A mail saved as text whose header block has headerLines lines (headers, continuation
// lines, a few without ": "), then an empty line and a short body.
std::string MailText(int headerLines);
// Bytes of MailText's header block, the part the reader goes through.
std::size_t MailHeaderBlockSize(const std::string& mail);
// A header list file of entries names in no order, CR LF after each.
std::string HeaderListText(int entries);

struct ProcessRun {
    double seconds = 0;      // from the spawn to the end of the process
    double peakMiB = 0;      // the child's peak resident memory
    int exitCode = -1;       // -1 when it did not exit normally
};
// Starts argv[0] (searched in PATH) with the environment plus extraEnvironment
// ("NAME=value") and waits for it.
ProcessRun RunProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& extraEnvironment = {});

// Closes the windows the header benchmarks keep open; before the GUI ends.
void CloseHeaderBenchForms();

// Seconds since start.
inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
