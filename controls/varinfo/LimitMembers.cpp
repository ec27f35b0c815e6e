/*
 * Keeps one table that pairs each limit with its Field and jxChartLimits members, so that callers
 * such as SyncFields loop over rows instead of repeating code for each limit.
 */
#include "controls/varinfo/LimitMembers.h"

namespace jxvarinfo {

const std::array<LimitMember, 7>& LimitMembers() {
    using F = jxaccess::Field;
    using L = jxrep::jxChartLimits;
    // Built on the first call and then shared. Entries follow LimitMember's member order; a UCL
    // pointer in the UWL row would still compile, as the types match.
    static const std::array<LimitMember, 7> rows{{
        {"USL", &F::USLflag, &F::setUSLflag, &F::USL, &F::setUSL, &L::USL, &L::USLType},
        {"UCL", &F::UCLflag, &F::setUCLflag, &F::UCL, &F::setUCL, &L::UCL, &L::UCLType},
        {"UWL", &F::UWLflag, &F::setUWLflag, &F::UWL, &F::setUWL, &L::UWL, &L::UWLType},
        {"Target", &F::TGTflag, &F::setTGTflag, &F::TGT, &F::setTGT, &L::TGT, &L::TGTType},
        {"LWL", &F::LWLflag, &F::setLWLflag, &F::LWL, &F::setLWL, &L::LWL, &L::LWLType},
        {"LCL", &F::LCLflag, &F::setLCLflag, &F::LCL, &F::setLCL, &L::LCL, &L::LCLType},
        {"LSL", &F::LSLflag, &F::setLSLflag, &F::LSL, &F::setLSL, &L::LSL, &L::LSLType},
    }};
    return rows;
}

}  // namespace jxvarinfo
