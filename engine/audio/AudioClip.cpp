/*
 * Builds clips from a resource path and gives the volume groups their text names.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::make(std::string path, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    size_t slash = path.find_last_of('/');
    std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = leaf.find_last_of('.');
    // Only the last dot cuts, and a leading dot is kept: "Sounds/a.b.ogg" gives "a.b", while
    // ".ogg" stays whole.
    clip->name = dot == std::string::npos || dot == 0 ? leaf : leaf.substr(0, dot);
    clip->path = std::move(path);
    clip->length = lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

const char* toString(AudioGroup group) {
    return group == AudioGroup::Music ? "music" : "sound";
}

} // namespace engine
