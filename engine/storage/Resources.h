// Read-only resources by path, the way Unity's Resources.Load finds them: a path relative to
// the resources root, with or without the file's extension ("InitializeData/Shop" finds
// "InitializeData/Shop.json"). Paths use "/" on every platform.
//
// The engine's backend is physfs/PhysfsFileSystem; MemoryResources serves tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    virtual ~Resources() = default;

    // The path of the file `path` resolves to ("InitializeData/Shop.json"), or nothing.
    // An exact file wins; otherwise the one file in that folder whose name without its last
    // extension is the last part of `path`. When several match, the first in name order wins.
    virtual std::optional<std::string> resolve(std::string_view path) const = 0;

    // The whole file, or nothing when no file resolves or it cannot be read (the backend
    // logs why a file that exists cannot be read).
    virtual std::optional<std::string> readBytes(std::string_view path) const = 0;

    // The file's text with a UTF-8 byte-order mark removed, as authoring tools often add one.
    std::optional<std::string> readText(std::string_view path) const {
        auto bytes = readBytes(path);
        if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
        return bytes;
    }

    bool exists(std::string_view path) const { return resolve(path).has_value(); }

    // Files directly inside `folder`, as resource paths with extensions, in name order.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;

    // The files directly inside `folder` whose names end with `extension` (".png", any letter
    // case), as list() gives them. Backends answer from the folder's names alone, without
    // looking at each entry: a folder of a thousand pictures is listed with one read.
    virtual std::vector<std::string> listWithExtension(std::string_view folder,
                                                       std::string_view extension) const {
        std::vector<std::string> out;
        for (std::string& path : list(folder))
            if (endsWithIgnoringCase(path, extension)) out.push_back(std::move(path));
        return out;
    }

    static bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
        if (name.size() < suffix.size()) return false;
        std::string_view tail = name.substr(name.size() - suffix.size());
        for (size_t i = 0; i < suffix.size(); ++i) {
            char a = tail[i], b = suffix[i];
            if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
            if (a != b) return false;
        }
        return true;
    }
};

// Splits "a/b/c.ext" into folder "a/b" and leaf "c.ext"; shared lookup rule of the backends.
inline std::pair<std::string_view, std::string_view> splitResourcePath(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {std::string_view{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// True when `fileName` is `leaf` itself or `leaf` followed by one extension ("Shop.json").
inline bool resourceNameMatches(std::string_view fileName, std::string_view leaf) {
    if (fileName == leaf) return true;
    if (fileName.size() <= leaf.size() + 1 || !fileName.starts_with(leaf) || fileName[leaf.size()] != '.')
        return false;
    return fileName.find('.', leaf.size() + 1) == std::string_view::npos;
}

// Resources held in memory, keyed by full path with extension. For tests and tools.
class MemoryResources final : public Resources {
public:
    void add(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }
    void remove(std::string_view path) {
        if (auto it = files_.find(std::string(path)); it != files_.end()) files_.erase(it);
    }

    std::optional<std::string> resolve(std::string_view path) const override {
        if (files_.count(std::string(path))) return std::string(path);
        auto [folder, leaf] = splitResourcePath(path);
        for (auto& [name, bytes] : files_) {
            auto [f, l] = splitResourcePath(name);
            if (f == folder && resourceNameMatches(l, leaf)) return name;
        }
        return std::nullopt;
    }
    std::optional<std::string> readBytes(std::string_view path) const override {
        auto resolved = resolve(path);
        if (!resolved) return std::nullopt;
        return files_.at(*resolved);
    }
    std::vector<std::string> list(std::string_view folder) const override {
        std::vector<std::string> out;
        for (auto& [name, bytes] : files_)
            if (splitResourcePath(name).first == folder) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, std::string> files_; // sorted: lookups follow name order
};

} // namespace engine
