// The writers' lock of a file: Mok writers take turns through it from their read of the
// file to their rename over it, so neither writes over what the other wrote.
#pragma once

#include <chrono>
#include <string>

// The lock is an exclusive flock (POSIX) or LockFileEx on byte 0 (Win32) of a lock file
// beside the file, ".<name>.mok.lock", which is made once and never removed: a lock on the
// file itself would go with every rename over it. The host drops the lock when its holder
// dies, so a killed writer never blocks the next one.
class WriterLock {
public:
    enum class Result {
        taken,
        busy,    // another writer held it for the whole wait
        failed,  // no lock file could be opened or locked (errno says why)
    };

    WriterLock() = default;
    // Gives the lock up.
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Takes the lock of the file at hostPath, already resolved to the file itself, waiting
    // up to maxWait (the windows answering) while another writer holds it.
    Result Take(const std::string& hostPath, std::chrono::milliseconds maxWait = defaultWait);
    void Release();

    // ".<fileName>.mok.lock", the name shortened when the whole would be too long for the
    // host. No safe write takes it for a leftover of its own.
    static std::string LockFileName(const std::string& fileName);

    // Long enough for the other writer's longest turn, a file in use on Windows included.
    static constexpr std::chrono::milliseconds defaultWait{3000};

private:
    int handle_ = -1;
};
