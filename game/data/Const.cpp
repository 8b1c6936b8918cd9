/*
 * Reads three configured strings through one helper that checks length and character set before
 * handing the value back. Each accessor reads its setting anew on every call, so any of them can
 * throw, at start or later. CheckSettings calls all three in turn to bring such a throw forward.
 */
#include "game/data/Const.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "engine/io/Settings.h"

namespace {

// Built-in defaults of the documented form, used when nothing is configured.
constexpr const char* kDefaultAppSecret = "mrmxancvknaxkwpbjeewjlzsyhrfmmil";
constexpr const char* kDefaultAdjustAppToken = "jpce6ryoob6q";
constexpr const char* kDefaultMaxAppToken =
    "ZY9zIRdTDScxFDGTN6Yke69NtU0WAN-2UnZGVZcryTN3GMpDJtJtMN0R66XkMNmxb4ZDWTvM7BdsuvYIKxIvrZ";

std::string ReadSecret(std::string_view setting, const char* fallback, size_t length,
                       const std::function<bool(unsigned char)>& allowed, const char* form) {
    const std::string key(setting);
    std::string value = engine::Settings::Get(key, fallback);
    // The built-in fallback passes through the same test as a configured value. The cast to
    // unsigned char matters because the cctype functions are undefined for negative char values.
    const bool valid = value.size() == length &&
                       std::all_of(value.begin(), value.end(),
                                   [&](char c) { return allowed(static_cast<unsigned char>(c)); });
    if (!valid) {
        throw std::runtime_error("Setting " + key + " (from " + engine::Settings::SourceOf(key) +
                                 ") must be " + form);
    }
    return value;
}

}  // namespace

std::string Const::APP_SECRET() {
    return ReadSecret(
        APP_SECRET_SETTING, kDefaultAppSecret, 32,
        [](unsigned char c) { return c >= 'a' && c <= 'z'; }, "32 lowercase ASCII letters");
}

// The returned strings are dropped; the calls are made for their throw, and their order decides
// which setting is reported first.
void Const::CheckSettings() {
    APP_SECRET();
    adjustAppToken();
    MAXAppToken();
}

std::string Const::adjustAppToken() {
    return ReadSecret(
        ADJUST_APP_TOKEN_SETTING, kDefaultAdjustAppToken, 12,
        [](unsigned char c) { return (c >= 'a' && c <= 'z') || std::isdigit(c); },
        "12 lowercase letters and digits");
}

std::string Const::MAXAppToken() {
    return ReadSecret(
        MAX_APP_TOKEN_SETTING, kDefaultMaxAppToken, 86,
        [](unsigned char c) { return std::isalnum(c) || c == '-'; }, "86 letters, digits and '-'");
}
