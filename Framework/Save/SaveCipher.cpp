/*
 * Enciphers and deciphers save text and computes MD5 digests, with OpenSSL doing the arithmetic.
 * Encrypt and Decrypt mirror each other: both check the key length and share RunCipher, with
 * Base64 applied after it in one and undone before it in the other. Faults in the stored text
 * surface as SaveCipherError, while a key of the wrong length or an unavailable algorithm raises
 * another type, so a caller can tell a bad entry from a bad setup.
 */
#include "Framework/Save/SaveCipher.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace Kestrel {
namespace {

// Lets unique_ptr free the OpenSSL context on each way out, including the throws.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Must run before RunCipher: OpenSSL receives only a pointer to the key and reads 32 bytes from
// it, whatever the view's length.
void CheckKey(std::string_view key) {
    if (key.size() != SaveCipher::kKeyBytes) {
        throw std::invalid_argument("the save secret must be 32 bytes, it has " +
                                    std::to_string(key.size()));
    }
}

// Runs one whole AES-256-ECB pass; false when the final block does not unpad.
bool RunCipher(bool encrypt, std::string_view input, std::string_view key, std::string& output) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) throw std::bad_alloc();
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                          encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("AES-256-ECB is not available");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough room. For 20 bytes of input the
    // buffer is 36: Update writes 16, Final writes 16, and the resize below trims it to 32.
    output.resize(input.size() + 16);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        return false;
    }
    // When deciphering, this call checks and strips the padding. On false, `output` still has its
    // scratch size, so callers must not use it.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) return false;
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return true;
}

std::string ToHex(const unsigned char* digest, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f becomes "3f".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string SaveCipher::Encrypt(std::string_view plain, std::string_view key) {
    CheckKey(key);
    std::string cipherText;
    if (!RunCipher(true, plain, key, cipherText)) throw std::runtime_error("AES encipher failed");
    return Base64Encode(cipherText);
}

std::string SaveCipher::Decrypt(std::string_view base64, std::string_view key) {
    CheckKey(key);
    std::string cipherText = Base64Decode(base64);
    // Even an empty text enciphers to one full block of padding, so zero bytes cannot come from
    // Encrypt. This is where the empty text of a missing entry is refused.
    if (cipherText.empty() || cipherText.size() % 16 != 0) {
        throw SaveCipherError("does not decipher: " + std::to_string(cipherText.size()) +
                              " bytes is not a whole number of AES blocks");
    }
    std::string plain;
    if (!RunCipher(false, cipherText, key, plain)) {
        throw SaveCipherError("does not decipher: bad padding (wrong key or altered data)");
    }
    return plain;
}

std::string SaveCipher::Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator and is
    // not in the returned length.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string SaveCipher::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw SaveCipherError("not valid Base64: length " + std::to_string(text.size()) +
                              " is not a multiple of 4");
    }
    // The loop checks each character itself because EVP_DecodeBlock tolerates surrounding
    // whitespace. It also counts the '=' signs for the trim at the end: "QQ==" counts 2, decodes
    // to 3 bytes and keeps 1, the letter A.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Accepts '=' only in the last two places, and in the first of them only when another
        // follows: "QQ=A" is refused at offset 2.
        if (c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=')) {
            ++padding;
        } else if (!IsBase64Char(c)) {
            throw SaveCipherError("not valid Base64: unexpected character at offset " +
                                  std::to_string(i));
        }
    }
    std::string bytes(3 * (text.size() / 4), '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                 reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    // Has to come before the cast below, which would turn a negative length into a huge size.
    if (length < 0) throw SaveCipherError("not valid Base64");
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string SaveCipher::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return ToHex(digest, length);
}

std::string SaveCipher::Md5HexOfFile(const std::filesystem::path& file) {
    // The try spans the whole body so that open, digest and read failures all carry the same
    // message prefix.
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + file.string());
        std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
        if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
            throw std::runtime_error("MD5 is not available");
        }
        std::vector<char> buffer(1 << 16);
        // The last read usually comes up short and sets the fail state, yet its bytes count, so
        // they are added before the loop tests the stream again. A file of 70000 bytes is hashed
        // as 65536 and then 4464.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (in.gcount() > 0) {
                EVP_DigestUpdate(context.get(), buffer.data(),
                                 static_cast<std::size_t>(in.gcount()));
            }
        }
        // The loop ends the same way at end of file and on a read error; without this test a
        // digest of part of the file would be returned.
        if (in.bad()) throw std::runtime_error("cannot read " + file.string());
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(context.get(), digest, &length);
        return ToHex(digest, length);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
    }
}

}  // namespace Kestrel
