// The blend's table on its own, for a processor whose tests cannot link the rest: each row on every path that the
// processor runs, with a line for each that goes wrong and a failing status if any does.

#include "BlendTable.h"

#include <cstdio>

int main()
{
    int wrong = 0;
    int laid = 0;
    for (const host::BlendPath path : host::blendPaths())
        for (const blendtable::Row& row : blendtable::rows()) {
            ++laid;
            if (const int pixel = blendtable::firstWrongPixel(row, path); pixel >= 0) {
                std::printf("%s: %s: pixel %d is wrong\n", std::string(nameOf(path)).c_str(),
                            blendtable::describe(row).c_str(), pixel);
                ++wrong;
            }
        }
    std::printf("%d of %d rows laid on wrongly, by", wrong, laid);
    for (const host::BlendPath path : host::blendPaths())
        std::printf(" %s", std::string(nameOf(path)).c_str());
    std::printf("\n");
    return wrong == 0 ? 0 : 1;
}
