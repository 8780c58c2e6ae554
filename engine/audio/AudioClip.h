// A sound by resource path ("Sounds/settled") with its length in seconds. Clips are shared,
// immutable values: sources hold them by shared_ptr. Backends load the sound data by path
// the first time they play it; the engine only knows the name and the length.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name; // the last part of the path, without extension
    std::string path; // resource path, as given
    float length = 0; // seconds; 0 when unknown

    static std::shared_ptr<const AudioClip> make(std::string path, float lengthSeconds = 0);
};

// The volume groups the game's settings drive: sound effects and background music.
enum class AudioGroup { Sound, Music };

const char* toString(AudioGroup group);

} // namespace engine
