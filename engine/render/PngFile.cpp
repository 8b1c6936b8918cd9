/*
 * Checks that the buffer covers the whole image before stb reads it, with rows packed at w * 4
 * bytes.
 */
#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>

namespace engine {

bool PngFile::Write(const std::string& file, int w, int h, const std::vector<unsigned char>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * h * 4) return false;
    return stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace engine
