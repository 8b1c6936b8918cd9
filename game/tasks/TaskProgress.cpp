/*
 * Reads a task's saved progress text back as a number.
 */
#include "game/tasks/TaskProgress.h"

#include <charconv>
#include <stdexcept>

int TaskProgress::GetProgress() const {
    int value = 0;
    const char* begin = progress.data();
    const char* end = begin + progress.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The end check rejects trailing characters: "12x" fails although 12 was parsed.
    if (ec != std::errc() || ptr != end) {
        throw std::invalid_argument("task " + std::to_string(id) + ": progress '" + progress +
                                    "' is not a 32-bit decimal number");
    }
    return value;
}
