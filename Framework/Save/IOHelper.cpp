/*
 * Wraps file access and keeps single records in enciphered text files. SetData turns a record into
 * JSON, enciphers it and writes it; GetData goes back through ReadText, RijndaelDecrypt and the
 * parser with the same key. Serializing, the key and the cipher are delegated, so these files
 * follow the preference store's format.
 */
#include "Framework/Save/IOHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"

namespace fs = std::filesystem;

bool IOHelper::IsFileExists(const std::string& path) {
    std::error_code ec;
    // False for a folder, and also when the path cannot be examined, as the error code is dropped.
    return fs::is_regular_file(path, ec);
}

bool IOHelper::IsDirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void IOHelper::CreateDirectory(const std::string& path) {
    if (!IsDirectoryExists(path)) fs::create_directories(path);
}

void IOHelper::CreateFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A stream that failed to open ignores the write and still tests false here.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void IOHelper::CreateAssetBundle(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (IsFileExists(path)) return;
    // For "a/b/c.ab" this creates "a/b". "c.ab" has no slash and "/c.ab" has it at 0, so neither
    // has a folder to make.
    if (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
        CreateDirectory(path.substr(0, slash));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> IOHelper::LoadABFrom(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open asset package " + path);
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The folder must already exist, since CreateFile makes none.
void IOHelper::SetData(const std::string& path, const BaseSaveInfo& data) {
    CreateFile(path, RijndaelEncrypt(SerializeObject(data), SecretKey()));
}

std::string IOHelper::RijndaelEncrypt(std::string_view text, std::string_view key) {
    return Kestrel::SaveCipher::Encrypt(text, key);
}

std::string IOHelper::RijndaelDecrypt(std::string_view text, std::string_view key) {
    return Kestrel::SaveCipher::Decrypt(text, key);
}

std::string IOHelper::SerializeObject(const BaseSaveInfo& data) {
    return PreferenceStoreHelper::SerializeObject(data);
}

std::string IOHelper::md5(std::string_view text) {
    return Kestrel::SaveCipher::Md5Hex(text);
}

std::string IOHelper::md5file(const std::string& path) {
    return Kestrel::SaveCipher::Md5HexOfFile(path);
}

std::string IOHelper::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Tells a file that cannot be opened from an empty one, which gives empty text. The message
    // already names the path, so GetData calls this outside its try block.
    if (!in) throw std::runtime_error("cannot open " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string& IOHelper::SecretKey() {
    return PreferenceStoreHelper::Secret();
}
