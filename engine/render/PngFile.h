// PNG files of frames read back from a render device (screenshots).
#pragma once

#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // Writes `rgba` (w * h pixels, 4 bytes each, top row first) to `file`; false when it cannot
    // be written.
    static bool Write(const std::string& file, int w, int h,
                      const std::vector<unsigned char>& rgba);
};

}  // namespace engine
