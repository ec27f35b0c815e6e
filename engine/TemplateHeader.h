#pragma once
// The template's header values ([GENERAL] and [ATTRIBUTE]), each declared once: its type, section,
// key, form, default, and whether a template copy takes it.
#include <span>
#include <string>

#include "engine/MemberKinds.h"

namespace jxaccess {

enum class HeaderSection { General, Attribute };

// Copy: taken from the source; Move: taken and moved to this object's folder; Keep: left alone.
enum class CopyRule { Copy, Move, Keep };

// Writer order within each section.
#define JX_TEMPLATE_HEADER(X)                                                     \
    X(DoubleKind, Version, General, "VERSION", Number, 5, Copy)                   \
    X(TextKind, Title, General, "TITLE", Text, "Untitled", Copy)                  \
    X(IntegerKind, LockVar, General, "LOCKVAR", Number, 2, Copy)                  \
    X(IntegerKind, History, General, "HISTORY", Number, 100, Copy)                \
    X(IntegerKind, Xaxis, General, "XAXIS", Number, 2, Copy)                      \
    X(IntegerKind, Annotate1, General, "ANNOTATE1", Number, 1, Copy)              \
    X(IntegerKind, Annotate2, General, "ANNOTATE2", Number, 2, Copy)              \
    X(TextKind, PreProcess, General, "PREPROCESS", Text, "", Copy)                \
    X(TextKind, LogFile, General, "LOGFILE", Path, "", Move)                      \
    X(TextKind, PostProcess, General, "POSTPROCESS", Text, "", Copy)              \
    X(IntegerKind, AutoNumber, General, "AUTONUMBER", Number, 0, Copy)            \
    X(TextKind, HelpFile, General, "HELPFILE", Path, "", Keep)                    \
    X(DoubleKind, LimitPercent, General, "LIMITPERCENT", Number, 20, Keep)        \
    X(LongKind, LimitMin, General, "LIMITMIN", Number, 20, Keep)                  \
    X(LongKind, LimitMax, General, "LIMITMAX", Number, 100, Keep)                 \
    X(TextKind, SecLevel, General, "SECLEVEL", UpperText, "", Copy)               \
    X(IntegerKind, SecVariable, General, "SECVARIABLE", Number, 0, Copy)          \
    X(IntegerKind, AttrUnits, Attribute, "UNITS", Number, 0, Copy)                \
    X(TextKind, AttrUnitsDesc, Attribute, "UNITSDESC", Text, "", Copy)            \
    X(TextKind, AttrFreqDesc, Attribute, "FREQDESC", Text, "", Copy)              \
    X(IntegerKind, AttrWeight, Attribute, "WEIGHT", Number, 0, Copy)              \
    X(TextKind, AttrWeightDesc, Attribute, "WEIGHTDESC", Text, "", Copy)          \
    X(IntegerKind, AttrDowntime, Attribute, "DOWNTIME", Number, 0, Copy)          \
    X(IntegerKind, AttrNormal, Attribute, "NORMAL", Number, 0, Copy)              \
    X(TextKind, AttrNormalDesc, Attribute, "NORMALDESC", Text, "", Copy)          \
    X(DoubleKind, AttrInterval, Attribute, "INTERVAL", Number, 0, Copy)           \
    X(TextKind, AttrIntervalTime, Attribute, "INTERVALTIME", Text, "00:00", Copy) \
    X(TextKind, AttrIntervalDesc, Attribute, "INTERVALDESC", Text, "", Copy)

struct TemplateHeader {
#define JX_HEADER_STORAGE(kind, name, section, key, form, init, copy) kind::type name = init;
    JX_TEMPLATE_HEADER(JX_HEADER_STORAGE)
#undef JX_HEADER_STORAGE
};

struct HeaderProperty {
    Property<TemplateHeader> property;
    HeaderSection section;
    CopyRule copy;
};

std::span<const HeaderProperty> HeaderProperties();

}  // namespace jxaccess
