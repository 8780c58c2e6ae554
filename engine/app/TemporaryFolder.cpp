/*
 * Owns at most one uniquely named temporary folder, made by create() and deleted with its contents
 * by remove().
 */
#include "engine/app/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

bool TemporaryFolder::create(const std::string& prefix, std::string* error) {
    // A second create() first deletes the folder from the first, so none is left behind.
    remove();
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp overwrites the six X characters in place, so afterwards pattern holds the real name.
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        if (error) *error = "cannot create a temporary folder in " + base.string();
        return false;
    }
    path_ = pattern;
    return true;
}

void TemporaryFolder::remove() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code overload reports failures without throwing, which matters because the
    // destructor comes through here.
    std::filesystem::remove_all(path_, ec);
    path_.clear();
}

} // namespace engine
