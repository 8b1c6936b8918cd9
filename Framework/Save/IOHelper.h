// File helpers of the framework: existence, folders, text and package files, file-kept records
// and MD5 digests.
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Save/BaseSaveInfo.h"

class IOHelper {
public:
    static bool IsFileExists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);
    // Creates the folder (and its parents) if it does not exist.
    static void CreateDirectory(const std::string& path);
    // Creates or overwrites a text file.
    static void CreateFile(const std::string& path, std::string_view text);
    // Writes `bytes` to `path` unless a file is already there (then it is left untouched); makes
    // the folders up to the last '/' first.
    static void CreateAssetBundle(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // The bytes of an asset package file; throws std::runtime_error naming the file.
    static std::vector<std::uint8_t> LoadABFrom(const std::string& path);

    // A record kept in a text file with the same JSON and cipher as the preference store.
    static void SetData(const std::string& path, const BaseSaveInfo& data);
    // Throws std::runtime_error naming the file when it cannot be read, deciphered or parsed.
    template <class T>
    static T GetData(const std::string& path) {
        const std::string text = ReadText(path);
        T record;
        try {
            record.ReadJson(Kestrel::SaveJson::parse(RijndaelDecrypt(text, SecretKey())));
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ": " + error.what());
        }
        return record;
    }

    static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
    static std::string RijndaelDecrypt(std::string_view text, std::string_view key);
    static std::string SerializeObject(const BaseSaveInfo& data);
    template <class T>
    static T DeserializeObject(std::string_view text) {
        T record;
        record.ReadJson(Kestrel::SaveJson::parse(text));
        return record;
    }

    // MD5 of the UTF-8 bytes, 32 lowercase hexadecimal digits.
    static std::string md5(std::string_view text);
    // MD5 of the file's bytes; throws std::runtime_error "md5file() fail, error:<cause>".
    static std::string md5file(const std::string& path);

private:
    static std::string ReadText(const std::string& path);
    static const std::string& SecretKey();
};
