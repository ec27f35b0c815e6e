// The report control's members for scripts, in the order of its interface.
#include <optional>

#include "charts/qt/ControlMembers.h"
#include "controls/report/qt/JXreportControl.h"
#include "platform/vb/Error.h"
#include "repository/ScriptMembers.h"

namespace jxreport::qt {

namespace {

using C = JXreportControl;
using Rep = std::shared_ptr<jxrep::JxRepository>;
using Select = std::shared_ptr<jxselect::JXselect>;

// A report needs both objects; Nothing raises 91 before anything changes.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
    // The calls below check their objects while the arguments are evaluated, so the error comes
    // before BeginReport switches drawing off. The reference stays valid during the call, because
    // the lambda's own shared_ptr parameter holds the object.
    if (!object) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *object;
}

}  // namespace

const com::PropertyTable<JXreportControl>& JXreportControl::Properties() {
    // Uses the public setter, so a script that sets Enabled triggers PropertyChanged, unlike the
    // table for saved properties.
    static const com::PropertyTable<C> table{
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
    };
    return table;
}

const com::MemberTable<JXreportControl>& JXreportControl::Members() {
    // Built once, on the first call. Methods with optional arguments go through lambdas, because a
    // member pointer does not carry default arguments.
    static const auto table =
        jxrep::ScriptMembers<C>("JXreportControl")
            .Method("GenerateHTML", &C::GenerateHTML)
            .Method("ShowReport",
                    [](C& c, Rep rep, Select select) { c.ShowReport(Required(rep), Required(select)); })
            .Method("ShowComparisonReport",
                    [](C& c, Rep rep, Select select, int32_t primaryField, int32_t primarySelection,
                       int32_t secondaryField, int32_t secondarySelection) {
                        c.ShowComparisonReport(Required(rep), Required(select), primaryField,
                                               primarySelection, secondaryField, secondarySelection);
                    })
            .Method(
                "ShowSummaryReport",
                [](C& c, Rep rep, Select select) { c.ShowSummaryReport(Required(rep), Required(select)); })
            .Method(
                "PrintReport",
                [](C& c, bool setup, std::optional<int32_t> orientation, std::optional<std::string> docName) {
                    // The defaults repeat those in the class declaration and must be changed
                    // together with them. The result is dropped, so a script does not learn from
                    // this call whether anything was printed.
                    c.PrintReport(setup, orientation.value_or(1), docName.value_or(""));
                })
            .Method("ExportReport",
                    [](C& c, const std::string& filename, std::optional<std::string> exportType,
                       std::optional<std::string> docName) {
                        // With the type left out the report goes to the printer, and the file name
                        // given has no effect.
                        c.ExportReport(filename, exportType.value_or("PRINTER"), docName.value_or(""));
                    })
            .Method("CopyReport", &C::CopyReport)
            .Method("GetGridWindow", &C::GetGridWindow)
            .Plain("Enabled")
            .Method("UcaseReplace", &C::UcaseReplace)
            .Property("Font", &C::Font, jxcharts::qt::SetFontUnlessNothing<C>)
            .Method("ShowRelationshipReport",
                    [](C& c, Rep rep, Select select) {
                        c.ShowRelationshipReport(Required(rep), Required(select));
                    })
            .Table();
    return table;
}

}  // namespace jxreport::qt
