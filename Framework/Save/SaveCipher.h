// The save cipher and digests: AES-256-ECB with PKCS#7 padding, Base64 and MD5, through OpenSSL.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestrel {

// A value that is not valid Base64 or does not decipher with the key; the message says which.
class SaveCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveCipher {
public:
    static constexpr std::size_t kKeyBytes = 32;

    // Enciphers `plain` with the 32-byte `key` and returns standard Base64 with padding.
    // Throws std::invalid_argument for a key of another length.
    static std::string Encrypt(std::string_view plain, std::string_view key);
    // Reverses Encrypt; throws SaveCipherError for text that is not strict Base64 or does not
    // decipher (wrong key, truncated or altered data).
    static std::string Decrypt(std::string_view base64, std::string_view key);

    static std::string Base64Encode(std::string_view bytes);
    // Strict: standard alphabet, length a multiple of 4, '=' only as the final padding.
    static std::string Base64Decode(std::string_view text);

    // MD5 of the bytes as 32 lowercase hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
    // MD5 of a file's bytes; throws std::runtime_error "md5file() fail, error:<cause>".
    static std::string Md5HexOfFile(const std::filesystem::path& file);
};

}  // namespace Kestrel
