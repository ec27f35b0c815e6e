#pragma once
// A view of the first fields of a benchmark application, from its first record to its last,
// saved as view 1 and made the application's only view.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/JXaccess.h"
#include "select/JXselect.h"

namespace jxbench {

inline void WriteAllRecordsView(const std::string& base, const std::string& view, int16_t fields) {
    {
        std::ofstream directory(base + ".yvm", std::ios::binary);
        directory << "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1," << view << "\r\n";
    }
    auto select = jxselect::JXselect::Create();
    select->setFilename(base);
    select->Initialize(false);
    constexpr int32_t kFirstLastRecord = 14;
    select->setFilterRangeType(0);
    select->setFromType(kFirstLastRecord);
    select->setToType(kFirstLastRecord);
    auto columns = select->ResultField();
    columns->Clear();
    for (int16_t raw = 1; raw <= fields; ++raw) {
        const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
        *columns->Add(0, raw, 0, field->Name())->JXfield() = *field;
    }
    select->SaveView(view);
}

}  // namespace jxbench
