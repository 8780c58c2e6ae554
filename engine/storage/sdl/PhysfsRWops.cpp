/*
 * Lets SDL read a file through PhysFS by filling an SDL_RWops with callbacks over an open
 * PHYSFS_File. openPhysfsRWops stores the handle in the stream's data1, and the callbacks that
 * need it get it back through fileOf. The handle belongs to the stream from then on, and closeFile
 * gives up both together.
 */
#include "engine/storage/sdl/PhysfsRWops.h"

#include "engine/storage/physfs/PhysfsFileSystem.h"

#include <SDL.h>
#include <physfs.h>

namespace engine {

namespace {

PHYSFS_File* fileOf(SDL_RWops* rw) {
    return static_cast<PHYSFS_File*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL sizeOf(SDL_RWops* rw) {
    PHYSFS_sint64 len = PHYSFS_fileLength(fileOf(rw));
    return len < 0 ? -1 : static_cast<Sint64>(len);
}

// PHYSFS_seek takes only positions from the start, so the origin is resolved here: with a length
// of 100, RW_SEEK_END and -10 seek to 90.
Sint64 SDLCALL seekTo(SDL_RWops* rw, Sint64 offset, int whence) {
    PHYSFS_File* f = fileOf(rw);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(PHYSFS_tell(f));
    } else if (whence == RW_SEEK_END) {
        PHYSFS_sint64 len = PHYSFS_fileLength(f);
        if (len < 0) return SDL_SetError("PhysFS: size unknown: %s", PhysfsFileSystem::lastError().c_str());
        base = static_cast<Sint64>(len);
    } else if (whence != RW_SEEK_SET) {
        return SDL_SetError("PhysFS: unknown seek origin");
    }
    Sint64 target = base + offset;
    // Checked while still signed, because the cast below would turn -1 into a huge position.
    if (target < 0) return SDL_SetError("PhysFS: seek before the start");
    if (!PHYSFS_seek(f, static_cast<PHYSFS_uint64>(target)))
        return SDL_SetError("PhysFS: seek failed: %s", PhysfsFileSystem::lastError().c_str());
    return target;
}

size_t SDLCALL readSome(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
    // Also keeps the division at the end from dividing by zero.
    if (size == 0 || count == 0) return 0;
    PHYSFS_sint64 got = PHYSFS_readBytes(fileOf(rw), ptr, static_cast<PHYSFS_uint64>(size) * count);
    if (got < 0) {
        SDL_SetError("PhysFS: read failed: %s", PhysfsFileSystem::lastError().c_str());
        return 0;
    }
    // SDL counts whole items: 10 bytes read with a size of 4 return 2.
    return static_cast<size_t>(got) / size;
}

size_t SDLCALL refuseWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("PhysFS: resources are read-only");
    return 0;
}

int SDLCALL closeFile(SDL_RWops* rw) {
    int ok = PHYSFS_close(fileOf(rw));
    SDL_FreeRW(rw);
    return ok ? 0 : -1;
}

} // namespace

SDL_RWops* openPhysfsRWops(std::string_view virtualPath, std::string* error) {
    // PhysFS needs a null-terminated string, which a string_view does not promise.
    std::string path(virtualPath);
    PHYSFS_File* f = PHYSFS_isInit() ? PHYSFS_openRead(path.c_str()) : nullptr;
    if (!f) {
        if (error)
            *error = "cannot open '" + path +
                     "': " + (PHYSFS_isInit() ? PhysfsFileSystem::lastError() : "PhysFS is not running");
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        // No stream owns the handle yet, so it must be closed here or it would leak.
        PHYSFS_close(f);
        if (error) *error = "cannot open '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    rw->size = sizeOf;
    rw->seek = seekTo;
    rw->read = readSome;
    rw->write = refuseWrite;
    rw->close = closeFile;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = f;
    return rw;
}

} // namespace engine
