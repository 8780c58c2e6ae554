// A fresh, empty folder under the system's temporary folder, removed with everything in it
// when this object goes. For runs that must not see (or leave) files of earlier runs.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder() { remove(); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Creates the folder ("<tmp>/<prefix>-XXXXXX"). False with `error` when it cannot.
    bool create(const std::string& prefix, std::string* error);
    // Removes the folder now (also done by the destructor).
    void remove();

    const std::filesystem::path& path() const { return path_; }
    bool empty() const { return path_.empty(); }

private:
    std::filesystem::path path_;
};

} // namespace engine
