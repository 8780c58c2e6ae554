// An SDL_RWops that reads a file of the engine's virtual file system through PhysFS, so that
// SDL_image, SDL_ttf and SDL_mixer load straight from a resource folder or a zip bundle.
// It reads only; writes fail. Get virtual paths from PhysfsFileSystem::resourceVirtualPath
// or AssetBundle::virtualPath.
#pragma once

#include <string>
#include <string_view>

struct SDL_RWops;

namespace engine {

// Opens `virtualPath` for reading. The caller owns the result and closes it with
// SDL_RWclose (or hands it to an SDL loader with freesrc = 1). Null on failure, with `error`
// naming the path and PhysFS's reason.
SDL_RWops* openPhysfsRWops(std::string_view virtualPath, std::string* error = nullptr);

} // namespace engine
