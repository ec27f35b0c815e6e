#pragma once
// The open application as the formula library sees it: variable definitions, global rules and the
// record buffer of one JXaccess.
#include "engine/formula/RecordHost.h"

namespace jxaccess {

class JXaccess;

class FormulaHost : public formula::RecordHost {
public:
    explicit FormulaHost(JXaccess& file) : file_(file) {}

    int FieldCount() const override;
    formula::VariableFacts Variable(int fieldNo) const override;
    int RuleCount() const override;
    formula::RuleFacts Rule(int ruleNo) const override;
    uint64_t DefinitionsStamp() const override;
    double RecordDate() const override;
    std::string GetFieldText(int fieldNo) const override;
    vb::Variant GetTypedValue(int fieldNo) const override;
    void PutFieldValue(int fieldNo, const vb::Variant& value) override;
    void GetRecord(int32_t recordNo) override;
    bool Deleted() const override;

private:
    JXaccess& file_;
};

}  // namespace jxaccess
