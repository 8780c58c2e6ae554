/*
 * Makes sure a folder exists, reporting failure through the return value and a text rather than by
 * throwing.
 */
#include "engine/storage/Paths.h"

#include <system_error>

namespace engine {

bool ensureFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    // Checked again because creation may report no error when a plain file holds the name.
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    if (error) {
        *error = "cannot create folder '" + folder.string() +
                 "': " + (ec ? ec.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

} // namespace engine
