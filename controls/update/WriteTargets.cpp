#include "controls/update/WriteTargets.h"

#include "engine/JXaccess.h"
#include "engine/MemberTargets.h"
#include "liveserver/LiveAddress.h"
#include "liveserver/ValueFile.h"
#include "logview/TransactionFile.h"
#include "platform/vb/Strings.h"

namespace jxupdate {

void RefuseMemberTargets(const EntryState& state) {
    auto engine = state.Engine();
    jxaccess::RefuseTransactionFileTarget(transactions::TransactionFilePath(engine->LogFile(), state.AppPath),
                                          engine->Filename());
    auto fields = engine->Fields();
    for (int32_t i = 1; i <= fields->Count(); ++i) {
        // As the outputs are written: the address trimmed.
        const std::string address = vb::Trim(fields->Item(vb::Variant(i))->OutputFile());
        if (jxcom::KindOf(address) == jxcom::AddressKind::File)
            jxcom::RefuseValueFileTarget(address, engine->Filename());
    }
}

}  // namespace jxupdate
