#pragma once
// The template's header values ([GENERAL] and [ATTRIBUTE]), each declared once: its type, default,
// section, key, form, and whether a template copy takes it.
#include <string>
#include <vector>

#include "engine/ScriptMembers.h"

namespace jxaccess {

enum class HeaderSection { General, Attribute };

// Copy: taken from the source; Move: taken and moved to this object's folder; Keep: left alone.
enum class CopyRule { Copy, Move, Keep };

// Writer order within each section.
#define JX_TEMPLATE_HEADER(X)                                                          \
    X(double, Version, 5, , General, "VERSION", Number, Copy)                          \
    X(std::string, Title, "Untitled", , General, "TITLE", Text, Copy)                  \
    X(int16_t, LockVar, 2, , General, "LOCKVAR", Number, Copy)                         \
    X(int16_t, History, 100, , General, "HISTORY", Number, Copy)                       \
    X(int16_t, Xaxis, 2, , General, "XAXIS", Number, Copy)                             \
    X(int16_t, Annotate1, 1, , General, "ANNOTATE1", Number, Copy)                     \
    X(int16_t, Annotate2, 2, , General, "ANNOTATE2", Number, Copy)                     \
    X(std::string, PreProcess, "", , General, "PREPROCESS", Text, Copy)                \
    X(std::string, LogFile, "", , General, "LOGFILE", Path, Move)                      \
    X(std::string, PostProcess, "", , General, "POSTPROCESS", Text, Copy)              \
    X(int16_t, AutoNumber, 0, , General, "AUTONUMBER", Number, Copy)                   \
    X(std::string, HelpFile, "", , General, "HELPFILE", Path, Keep)                    \
    X(double, LimitPercent, 20, , General, "LIMITPERCENT", Number, Keep)               \
    X(int32_t, LimitMin, 20, , General, "LIMITMIN", Number, Keep)                      \
    X(int32_t, LimitMax, 100, , General, "LIMITMAX", Number, Keep)                     \
    X(std::string, SecLevel, "", , General, "SECLEVEL", UpperText, Copy)               \
    X(int16_t, SecVariable, 0, , General, "SECVARIABLE", Number, Copy)                 \
    X(int16_t, AttrUnits, 0, , Attribute, "UNITS", Number, Copy)                       \
    X(std::string, AttrUnitsDesc, "", , Attribute, "UNITSDESC", Text, Copy)            \
    X(std::string, AttrFreqDesc, "", , Attribute, "FREQDESC", Text, Copy)              \
    X(int16_t, AttrWeight, 0, , Attribute, "WEIGHT", Number, Copy)                     \
    X(std::string, AttrWeightDesc, "", , Attribute, "WEIGHTDESC", Text, Copy)          \
    X(int16_t, AttrDowntime, 0, , Attribute, "DOWNTIME", Number, Copy)                 \
    X(int16_t, AttrNormal, 0, , Attribute, "NORMAL", Number, Copy)                     \
    X(std::string, AttrNormalDesc, "", , Attribute, "NORMALDESC", Text, Copy)          \
    X(double, AttrInterval, 0, , Attribute, "INTERVAL", Number, Copy)                  \
    X(std::string, AttrIntervalTime, "00:00", , Attribute, "INTERVALTIME", Text, Copy) \
    X(std::string, AttrIntervalDesc, "", , Attribute, "INTERVALDESC", Text, Copy)

struct TemplateHeader {
#define JX_HEADER_STORAGE(Kind, Name, Default, Options, section, key, form, copy) \
    ::com::ValueOf<Kind> Name = Default;
    JX_TEMPLATE_HEADER(JX_HEADER_STORAGE)
#undef JX_HEADER_STORAGE
};

struct HeaderProperty {
    Property<TemplateHeader> property;
    HeaderSection section;
    CopyRule copy;
};

const std::vector<HeaderProperty>& HeaderProperties();

}  // namespace jxaccess
