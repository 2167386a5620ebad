// Shares a unit with the next file where units are made: what it includes reaches that file.
#include <map>

int countOfFirstTable()
{
    return static_cast<int> (std::map<int, int> { { 1, 2 } }.size());
}
