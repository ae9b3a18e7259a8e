// The files as they were before the list's last change, kept for as long as the program
// runs, so that the change can be taken back after the list was closed and opened again.
#pragma once

#include <memory>
#include <string>
#include <vector>

class RuleEditHistory {
public:
    struct FileChange {
        std::string hostPath;
        std::shared_ptr<const std::string> before;
        // What the list wrote, shared with the list rather than copied.
        std::shared_ptr<const std::string> after;
    };

    // The program's one history.
    static RuleEditHistory& Program();

    bool IsEmpty() const { return changes_.empty(); }
    const std::vector<FileChange>& LastChange() const { return changes_; }
    // Replaces what was kept: only the last change can be taken back.
    void Keep(std::vector<FileChange> changes) { changes_ = std::move(changes); }
    void Clear() { changes_.clear(); }

private:
    std::vector<FileChange> changes_;
};
