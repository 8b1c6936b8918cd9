// General short-scale formatter: 1234567 as "1.2 million" or "1.2 M" at a chosen precision.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ShortScaleString {
public:
    // Index k stands for 1000^(k+1).
    static constexpr std::array<std::string_view, 11> ShortScaleSymbolReference = {
        "K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D"};
    static constexpr std::array<std::string_view, 101> ShortScaleReference = {
        "thousand",
        "million",
        "billion",
        "trillion",
        "quadrillion",
        "quintillion",
        "sextillion",
        "septillion",
        "octillion",
        "nonillion",
        "decillion",
        "undecillion",
        "duodecillion",
        "tredecillion",
        "quattuordecillion",
        "quindecillion",
        "sexdecillion",
        "septendecillion",
        "octodecillion",
        "novemdecillion",
        "vigintillion",
        "unvigintillion",
        "duovigintillion",
        "trevigintillion",
        "quattuorvigintillion",
        "quinvigitillion",
        "sexvigintillion",
        "septenvigitillion",
        "octovigintillion",
        "novemvigitillion",
        "trigintillion",
        "untrigintillion",
        "duotrigintillion",
        "tretrigintillion",
        "quattuortrigintillion",
        "quintrigintillion",
        "sextrigintillion",
        "septentrigintillion",
        "octotrigintillion",
        "novemtrigintillion",
        "quadragintillion",
        "unquadragintillion",
        "duoquadragintillion",
        "trequadragintillion",
        "quattuorquadragintillion",
        "quinquadragintillion",
        "sexquadragintillion",
        "septenquadragintillion",
        "octoquadragintillion",
        "novemquadragintillion",
        "quinquagintillion",
        "unquinquagintillion",
        "duoquinquagintillion",
        "trequinquagintillion",
        "quattuorquinquagintillion",
        "quinquinquagintillion",
        "sexquinquagintillion",
        "septenquinquagintillion",
        "octoquinquagintillion",
        "novemquinquagintillion",
        "sexagintillion",
        "unsexagintillion",
        "duosexagintillion",
        "tresexagintillion",
        "quattuorsexagintillion",
        "quinsexagintillion",
        "sexsexagintillion",
        "septensexagintillion",
        "octosexagintillion",
        "novemsexagintillion",
        "septuagintillion",
        "unseptuagintillion",
        "duoseptuagintillion",
        "treseptuagintillion",
        "quattuorseptuagintillion",
        "quinseptuagintillion",
        "sexseptuagintillion",
        "septenseptuagintillion",
        "octoseptuagintillion",
        "novemseptuagintillion",
        "octogintillion",
        "unoctogintillion",
        "duooctogintillion",
        "treoctogintillion",
        "quattuoroctogintillion",
        "quinoctogintillion",
        "sexoctogintillion",
        "septenoctogintillion",
        "octooctogintillion",
        "novemoctogintillion",
        "nonagintillion",
        "unnonagintillion",
        "duononagintillion",
        "trenonagintillion",
        "quattuornonagintillion",
        "quinnonagintillion",
        "sexnonagintillion",
        "septennonagintillion",
        "octononagintillion",
        "novemnonagintillion",
        "centillion"};

    // Values below 1000 or below `startShortScale` are written in full, grouped; larger ones are
    // divided by 1000 per step up to the last entry of the table (symbols when `useSymbol`, else
    // names) and followed by a space and that entry. Digits are cut, not rounded, towards minus
    // infinity at `precision` decimals (0 to 15; values outside are brought into that range).
    static std::string parseDouble(double value, int precision, double startShortScale,
                                   bool useSymbol);
    // As parseDouble, computed in single precision.
    static std::string parseFloat(float value, int precision, float startShortScale,
                                  bool useSymbol);
    // Integers keep whole units only: 2500 gives "2 thousand" at any precision.
    static std::string parseInt(std::int32_t value, int precision, int startShortScale,
                                bool useSymbol);
    static std::string parseLong(std::int64_t value, int precision, int startShortScale,
                                 bool useSymbol);
};
