// UTF-8 for UI texts: decoding is the glyph atlas's; this encodes code points back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
