#pragma once
// The parts of a date serial all at once, as Year, Month, Day, Hour, Minute and Second give them
// one by one: a stamp writes them all.

namespace vb {

struct DateParts {
    int year, month, day, hour, minute, second;
};

DateParts PartsOf(double serial);

}  // namespace vb
