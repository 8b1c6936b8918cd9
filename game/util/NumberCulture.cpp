// The number culture: separators by language and region, and the device's current culture.
#include "game/util/NumberCulture.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// One row of the table; the views point at string literals, so they stay valid for the whole run.
struct Separators {
    std::string_view key;  // "ll" for a language, "ll_RR" for a region that differs from it
    std::string_view group;
    std::string_view decimal;
};

// More than one byte long in UTF-8, so a separator has to be a string and not a single char.
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

// Regions come before their language so the more precise entry wins.
constexpr std::array<Separators, 38> kTable = {{
    {"de_CH", "\u2019", "."},
    {"it_CH", "\u2019", "."},
    {"fr_CH", kNarrowNoBreakSpace, ","},
    {"es_MX", ",", "."},
    {"es_US", ",", "."},
    {"pt_PT", kNoBreakSpace, ","},
    {"en_ZA", kNoBreakSpace, ","},
    {"en", ",", "."},
    {"zh", ",", "."},
    {"ja", ",", "."},
    {"ko", ",", "."},
    {"th", ",", "."},
    {"he", ",", "."},
    {"hi", ",", "."},
    {"ms", ",", "."},
    {"fil", ",", "."},
    {"de", ".", ","},
    {"es", ".", ","},
    {"it", ".", ","},
    {"nl", ".", ","},
    {"pt", ".", ","},
    {"id", ".", ","},
    {"tr", ".", ","},
    {"da", ".", ","},
    {"el", ".", ","},
    {"ro", ".", ","},
    {"vi", ".", ","},
    {"hr", ".", ","},
    {"sl", ".", ","},
    {"fr", kNarrowNoBreakSpace, ","},
    {"ru", kNoBreakSpace, ","},
    {"uk", kNoBreakSpace, ","},
    {"pl", kNoBreakSpace, ","},
    {"cs", kNoBreakSpace, ","},
    {"sk", kNoBreakSpace, ","},
    {"sv", kNoBreakSpace, ","},
    {"nb", kNoBreakSpace, ","},
    {"fi", kNoBreakSpace, ","},
}};

// Empty until the first Current or SetCurrent; being a function-local static, it is ready even
// when used during the start-up of other globals.
std::optional<NumberCulture>& CurrentSlot() {
    static std::optional<NumberCulture> current;
    return current;
}

}  // namespace

NumberCulture NumberCulture::EnUS() {
    return NumberCulture{};
}

// Finds the first row matching the whole name or just its language. "de_CH.UTF-8" stops at the
// region row and groups with U+2019, while "de_AT" has no row of its own, takes "de" and is named
// "de-AT".
NumberCulture NumberCulture::FromLocaleName(const std::string& localeName) {
    // "ll_RR.codeset@modifier": only language and region matter here.
    std::string base = localeName.substr(0, localeName.find_first_of(".@"));
    for (char& c : base) {
        // Accepts "de-DE" too, as the table keys use underscores.
        if (c == '-') c = '_';
    }
    const std::string language = base.substr(0, base.find('_'));
    if (language.empty() || base == "C" || base == "POSIX") return EnUS();

    for (const Separators& entry : kTable) {
        if (entry.key == base || entry.key == language) {
            NumberCulture culture;
            culture.name = base;
            if (auto underscore = culture.name.find('_'); underscore != std::string::npos) {
                culture.name[underscore] = '-';
            }
            culture.groupSeparator = std::string(entry.group);
            culture.decimalSeparator = std::string(entry.decimal);
            return culture;
        }
    }
    return EnUS();
}

NumberCulture NumberCulture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even when its locale is unknown: LC_ALL=C with
        // LANG=de_DE gives en-US.
        if (value != nullptr && *value != '\0') return FromLocaleName(value);
    }
    return EnUS();
}

const NumberCulture& NumberCulture::Current() {
    auto& current = CurrentSlot();
    // The environment is read here once at most; later changes to it go unnoticed, and a
    // SetCurrent made earlier prevents the read.
    if (!current) current = FromEnvironment();
    return *current;
}

// Overwrites the shared slot, so a reference obtained from Current earlier shows the new culture
// too.
void NumberCulture::SetCurrent(NumberCulture culture) {
    CurrentSlot() = std::move(culture);
}
