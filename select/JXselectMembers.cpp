// What scripts and other libraries reach of JXselect by name.
#include "select/JXselect.h"

namespace jxselect {

const com::MemberTable<JXselect>& JXselect::Members() {
    using C = JXselect;
#define JX_SELECT_MEMBER(kind, name, ...)                       \
    table.Property(                                             \
        #name, [](C&) { return kind::To(CurrentView().name); }, \
        [](C&, const vb::Variant& v) { CurrentView().name = kind::From(v); });
    static const auto members = [] {
        com::MemberTable<C> table("JXselect");
        table.Property("Where", &C::Where, &C::setWhere)
            .Property("ReportStatistics", &C::ReportStatistics, &C::setReportStatistics)
            .Property("ResultField", &C::ResultField, &C::setResultField)
            .Property("DataSource", &C::DataSource, &C::setDataSource)
            .Property("BegDateTime", &C::BegDateTime, &C::setBegDateTime)
            .Property("EndDateTime", &C::EndDateTime, &C::setEndDateTime)
            .Property("JXaccess", &C::JXaccess, &C::setJXaccess);
        JX_VIEW_FILE_SETTINGS(JX_SELECT_MEMBER)
        JX_VIEW_PLAIN_SETTINGS(JX_SELECT_MEMBER)
        table
            .Method("Initialize",
                    [](C& c, std::optional<bool> runFromJX) { c.Initialize(runFromJX.value_or(false)); })
            .Method("LoadView", [](C& c, std::string name) { c.LoadView(name); })
            .Method("SaveView", [](C& c, std::string name,
                                   std::optional<std::string> file) { c.SaveView(name, file.value_or("")); })
            .Method("Show",
                    [](C& c, std::shared_ptr<jxrep::JxRepository> rep, std::optional<int32_t> tab) {
                        c.Show(std::move(rep), tab.value_or(SelectTabViews));
                    })
            .Method("Refresh",
                    [](C& c, std::shared_ptr<jxrep::JxRepository> rep, std::optional<bool> fire) {
                        c.Refresh(std::move(rep), fire.value_or(false));
                    })
            .Method("SaveRepository", [](C& c, std::shared_ptr<jxrep::JxRepository> rep,
                                         std::string file) { c.SaveRepository(std::move(rep), file); })
            .Method("CheckSecurity", [](C& c, std::string function) { return c.CheckSecurity(function); })
            .Method("GetScriptModules", [](C& c) { return c.GetScriptModules(); })
            .Method("ExecuteScriptModule", [](C& c, std::string name, std::shared_ptr<C> objSelect,
                                              std::shared_ptr<jxrep::JxRepository> objRep) {
                c.ExecuteScriptModule(name, objSelect, objRep);
            });
        return table;
    }();
#undef JX_SELECT_MEMBER
    return members;
}

}  // namespace jxselect
