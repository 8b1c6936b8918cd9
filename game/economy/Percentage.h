// A text with its fill fraction, as the number widgets show it.
#pragma once

#include <string>

class Percentage {
public:
    std::string txt;
    float percent = 0;
};
