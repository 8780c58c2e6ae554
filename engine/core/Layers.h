// Names of the 32 object layers. The first ones are the names every Unity-trained reader
// expects ("Default" 0, "UI" 5); a game names its own layers at start-up, e.g.
//   engine.layers().define(7, "wallpaper");
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    Layers() {
        names_[0] = "Default";
        names_[1] = "TransparentFX";
        names_[2] = "Ignore Raycast";
        names_[4] = "Water";
        names_[5] = "UI";
    }

    // Gives layer `index` (0..31) its name; false for an index out of range or an empty name.
    bool define(int index, std::string name) {
        if (index < 0 || index >= 32 || name.empty()) return false;
        names_[static_cast<size_t>(index)] = std::move(name);
        return true;
    }
    // The layer named `name`, or -1.
    int nameToLayer(std::string_view name) const {
        for (size_t i = 0; i < names_.size(); ++i)
            if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
        return -1;
    }
    const std::string& layerToName(int index) const {
        static const std::string none;
        return index >= 0 && index < 32 ? names_[static_cast<size_t>(index)] : none;
    }
    // Bit mask of the named layers; unknown names add nothing.
    template <class... Names> uint32_t mask(Names... names) const {
        uint32_t m = 0;
        for (std::string_view n : {std::string_view(names)...})
            if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
        return m;
    }

private:
    std::array<std::string, 32> names_;
};

} // namespace engine
