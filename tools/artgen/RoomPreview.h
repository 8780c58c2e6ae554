// A sample storey put together from generated pictures (floorboard, both walls, a window, a lamp,
// furniture, a carpet, cats) exactly as the house grid places them: a check that the pieces sit on
// their cells and that the set looks like one game. Written by `artgen --room-preview FILE`.
#pragma once

#include <filesystem>
#include <string>

namespace artgen {

bool writeRoomPreview(const std::filesystem::path& file, std::string* error);

} // namespace artgen
