#include "layouts/PrintValues.h"

void setLabelDefaultsIfUnset(PrintValues& values)
{
    if (values.labelset[4] == 0 || values.labelset[5] == 0)
        values.labelset = {3, 6, 5, 7, 60, 30, 5, 15};
}
