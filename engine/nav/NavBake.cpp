/*
 * Keeps finished navigation mesh data on disk under a name derived from the input that produced
 * it. Key hashes the geometry and the build settings, FileName turns the hash into a file name,
 * and Write and Read both go through that name, so changed input looks for a different file. A
 * file is a fixed header followed by the raw mesh bytes: Write fills the header, and Read checks
 * it before handing the bytes back. Header and hashed values are taken as they lie in memory, so
 * keys and files carry over only between builds with the same type sizes and byte order.
 */
#include "engine/nav/NavBake.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/io/Paths.h"
#include "engine/nav/NavWorld.h"

namespace engine::NavBake {
namespace {

// Raised whenever the file layout or what the build makes of its input changes.
constexpr std::uint32_t kFormat = 1;
constexpr std::array<char, 8> kMagic{'S', 'M', 'N', 'A', 'V', 'M', 'S', 'H'};

// FNV-1a over the bytes of plain values.
class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        // The bytes are copied out with memcpy, which is defined only for trivially copyable
        // types. Padding inside T would be hashed too, so pass types without gaps.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ull;
    }
    template <class T>
    void AddAll(const std::vector<T>& values) {
        // The count goes in first so that neighbouring lists cannot run together: {1,2},{3} and
        // {1},{2,3} hash differently.
        Add(values.size());
        for (const T& v : values) Add(v);
    }
    std::uint64_t hash() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Written and read as one block of 32 bytes: 8 + 4 + 4 + 8 + 8. `reserved` fills the gap that
// would otherwise stand before the 8-byte key.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t format;
    std::uint32_t reserved;
    std::uint64_t key;
    std::uint64_t size;
};

}  // namespace

std::uint64_t Key(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Hasher h;
    // With the format in the key, raising kFormat also renames the files, so older bakes are
    // simply not found.
    h.Add(kFormat);
    h.AddAll(geometry.Vertices());
    h.AddAll(geometry.Indices());
    h.AddAll(geometry.Areas());
    h.Add(geometry.SolidBoxes().size());
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        h.Add(box.center);
        h.Add(box.halfExtents);
        h.Add(box.rotation);
    }
    // The crowd's size is not part of the mesh.
    h.Add(settings.cellSize);
    h.Add(settings.cellHeight);
    h.Add(settings.agentRadius);
    h.Add(settings.agentHeight);
    h.Add(settings.agentMaxClimb);
    h.Add(settings.agentMaxSlope);
    return h.hash();
}

std::filesystem::path FileName(std::uint64_t key) {
    char name[32];
    // Padded with zeros to 16 digits: key 0x2a gives "000000000000002a.navmesh". That is 24
    // characters and the terminator, within the 32 of the buffer.
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return name;
}

std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& folder,
                                               std::uint64_t key) {
    const std::filesystem::path file = folder / FileName(key);
    std::ifstream in(file, std::ios::binary);
    // Not being able to open the file means no bake, and the caller builds instead; the throws
    // below concern a file that did open.
    if (!in) return std::nullopt;
    const auto fail = [&file](const std::string& problem) {
        return std::runtime_error("navigation mesh bake " + file.string() + ": " + problem);
    };
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) throw fail("cut short");
    if (header.magic != kMagic) throw fail("not a navigation mesh bake");
    if (header.format != kFormat) throw fail("made by another version of the game");
    if (header.key != key) throw fail("its key does not match its name");
    std::vector<unsigned char> data(static_cast<std::size_t>(header.size));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        throw fail("cut short");
    if (in.peek() != std::ifstream::traits_type::eof()) throw fail("longer than it says");
    return data;
}

void Write(const std::filesystem::path& folder, std::uint64_t key,
           const std::vector<unsigned char>& meshData) {
    const std::filesystem::path file = folder / FileName(key);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    Header header{kMagic, kFormat, 0, key, meshData.size()};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(meshData.data()),
              static_cast<std::streamsize>(meshData.size()));
    // Stream errors stick, so this one check covers the open, both writes and the flush. It also
    // catches a folder that could not be made, as the open then fails.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path PackagedFolder() {
    return Paths::AssetsDir() / "Nav";
}

}  // namespace engine::NavBake
