// The list of every table of control rows in the program (see controls/pages/PageTables.h).
#include "controls/pages/PageTables.h"

#include <vector>

std::span<const PageTable> programPageTables()
{
    static const std::vector<PageTable> tables = {
        // { name, rows, page area, targets, first target, last target },
    };
    return tables;
}
