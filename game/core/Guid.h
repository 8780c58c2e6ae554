// Fresh random identities in the 36-character hyphenated lower-case form
// ("3f2b8c1e-9a4d-4e6f-b1c2-7d8e9f0a1b2c"), for new shop goods and achievements.
#pragma once

#include <string>

namespace game {

// A version-4 style random identity. Not for security: identities only tell records apart.
std::string newGuid();

} // namespace game
