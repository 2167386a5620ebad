// The path of an effect parameter below its unit, as the editors' watch lists name it:
// parameter 0 is "par/01", parameter 63 "par/64".
#pragma once

#include <string>

inline std::string effectParamPath (int number)
{
    const int n = number + 1;
    return std::string ("par/") + (char) ('0' + n / 10) + (char) ('0' + n % 10);
}
