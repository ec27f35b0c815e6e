#pragma once
// Three sources and a target list loaded into both trees without a window.
#include <string>
#include <vector>

#include "merge/MergeModel.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/tests/WindowFixture.h"

namespace jxmerge::testing {

class EditingFixture : public WindowFixture {
protected:
    // The target variables after Date and Time are named Var3, Var4, ... by position.
    void LoadBoth(const std::vector<std::string>& xrefs) {
        AddThreeSources();
        WriteTarget(xrefs);
        ASSERT_TRUE(LoadMergeFields());
        ASSERT_TRUE(qt::LoadSourceTree(sources));
        qt::LoadTargetTree(target, sources);
    }

    // Each target variable as "name xref".
    static std::vector<std::string> Targets() {
        std::vector<std::string> texts;
        for (int32_t i = 1; i <= Merge().TargetCount; ++i)
            texts.push_back(Merge().TargetFields(i)->Name() + " " + Merge().TargetFields(i)->XRef());
        return texts;
    }

    // Each top-level target node as "key tag text", its children as "  key tag text".
    std::vector<std::string> TargetNodes() const {
        std::vector<std::string> lines;
        for (const jxqt::KeyedNode* node : target.All()) {
            if (!node->Parent()) continue;
            const std::string indent = node->Parent()->Parent() ? "  " : "";
            lines.push_back(indent + node->Key() + " " + std::to_string(node->Tag()) + " " + node->Text());
        }
        return lines;
    }

    std::vector<std::string> PlainVariables() const {
        std::vector<std::string> keys;
        for (const jxqt::KeyedNode* node : sources.All())
            if (node->Parent() && node->Parent()->Key() != qt::kRootKey && !node->Bold())
                keys.push_back(node->Key());
        return keys;
    }

    jxqt::KeyedNodes sources, target;
};

}  // namespace jxmerge::testing
