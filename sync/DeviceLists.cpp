/*
 * Builds the nested lists PPCINFO, Templates, Records and Values. Each Add fills a new item,
 * stores it under its key and returns the shared pointer, so the caller can go on filling the
 * listed object.
 */
#include "sync/DeviceLists.h"

namespace jxsync {

namespace {
// The lists create a missing sub-collection on first read.
template <class T>
T& Created(std::shared_ptr<T>& slot) {
    // Reading therefore changes the owner, but callers never meet a null list. The reference holds
    // only until a setter replaces the list.
    if (!slot) slot = std::make_shared<T>();
    return *slot;
}
}  // namespace

Values::Ptr Values::Add(const vb::Variant& Value, int16_t VarNO, const std::string& sKey) {
    auto item = std::make_shared<PPCValue>();
    item->Value = Value;
    item->VarNO = VarNO;
    KeyedRows::Add(item, sKey);
    return item;
}

jxsync::Values& PPCRecords::Values() {
    return Created(values_);
}

Records::Ptr Records::Add(const std::string& DateTime, bool Download, const std::string& TemplatePath,
                          const std::string& PPCPath, const std::string& Viewname, const std::string& sKey) {
    auto item = std::make_shared<PPCRecords>();
    item->DateTime = DateTime;
    item->Download = Download;
    item->TemplatePath = TemplatePath;
    item->PPCPath = PPCPath;
    item->Viewname = Viewname;
    // Raises for a duplicate key, in which case the new item is simply discarded and the list
    // stays as it was.
    KeyedRows::Add(item, sKey);
    item->Key = sKey;
    return item;
}

jxsync::Records& PPCTemplates::Records() {
    return Created(records_);
}

Templates::Ptr Templates::Add(const std::string& Viewname, const std::string& Title,
                              const std::string& DateTime, const std::string& PPCPath,
                              const std::string& PPCName, int32_t RecordCount, const std::string& Path,
                              std::shared_ptr<jxsync::Records> Records, const std::string& sKey) {
    auto item = std::make_shared<PPCTemplates>();
    item->Viewname = Viewname;
    item->Title = Title;
    item->DateTime = DateTime;
    item->PPCPath = PPCPath;
    item->PPCName = PPCName;
    item->RecordCount = RecordCount;
    item->Path = Path;
    // Null is accepted here; a list passed in is shared with other holders of the pointer, not
    // copied.
    item->setRecords(std::move(Records));
    KeyedRows::Add(item, sKey);
    item->Key = sKey;
    return item;
}

jxsync::Templates& PPCINFO::Templates() {
    return Created(templates_);
}

}  // namespace jxsync
