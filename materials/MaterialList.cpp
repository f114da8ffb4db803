#include "materials/MaterialList.h"

#include "common/KeyFile.h"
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

namespace {

constexpr uint32_t kNoEntry = UINT32_MAX;

uint64_t NameHash(std::string_view name)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

void MaterialList::ListNames() const
{
    const auto count = static_cast<std::size_t>(count_);
    byEntry_.assign(count, std::string_view());
    std::vector<bool> named(count, false);
    if (file_) {
        // One pass over the section in file order, not a look-up per entry.
        file_->ForEachKey(kNameSection, [&](std::string_view key, std::string_view value) {
            const long entry = EntryNumber(key);
            if (entry >= 0 && static_cast<std::size_t>(entry) < count) {
                byEntry_[static_cast<std::size_t>(entry)] = value;
                named[static_cast<std::size_t>(entry)] = true;
            }
        });
    } else {
        for (std::size_t entry = 0; entry < count; ++entry) {
            byEntry_[entry] = names_[entry];
            named[entry] = true;
        }
    }
    for (std::size_t entry = 0; entry < count; ++entry)
        if (!named[entry])
            byEntry_[entry] = numberNames_.emplace_back(std::to_string(entry));
}

void MaterialList::BuildIndex() const
{
    std::size_t size = 16;
    while (size < 2 * byEntry_.size())
        size *= 2;
    table_.assign(size, Slot{0, kNoEntry});
    const std::size_t mask = size - 1;
    for (std::size_t entry = 0; entry < byEntry_.size(); ++entry) {
        const auto hash = static_cast<uint32_t>(NameHash(byEntry_[entry]));
        std::size_t at = hash & mask;
        bool seen = false;
        for (; table_[at].entry != kNoEntry; at = (at + 1) & mask)
            if (table_[at].hash == hash && byEntry_[table_[at].entry] == byEntry_[entry]) {
                seen = true;  // the first entry of a name is the one found
                break;
            }
        if (!seen)
            table_[at] = {hash, static_cast<uint32_t>(entry)};
    }
}

int MaterialList::Find(std::string_view name) const
{
    std::call_once(listed_, [this] { ListNames(); });
    if (searches_.fetch_add(1) < 3) {
        for (std::size_t entry = 0; entry < byEntry_.size(); ++entry)
            if (byEntry_[entry] == name)
                return static_cast<int>(entry);
        return -1;
    }
    std::call_once(indexed_, [this] { BuildIndex(); });
    const auto hash = static_cast<uint32_t>(NameHash(name));
    const std::size_t mask = table_.size() - 1;
    for (std::size_t at = hash & mask; table_[at].entry != kNoEntry; at = (at + 1) & mask)
        if (table_[at].hash == hash && byEntry_[table_[at].entry] == name)
            return static_cast<int>(table_[at].entry);
    return -1;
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
