/*
 * Parses stored JSON in two passes: the text is first rewritten so that non-finite values become
 * strings the parser accepts, then parsed while a callback watches for repeated keys.
 */
#include "Framework/Save/SaveCodec.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace Kestrel::SaveCodec {

namespace {

// Deliberately loose: it only finds where a number token ends, and a malformed one such as "1-2"
// is left for the parser to refuse.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// `text` with each bare NaN, Infinity, -Infinity and each number that overflows a double replaced
// by a marked JSON text; everything inside strings is left as it is.
std::string MarkNonFinite(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto mark = [&out](const std::string& token) {
        out += "\"\\u0001nonfinite:" + token + "\"";
    };
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            ++i;
            // The character after a backslash is passed over, so \" does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            ++i;
            continue;
        }
        bool word = false;
        // Tried before the number branch, which would otherwise take the '-' of -Infinity as a
        // token of its own.
        for (const char* bare : {"-Infinity", "Infinity", "NaN"}) {
            const std::size_t length = std::char_traits<char>::length(bare);
            if (text.compare(i, length, bare) == 0) {
                mark(bare);
                i += length;
                word = true;
                break;
            }
        }
        if (word) continue;
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && IsNumberChar(text[end])) ++end;
            const std::string token = text.substr(i, end - i);
            char* parsedEnd = nullptr;
            const double number = std::strtod(token.c_str(), &parsedEnd);
            if (parsedEnd == token.c_str() + token.size() && std::isinf(number)) {
                mark(token);
            } else {
                out += token;
            }
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

SaveJson Parse(const std::string& text) {
    // One set of keys per open object, innermost last.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const SaveJson::parser_callback_t callback = [&](int, SaveJson::parse_event_t event,
                                                     SaveJson& parsed) {
        using Event = SaveJson::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end && !open.empty()) open.pop_back();
        // Compares only with keys of the innermost open object: {"a":{"a":1}} passes,
        // {"a":1,"a":2} does not. The first repeat is kept for the message.
        if (event == Event::key && !open.empty() && duplicate.empty() &&
            !open.back().insert(parsed.get<std::string>()).second) {
            duplicate = parsed.get<std::string>();
        }
        return true;
    };
    SaveJson json = SaveJson::parse(MarkNonFinite(text), callback);
    // Thrown only after parsing ends, so a syntax error anywhere in the text is reported first.
    if (!duplicate.empty()) {
        throw SaveFormatError("key '" + duplicate + "' appears twice in one object");
    }
    return json;
}

}  // namespace Kestrel::SaveCodec
