#include "engine/GoneWhileWaiting.h"

#include <utility>

#include "engine/FileSetExchange.h"
#include "engine/TextConventions.h"

namespace jxaccess {

GoneWhileWaiting::GoneWhileWaiting(std::string data, std::string templatePath, std::string base)
    : data_(std::move(data)), template_(std::move(templatePath)), base_(std::move(base)) {}

bool GoneWhileWaiting::Now(const files::FileIdentity& waitedFor) {
    if (!Absent()) {
        mover_.reset();
        return false;
    }
    const std::string holder = files::lockHolderOf(waitedFor);
    if (!mover_) mover_ = holder;
    // Looked at again after the holder: an exchange that ended meanwhile has put its files in place.
    return (holder.empty() || holder != *mover_) && Absent();
}

bool GoneWhileWaiting::Absent() const {
    return !PathExists(data_) && !PathExists(template_) && !ExchangePending(base_);
}

}  // namespace jxaccess
