// Loading the merge window's two trees from the model (three sources of 2,000 variables, 2,000
// target variables merging three items each) into the tree controls, against adding the same nodes
// to the same controls plainly. Ratio target: within 3.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/RatioCompare.h"
#include "merge/MergeState.h"
#include "merge/qt/MergeTrees.h"
#include "platform/qt/KeyedTree.h"

namespace {

// PrepareModel and AddPlainly both take their sizes from here, so the two sides build the same
// trees: 1 + 3 + 3 × 2,000 = 6,004 source nodes, and 1 + 2,000 + 2,000 × 3 = 8,001 target nodes.
constexpr int kSources = 3;
constexpr int kVariables = 2000;
constexpr int kTargets = 2000;

// Variable 15 of source 2 becomes "2V15". AddPlainly uses the text as a node key and PrepareModel
// as an entry in a target's list, so both follow one format.
std::string Item(int source, int variable) {
    return std::to_string(source) + "V" + std::to_string(variable);
}

void PrepareModel() {
    using namespace jxmerge;
    // The state behind Merge() outlives this call and the loops below add to it, so it is reset
    // first.
    ResetMergeForTesting();
    MergeState& m = Merge();
    for (int s = 1; s <= kSources; ++s) {
        AccessInfoPtr source = m.Sources.Add("line" + std::to_string(s) + ".jxt");
        source->TemplateAlias = "Line" + std::to_string(s);
        for (int f = 1; f <= kVariables; ++f) {
            jxaccess::Field field;
            field.setName("Value" + std::to_string(f));
            source->Fields()->Add(field);
        }
    }
    m.TargetTitle = "Merged";
    for (int i = 1; i <= kTargets; ++i) {
        jxaccess::Field& field = *m.TargetFields(i);
        field.setName("Value" + std::to_string(i));
        // Target 15 gets "1V15,2V15,3V15". The three sources are written out here, so a change of
        // kSources has to be carried into this line too.
        field.setXRef(Item(1, i) + "," + Item(2, i) + "," + Item(3, i));
    }
    m.TargetCount = kTargets;
}

// The same nodes, keys and texts as the two loads give, added without the model.
void AddPlainly(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target) {
    sources.Clear();
    jxqt::KeyedNode& root = sources.Add(nullptr, "ROOT", "Source Templates");
    for (int s = 1; s <= kSources; ++s) {
        jxqt::KeyedNode& source = sources.Add(&root, "T" + std::to_string(s), "Line" + std::to_string(s));
        for (int f = 1; f <= kVariables; ++f) sources.Add(&source, Item(s, f), "Value" + std::to_string(f));
    }
    target.Clear();
    jxqt::KeyedNode& targetRoot = target.Add(nullptr, "ROOT", "Merged");
    for (int i = 1; i <= kTargets; ++i) {
        // The "P" keeps the parent's key, such as "P1V15", apart from that of its first child,
        // "1V15", in the same node collection.
        jxqt::KeyedNode& node = target.Add(&targetRoot, "P" + Item(1, i),
                                           "V" + std::to_string(i) + " - Value" + std::to_string(i));
        for (int s = 1; s <= kSources; ++s)
            target.Add(&node, Item(s, i), "Line" + std::to_string(s) + "_Value" + std::to_string(i));
    }
}

void BM_LoadMergeTrees(benchmark::State& state) {
    // Qt needs its application object before the first widget is made, so this precedes the tree
    // controls.
    jxbench::OffscreenApp();
    PrepareModel();
    jxqt::KeyedTree plainSources, plainTarget, tvSources, tvTarget;
    jxbench::Compare(
        state, [&] { AddPlainly(plainSources.Nodes(), plainTarget.Nodes()); },
        [&] {
            jxmerge::qt::LoadSourceTree(tvSources.Nodes());
            // The target load is handed the source tree's nodes, so the source tree is loaded
            // before it.
            jxmerge::qt::LoadTargetTree(tvTarget.Nodes(), tvSources.Nodes());
        });
    state.counters["target_nodes"] = tvTarget.Nodes().Count();
}
BENCHMARK(BM_LoadMergeTrees)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
