// The number culture: which characters separate digit groups and decimals on this device.
#pragma once

#include <string>

class NumberCulture {
public:
    std::string name = "en-US";
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    static NumberCulture EnUS();

    // The culture of a POSIX locale name such as "de_DE.UTF-8", "fr_FR" or "C"; names this
    // table does not know, and the C and POSIX locales, give en-US.
    static NumberCulture FromLocaleName(const std::string& localeName);

    // The device's culture, read from LC_ALL, then LC_NUMERIC, then LANG (the first that is set
    // and not empty), falling back to en-US.
    static NumberCulture FromEnvironment();

    // The culture the formatters use. Starts as FromEnvironment() on first use.
    static const NumberCulture& Current();

    // Replaces the culture the formatters use (tests pin en-US this way).
    static void SetCurrent(NumberCulture culture);
};
