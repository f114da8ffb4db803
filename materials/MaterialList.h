#pragma once

#include "common/KeyFile.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The names of a material key file in entry order, read where they lie in the parsed file rather than copied out:
// the material list shows them through a model, however many there are, and the import finds materials by name.
class MaterialList {
public:
    MaterialList() = default;
    // The entries of a parsed key file (its "Count", bounded by the entries it holds).
    explicit MaterialList(std::shared_ptr<const KeyFile> file);
    // Names as given, for a list just written (user.ini after an addition or a removal).
    explicit MaterialList(std::vector<std::string> names);
    MaterialList(const MaterialList&) = delete;
    MaterialList& operator=(const MaterialList&) = delete;

    int Count() const { return count_; }
    // The entry's name; a missing name reads as the entry number in decimal.
    std::string Name(int entry) const;
    // The first entry named exactly `name`, or -1. The first searches of a list go through its names in order, which
    // costs less than an index for a list searched a few times; from the fourth on, an index by name is built, once
    // per list.
    int Find(std::string_view name) const;
    // The parsed file the names come from (an empty file for a list made from names).
    const KeyFile& File() const;
    const std::shared_ptr<const KeyFile>& SharedFile() const { return file_; }

private:
    void ListNames() const;
    void BuildIndex() const;

    std::shared_ptr<const KeyFile> file_;
    std::vector<std::string> names_;
    int count_ = 0;
    // Made at the first search: every entry's name, a view into the file or into numberNames_ for an entry without
    // one. From the fourth search on: an open-addressing table of (hash, entry) by the name's hash.
    mutable std::once_flag listed_;
    mutable std::vector<std::string_view> byEntry_;
    mutable std::deque<std::string> numberNames_;
    mutable std::atomic<int> searches_{0};
    mutable std::once_flag indexed_;
    struct Slot {
        uint32_t hash;
        uint32_t entry;
    };
    mutable std::vector<Slot> table_;
};

// The list of the key file at path as it stands now (KeyFile::LoadShared), made once per parsed content: choosing a
// category again whose file did not change gives the same list, index included.
std::shared_ptr<const MaterialList> LoadMaterialList(const std::string& path);

}  // namespace quillet
