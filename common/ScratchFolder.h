#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A private folder (0700, in TMPDIR, else /tmp) for files a library insists on having by name, such as a settings
// store the program keeps only while it runs. It goes, with whatever it holds, when the object goes, and also when
// the program is ended by SIGTERM, SIGINT or SIGHUP, which run no destructors: the signal removes it first and then
// does what it would have done (a signal the program ignores or handles itself is left alone).
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int slot_ = -1;
};

}  // namespace quillet
