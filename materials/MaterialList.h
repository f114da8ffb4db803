#pragma once

#include "common/KeyFile.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The first entry named exactly `name`, or -1. The index by name is built at the first search, once per list.
    int Find(std::string_view name) const;
    // The parsed file the names come from (an empty file for a list made from names).
    const KeyFile& File() const;
    const std::shared_ptr<const KeyFile>& SharedFile() const { return file_; }

private:
    std::shared_ptr<const KeyFile> file_;
    std::vector<std::string> names_;
    int count_ = 0;
    mutable std::once_flag indexed_;
    mutable std::unordered_map<std::string_view, int> index_;
    mutable std::deque<std::string> numberNames_;  // the names of entries without one, which the index points into
};

// The list of the key file at path as it stands now (KeyFile::LoadShared), made once per parsed content: choosing a
// category again whose file did not change gives the same list, index included.
std::shared_ptr<const MaterialList> LoadMaterialList(const std::string& path);

}  // namespace quillet
