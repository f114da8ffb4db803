#include "materials/MaterialList.h"

#include "materials/Materials.h"

#include <mutex>

namespace quillet {

MaterialList::MaterialList(std::shared_ptr<const KeyFile> file) : file_(std::move(file))
{
    count_ = file_ ? MaterialCount(*file_) : 0;
}

MaterialList::MaterialList(std::vector<std::string> names) : names_(std::move(names))
{
    count_ = static_cast<int>(names_.size());
}

std::string MaterialList::Name(int entry) const
{
    if (!file_)
        return names_[static_cast<std::size_t>(entry)];
    const std::string key = std::to_string(entry);
    return std::string(file_->ReadView(kNameSection, key).value_or(key));
}

int MaterialList::Find(std::string_view name) const
{
    std::call_once(indexed_, [this] {
        index_.reserve(static_cast<std::size_t>(count_));
        for (int entry = 0; entry < count_; ++entry) {
            std::string_view text;
            if (!file_) {
                text = names_[static_cast<std::size_t>(entry)];
            } else if (const auto stored = file_->ReadView(kNameSection, std::to_string(entry))) {
                text = *stored;
            } else {
                text = numberNames_.emplace_back(std::to_string(entry));
            }
            index_.try_emplace(text, entry);
        }
    });
    const auto found = index_.find(name);
    return found == index_.end() ? -1 : found->second;
}

const KeyFile& MaterialList::File() const
{
    static const KeyFile empty;
    return file_ ? *file_ : empty;
}

std::shared_ptr<const MaterialList> LoadMaterialList(const std::string& path)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const MaterialList>> lists;
    const std::shared_ptr<const KeyFile> file = KeyFile::LoadShared(path);
    std::lock_guard lock(mutex);
    auto& kept = lists[path];
    if (!kept || kept->SharedFile() != file)
        kept = std::make_shared<const MaterialList>(file);
    // Few paths are ever listed (eleven categories); a test's many temporary folders are not kept for ever.
    if (lists.size() > 32)
        std::erase_if(lists, [&](const auto& entry) { return entry.first != path; });
    return kept;
}

}  // namespace quillet
